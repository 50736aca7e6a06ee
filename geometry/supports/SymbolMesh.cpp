/*
 * Builds the quad meshes of support symbols. SymbolMesh holds flat position, normal and index
 * arrays. AxisFrame turns local coordinates, with x along an axis, into model space. SymbolBuilder
 * appends rings, cylinders, cones and boxes through running vertex and index cursors. A mesh is
 * sized with reset first, then filled through one builder; point and quad drop writes beyond that
 * capacity rather than growing the arrays. The coil helpers fill a separate mesh with a point list
 * whose indices just count up.
 */
#include "geometry/supports/SymbolMesh.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kRing = 13;   // ring points: 12 facets, the last point repeats the first
}

void SymbolMesh::reset(int vertexCapacity, int indexCapacity)
{
    // Negative capacities give empty arrays. Every slot starts at zero, so an index that is never
    // written refers to vertex 0.
    indices.assign(static_cast<std::size_t>(std::max(indexCapacity, 0)), 0);
    vertices.assign(static_cast<std::size_t>(std::max(vertexCapacity, 0)) * 3, 0.0f);
    normals.assign(vertices.size(), 0.0f);
}

void SymbolMesh::clear()
{
    indices.clear();
    vertices.clear();
    normals.clear();
}

void SymbolMesh::setVertex(int i, const SVec3& v)
{
    vertices[3 * i] = v.x;
    vertices[3 * i + 1] = v.y;
    vertices[3 * i + 2] = v.z;
}

void SymbolMesh::setNormal(int i, const SVec3& n)
{
    normals[3 * i] = n.x;
    normals[3 * i + 1] = n.y;
    normals[3 * i + 2] = n.z;
}

void SymbolMesh::translate(const SVec3& v, int first, int last)
{
    first = std::max(first, 0);
    // On an empty mesh last becomes -1 and the loop does nothing.
    last = std::min(last, vertexCount() - 1);
    for (int i = first; i <= last; ++i)
        setVertex(i, vertex(i) + v);
}

void SymbolMesh::scaleAbout(const SVec3& centre, float k, int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, vertexCount() - 1);
    for (int i = first; i <= last; ++i) {
        setVertex(i, centre + (vertex(i) - centre) * k);
        // For k > 0 the normal keeps its direction and for k < 0 it flips. For k = 0 the zero
        // vector is too short to normalise and stays zero.
        setNormal(i, normalisedOrSame(normal(i) * k));
    }
}

AxisFrame::AxisFrame(const SVec3& axis)
{
    const SVec3 d = normalisedOrSame(axis);
    // (d.y, -d.x, 0) is horizontal and perpendicular to the axis. For a vertical axis it is the
    // zero vector, which build detects through a zero cross product.
    build(axis, {d.y, -d.x, 0.0f});
}

AxisFrame::AxisFrame(const SVec3& axis, const SVec3& second) { build(axis, second); }

void AxisFrame::build(const SVec3& axis, const SVec3& second)
{
    d_ = normalisedOrSame(axis);
    // With e3 = d × second and e2 = e3 × d, (d, e2, e3) is right-handed and orthonormal whenever
    // second is not parallel to d.
    const SVec3 c = cross(d_, second);
    const float len = c.length();
    if (len > kTinyLength) {
        e3_ = c * (1.0f / len);
        e2_ = cross(e3_, d_);
        framed_ = true;
    } else {
        up_ = d_.z > 0.0f;
    }
}

SVec3 AxisFrame::turn(const SVec3& l) const
{
    if (framed_)
        return d_ * l.x + e2_ * l.y + e3_ * l.z;
    // A vertical axis: local x goes straight up or down.
    if (up_)
        return {-l.z, l.y, l.x};
    return {l.z, l.y, -l.x};
}

void SymbolBuilder::point(const SVec3& at, const SVec3& n)
{
    // A recipe never outgrows its capacity; the guard keeps a slip from writing past it.
    if (nextVertex_ >= mesh_.vertexCount())
        return;
    mesh_.setVertex(nextVertex_, at);
    mesh_.setNormal(nextVertex_, n);
    ++nextVertex_;
}

void SymbolBuilder::quad(int a, int b, int c, int d)
{
    // A quad is written only whole, so four free slots must remain.
    if (nextIndex_ + 4 > mesh_.indexCapacity())
        return;
    mesh_.indices[nextIndex_++] = a;
    mesh_.indices[nextIndex_++] = b;
    mesh_.indices[nextIndex_++] = c;
    mesh_.indices[nextIndex_++] = d;
}

void SymbolBuilder::ringQuads(int v, int n, int quadCount)
{
    // Quad j joins point j of one ring, the same point of the next ring n further on, and their
    // neighbours. With 13-point rings the 12 quads close the loop, because point 12 repeats point
    // 0.
    for (int j = 0; j < quadCount; ++j)
        quad(v + j, v + n + j, v + n + 1 + j, v + 1 + j);
}

int SymbolBuilder::axialRing(const AxisFrame& frame, float x, float r, float angleOffset)
{
    const int first = nextVertex_;
    for (int k = 0; k < kRing; ++k) {
        const float t = k * kPi / 6.0f + angleOffset;
        const float s = std::sin(t), c = std::cos(t);
        // Local (x, r sin t, r cos t) lies on a circle in the e2/e3 plane. The normal is the
        // radial direction, without any axial part.
        point(centre + frame.turn({x, r * s, r * c}), frame.turnNormal({0.0f, s, c}));
    }
    return first;
}

int SymbolBuilder::ring(float x, float r, float angleOffset)
{
    return axialRing(AxisFrame(axis), x, r, angleOffset);
}

void SymbolBuilder::clampBand(float k, float angleOffset)
{
    const AxisFrame frame(axis);
    // E.g. size 8 and k 2 give half 2, so the band runs from -2 to 2 along the axis.
    const float half = size * k / 8.0f;
    const int v = axialRing(frame, -half, 1.1f * size, angleOffset);
    axialRing(frame, half, 1.1f * size, angleOffset);
    ringQuads(v, kRing, 12);
}

void SymbolBuilder::axialCylinder(float length)
{
    const AxisFrame frame(axis);
    const int v = axialRing(frame, -length / 2.0f, 1.1f * size, kAngleOffset);
    axialRing(frame, length / 2.0f, 1.1f * size, kAngleOffset);
    ringQuads(v, kRing, 12);
}

void SymbolBuilder::frustum(float x0, float r0, float x1, float r1)
{
    const AxisFrame frame(axis);
    const int v = axialRing(frame, x0, r0, kAngleOffset);
    axialRing(frame, x1, r1, kAngleOffset);
    ringQuads(v, kRing, 12);
}

void SymbolBuilder::verticalCylinder(float top, float thickness, float radiusFactor, float angleOffset)
{
    const int v = nextVertex_;
    const float r = radiusFactor * size;
    // The second ring lies thickness below the first. Both are horizontal whatever the support's
    // axis is.
    for (float z : {centre.z - top, centre.z - top - thickness}) {
        for (int k = 0; k < kRing; ++k) {
            const float t = k * kPi / 6.0f + angleOffset;
            const float c = std::cos(t), s = std::sin(t);
            point({centre.x + r * c, centre.y + r * s, z}, {c, s, 0.0f});
        }
    }
    ringQuads(v, kRing, 12);
}

void SymbolBuilder::cone(const SVec3& tip, const SVec3& coneAxis, float g, float h)
{
    const AxisFrame frame(coneAxis);
    const int v = nextVertex_;
    // 19 angles in 20° steps run from 0° to 360°, so the last repeats the first. Sines and cosines
    // within 1e-5 of zero are snapped to exactly zero.
    float sines[19], cosines[19];
    for (int j = 0; j < 19; ++j) {
        const float t = j * 20.0f * kPi / 180.0f;
        float s = std::sin(t), c = std::cos(t);
        if (std::fabs(s) <= 1e-5f)
            s = 0.0f;
        if (std::fabs(c) <= 1e-5f)
            c = 0.0f;
        sines[j] = s;
        cosines[j] = c;
    }
    for (int ring = 0; ring < 2; ++ring) {
        for (int j = 0; j < 19; ++j) {
            // Ring 0 collapses to the tip, so each of the 18 quads has two corners at the tip.
            // Ring 1 is the base, at distance g with radius h.
            const float r = ring == 0 ? 0.0f : h;
            const float x = ring == 0 ? 0.0f : g;
            point(tip + frame.turn({x, r * sines[j], r * cosines[j]}),
                  frame.turnNormal({-h, g * sines[j], g * cosines[j]}));
        }
    }
    ringQuads(v, 19, 18);
}

void SymbolBuilder::boxFaces(float x0, float x1, float y0, float y1, float z0, float z1, float qx,
                             float qy, bool turned)
{
    // Swapping keeps the +z face on the upper z.
    if (z0 > z1)
        std::swap(z0, z1);
    struct Face {
        SVec3 n;
        SVec3 c[4];
    };
    const Face faces[6] = {
        {{0, 0, 1}, {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}},
        {{0, 0, -1}, {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}},
        {{1, 0, 0}, {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}},
        {{-1, 0, 0}, {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}},
        {{0, 1, 0}, {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}},
        {{0, -1, 0}, {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}},
    };
    auto turnXY = [&](const SVec3& v) {
        if (!turned)
            return v;
        // Rotates x/y by q: local x (1,0) goes to (qx, -qy) and local y (0,1) to (qy, qx). z is
        // unchanged.
        return SVec3{qx * v.x + qy * v.y, qx * v.y - qy * v.x, v.z};
    };
    for (const Face& f : faces) {
        const int v = nextVertex_;
        // Each face gets its own four vertices so that it keeps a flat normal: 24 vertices and 6
        // quads per box.
        for (const SVec3& c : f.c)
            point(centre + turnXY(c), turnXY(f.n));
        quad(v, v + 1, v + 2, v + 3);
    }
}

void SymbolBuilder::box(float top, float height, float width)
{
    const float h = width / 2.0f;
    boxFaces(-h, h, -h, h, top - height, top, 1.0f, 0.0f, false);
}

void SymbolBuilder::deepBox(float top, float height, float width)
{
    const float h = width / 2.0f;
    boxFaces(-h, h, -width, width, top - height, top, 1.0f, 0.0f, false);
}

void SymbolBuilder::turnedDeepBox(float top, float height, float width, float qx, float qy)
{
    const float h = width / 2.0f;
    // Exact y or x directions skip the rotation and lay the long side on y or on x directly.
    if (qx == 0.0f && std::fabs(qy) == 1.0f)
        boxFaces(-h, h, -width, width, top - height, top, 1.0f, 0.0f, false);
    else if (std::fabs(qx) == 1.0f && qy == 0.0f)
        boxFaces(-width, width, -h, h, top - height, top, 1.0f, 0.0f, false);
    else
        boxFaces(-h, h, -width, width, top - height, top, qx, qy, true);
}

namespace {
void buildCoil(SymbolMesh& coil, const SVec3& centre, float size, float start, float length,
               int count, int perTurn, float step, float divisor)
{
    // One vertex and one index per point; the indices are simply 0..count-1.
    coil.reset(count, count);
    const float r = 0.9f * size;
    for (int n = 0; n < count; ++n) {
        // The angle repeats every perTurn points while the height climbs linearly with n. The
        // hanger's 108 points at 18 per turn and the support's 72 at 12 per turn both make 6
        // turns.
        const float a = (n % perTurn) * step + 0.001f;
        const float c = std::cos(a), s = std::sin(a);
        coil.setVertex(n, {centre.x + r * c, centre.y + r * s, centre.z + start + length * n / divisor});
        coil.setNormal(n, {c, s, 0.0f});
        coil.indices[n] = n;
    }
}
} // namespace

void buildHangerCoil(SymbolMesh& coil, const SVec3& centre, float size, float start, float length)
{
    buildCoil(coil, centre, size, start, length, 108, 18, 0.349f, 70.5f);
}

void buildSupportCoil(SymbolMesh& coil, const SVec3& centre, float size, float start, float length)
{
    buildCoil(coil, centre, size, start, length, 72, 12, kPi / 6.0f, 70.0f);
}

} // namespace tv
