#pragma once
// Mesh generators of the element family. Each one fills an ElementMesh with rings
// of vertices (the cross-section circle at one station along the element) and the
// quad indices between them. They need no OpenGL context.

#include "geometry/Vec3.h"
#include "geometry/mesh/ElementMesh.h"

namespace tv {

// The colour every entry of a freshly allocated mesh gets (RGB, or RGBA for shells).
struct MeshColour {
    float c[4] = {0.6f, 0.6f, 0.6f, 1.0f};
    int components = 3;

    static MeshColour rgb(float r, float g, float b) { return {{r, g, b, 1.0f}, 3}; }
    static MeshColour rgba(float r, float g, float b, float a) { return {{r, g, b, a}, 4}; }
};

constexpr MeshColour kGreyMesh{{0.6f, 0.6f, 0.6f, 1.0f}, 3};

// Orthonormal frame of a straight element around its axis e1.
struct Frame {
    Vec3 e1, e2, e3;
};

// Frame of a straight element: b = (d.y, -d.x, 0), e3 = normalise(d x b), e2 = e3 x d.
// A direction along the z axis gives b = 0; the x axis stands in for it then, so
// vertical tubes keep their radius.
Frame MakeFrame(const Vec3& d);
// Frame of a bend: e1 = d, e3 = normalise(d x o), e2 = e3 x d; the straight frame
// of d when the two directions are parallel.
Frame MakeBendFrame(const Vec3& d, const Vec3& o);

// Side and segment counts outside what a mesh can be built with are brought into range.
int SaneSides(int sides);
int SaneSegments(int segments);

// Straight tube, cone or bow: three rings of s + 1 vertices (axial 0, length / 2,
// length), 3s + 4 vertices, 2s quads. The middle ring has radius (r1 + r2) / 2, or
// 0.01 when `bow` is set.
void BuildTubeMesh(ElementMesh& mesh, const MeshColour& colour, float r1, float r2, float length,
                   int sides, const Vec3& start, const Vec3& d, bool bow);
// Moves ring 1 of a tube mesh by offset / 2 and ring 2 by the whole offset.
void ShiftTubeEnd(ElementMesh& mesh, int sides, const Vec3& offset);

// Cone of a valve with different flange radii. When one radius is 0 that end is a
// single apex vertex (vertex 0; the ring follows as vertices 1 .. s + 1) and the
// indices are a triangle fan; otherwise two rings with quads between them (vertex 0
// is the start centre, ring 0 from vertex 1, ring 1 from vertex s + 2).
void BuildValveCone(ElementMesh& mesh, const MeshColour& colour, float r1, float r2, float length,
                    int sides, const Vec3& start, const Vec3& d);
// True when the valve cone mesh is a triangle fan (one radius is 0).
inline bool ValveConeIsFan(float r1, float r2) { return r1 == 0.0f || r2 == 0.0f; }

// Smooth bend: n rings of s vertices around the torus of bend radius R and pipe
// radius r, quads wrapping around; (n - 1) x s quads.
void BuildBendTorus(ElementMesh& mesh, const MeshColour& colour, float R, float r, int n, int sides,
                    const Vec3& start, const Vec3& d, const Vec3& o);
// Mitred bend of m joints: 2m + 2 rings of s vertices, m + 1 straight pieces cut
// at the joints' bisecting planes.
void BuildMitredBend(ElementMesh& mesh, const MeshColour& colour, float R, float r, int sides,
                     const Vec3& start, const Vec3& d, const Vec3& o, int m);

// Bellows of an expansion joint: 15 rings, radius r and 1.5 r alternating.
void BuildBellows(ElementMesh& mesh, const MeshColour& colour, float r, float length, int sides,
                  const Vec3& start, const Vec3& d);
// Plain cylinder of two rings (flexible element).
void BuildTwoRingTube(ElementMesh& mesh, const MeshColour& colour, float r, float length, int sides,
                      const Vec3& start, const Vec3& d);
// Two end collars of a cold spring: four rings at 0, o, length - o, length with
// o = min(r / 3, length / 7); quads only on the collars.
void BuildColdSpringCollars(ElementMesh& mesh, const MeshColour& colour, float r, float length,
                            int sides, const Vec3& start, const Vec3& d);

// Prismatic beam profile (shapes other than round): three stations (0, length / 2,
// length), every edge of the outline stored as its two corners with the edge normal.
// Returns the number of outline vertices per station.
int BuildBeamProfile(ElementMesh& mesh, const MeshColour& colour, int shape, float width, float height,
                     float length, float handedDegrees, const Vec3& start, const Vec3& d);
// Number of edges of the outer outline of a profile shape (shape 4 has a second ring of 4).
int BeamProfileOuterEdges(int shape);

} // namespace tv
