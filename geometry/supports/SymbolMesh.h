#pragma once
// The 3D symbol mesh of a support and the primitives its symbols are made of.
// Everything here is plain geometry: it builds without any GL context.

#include "geometry/supports/SupportVec.h"

#include <cstdint>
#include <vector>

namespace tv {

// Quad indices and per-vertex position and normal triples, owned by the support.
struct SymbolMesh {
    std::vector<std::int32_t> indices;
    std::vector<float> vertices;
    std::vector<float> normals;

    // Frees the old arrays and allocates zeroed ones of the given capacity.
    void reset(int vertexCapacity, int indexCapacity);
    void clear();
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int indexCapacity() const { return static_cast<int>(indices.size()); }

    SVec3 vertex(int i) const { return {vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]}; }
    SVec3 normal(int i) const { return {normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]}; }
    void setVertex(int i, const SVec3& v);
    void setNormal(int i, const SVec3& n);

    // Both act on vertices first..last (inclusive), clipped to the mesh.
    void translate(const SVec3& v, int first, int last);
    void translateAll(const SVec3& v) { translate(v, 0, vertexCount() - 1); }
    // v -> centre + (v - centre) * k; normals are multiplied by k and renormalised.
    void scaleAbout(const SVec3& centre, float k, int first, int last);
};

// The frame that turns a local (x along the axis, y, z) into model coordinates:
// x goes to the axis, y to e2 and z to e3 of the ring frame built from the axis
// and the horizontal vector (ay, -ax, 0). A vertical axis has no such frame and
// gets a fixed turn instead.
class AxisFrame {
public:
    explicit AxisFrame(const SVec3& axis);
    // The frame of an axis and a given second vector (the mass arrow needs one).
    AxisFrame(const SVec3& axis, const SVec3& second);

    SVec3 turn(const SVec3& local) const;
    SVec3 turnNormal(const SVec3& local) const { return normalisedOrSame(turn(local)); }
    bool hasFrame() const { return framed_; }

private:
    void build(const SVec3& axis, const SVec3& second);

    SVec3 d_, e2_, e3_;
    bool framed_ = false;
    bool up_ = false;
};

// Appends primitives to a mesh from a running vertex and index cursor. The
// centre, size and axis are the support's members at the time of the call;
// recipes change them between primitives the way the support does.
class SymbolBuilder {
public:
    explicit SymbolBuilder(SymbolMesh& mesh) : mesh_(mesh) {}

    SVec3 centre;     // the node, or the current position of a moved primitive
    float size = 1.0f;
    SVec3 axis;       // the pipe (or the device) direction

    int vertexCursor() const { return nextVertex_; }
    int indexCursor() const { return nextIndex_; }

    // Axis-aligned box: x, y in [-width/2, width/2], z from top - height to top.
    void box(float top, float height, float width);
    // As the box but y in [-width, width].
    void deepBox(float top, float height, float width);
    // The deep box laid along a horizontal unit direction q.
    void turnedDeepBox(float top, float height, float width, float qx, float qy);
    // Two rings of radius 1.1 size around the axis at local x = -+size * k / 8.
    void clampBand(float k, float angleOffset = kAngleOffset);
    // Two rings of radius 1.1 size at local x = -+length / 2.
    void axialCylinder(float length);
    // Two horizontal rings at z = top and top + thickness below the centre;
    // radius radiusFactor * size.
    void verticalCylinder(float top, float thickness, float radiusFactor = 1.2f,
                          float angleOffset = kAngleOffset);
    // Two rings along the axis from the centre: (x0, r0) and (x1, r1).
    void frustum(float x0, float r0, float x1, float r1);
    // A cone of 2 rings of 19 points: tip at `tip`, base of radius h at
    // distance g along `coneAxis`; normals of the slanted surface.
    void cone(const SVec3& tip, const SVec3& coneAxis, float g, float h);
    // A 13-point ring around the axis at local x with radius r, no quads;
    // returns its first vertex.
    int ring(float x, float r, float angleOffset = kAngleOffset);
    // Appends one vertex (no indices).
    void point(const SVec3& at, const SVec3& n);
    void quad(int a, int b, int c, int d);

    static constexpr float kAngleOffset = 0.001f;

private:
    // 13-point ring in the axis frame at local x with radius r; returns its first vertex.
    int axialRing(const AxisFrame& frame, float x, float r, float angleOffset);
    void ringQuads(int first, int pointsPerRing, int quadCount);
    void boxFaces(float x0, float x1, float y0, float y1, float z0, float z1, float qx, float qy,
                  bool turned);

    SymbolMesh& mesh_;
    int nextVertex_ = 0;
    int nextIndex_ = 0;
};

// Coil point lists (vertices, radial normals and their running indices).
// Hanger coil: 108 points, 18 per turn; support coil: 72 points, 12 per turn.
void buildHangerCoil(SymbolMesh& coil, const SVec3& centre, float size, float start, float length);
void buildSupportCoil(SymbolMesh& coil, const SVec3& centre, float size, float start, float length);

} // namespace tv
