#pragma once
// The round shapes of the solid picture that are not element meshes (a
// valve's ball, stem and hand wheel) as triangles of a MeshBatch, placed by a
// rigid motion built the way a GL matrix stack builds it. Their vertices and
// normals are those the GLU sphere and cylinder and the render layer's torus
// give for the same slices and stacks.

#include "geometry/Vec3.h"
#include "geometry/elements/MeshBatch.h"

namespace tv {

// A rotation and a translation; each step applies in the placement's own
// frame, as glTranslate and glRotate do on the model-view matrix.
class Placement {
public:
    void Translate(const Vec3& offset);
    // `degrees` about `axis` (normalised here; a zero axis leaves it unchanged).
    void Rotate(float degrees, const Vec3& axis);
    // Turns the z axis onto direction `d` (nothing for a zero direction).
    void TurnZOnto(const Vec3& d);

    Vec3 Point(const Vec3& p) const;
    Vec3 Direction(const Vec3& v) const;

private:
    // Rows of the rotation; `origin` is where the frame's origin lies.
    float m[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    Vec3 origin;
};

// A sphere of `radius` about the placement's origin, its poles on z.
void AppendSphere(MeshBatch& batch, const Placement& at, float radius, int slices, int stacks, const Rgb& colour);
// An open cylinder from z = 0 to z = `height`, radius `base` at 0 and `top` at
// the other end.
void AppendCylinder(MeshBatch& batch, const Placement& at, float base, float top, float height, int slices,
                    int stacks, const Rgb& colour);
// A torus about z: ring radius `ringRadius`, tube radius `tubeRadius`.
void AppendTorus(MeshBatch& batch, const Placement& at, float ringRadius, float tubeRadius, int rings, int facets,
                 const Rgb& colour);

} // namespace tv
