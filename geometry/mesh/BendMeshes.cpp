// Bend meshes: the smooth torus and the mitred polygon of straight pieces.

#include "geometry/mesh/MeshBuilders.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

constexpr float kTwoPi = 6.2831853f;

// Quads between consecutive rings of s vertices that wrap around.
int WrappedRingQuads(ElementMesh& mesh, int slot, int ringA, int ringB, int s)
{
    std::uint32_t* idx = mesh.Indices();
    for (int i = 0; i < s && slot + 4 <= mesh.IndexCapacity(); ++i) {
        const int next = (i + 1) % s;
        idx[slot++] = static_cast<std::uint32_t>(ringA + i);
        idx[slot++] = static_cast<std::uint32_t>(ringB + i);
        idx[slot++] = static_cast<std::uint32_t>(ringB + next);
        idx[slot++] = static_cast<std::uint32_t>(ringA + next);
    }
    return slot;
}

} // namespace

void BuildBendTorus(ElementMesh& mesh, const MeshColour& colour, float R, float r, int n, int sides,
                    const Vec3& start, const Vec3& d, const Vec3& o)
{
    const int s = SaneSides(sides);
    n = SaneSegments(n);
    const Frame f = MakeBendFrame(d, o);
    const float theta = angleBetween(d, o);
    const float phiStep = theta / static_cast<float>(n - 1);
    const float psiStep = kTwoPi / static_cast<float>(s);
    mesh.Allocate(n * (s + 1), 4 * (n - 1) * s, colour.c, colour.components);

    for (int t = 0; t < n; ++t) {
        const float phi = phiStep * static_cast<float>(t);
        const float sp = std::sin(phi), cp = std::cos(phi);
        for (int i = 0; i < s; ++i) {
            const float psi = psiStep * static_cast<float>(i);
            const float C = R + r * std::cos(psi);
            const Vec3 p = start + f.e1 * (C * sp) + f.e2 * (R - C * cp) + f.e3 * (r * std::sin(psi));
            // The normal does not depend on r; leaving r out keeps it defined for r = 0.
            const Vec3 nrm = f.e1 * (std::cos(psi) * sp) - f.e2 * (std::cos(psi) * cp) + f.e3 * std::sin(psi);
            mesh.SetVertex(t * s + i, p);
            mesh.SetNormal(t * s + i, normalised(nrm));
        }
    }
    int slot = 0;
    for (int t = 0; t + 1 < n; ++t)
        slot = WrappedRingQuads(mesh, slot, t * s, (t + 1) * s, s);
    mesh.SetIndexCount(slot);
}

void BuildMitredBend(ElementMesh& mesh, const MeshColour& colour, float R, float r, int sides,
                     const Vec3& start, const Vec3& d, const Vec3& o, int m)
{
    const int s = SaneSides(sides);
    m = std::clamp(m, 1, 1000);
    const Frame f = MakeBendFrame(d, o);
    const float theta = angleBetween(d, o);
    const float B = theta / static_cast<float>(m);
    const float psiStep = kTwoPi / static_cast<float>(s);
    const int rings = 2 * m + 2;
    mesh.Allocate((s + 1) * rings, 4 * s * (m + 1), colour.c, colour.components);

    // Points of the bend plane by angle a around the bend centre and distance rho
    // from it; angle 0 at distance R is the start.
    const Vec3 centre = start + f.e2 * R;
    auto planePoint = [&](float a, float rho) {
        return centre + (f.e1 * std::sin(a) - f.e2 * std::cos(a)) * rho;
    };
    auto dirAt = [&](float a) { return f.e1 * std::cos(a) + f.e2 * std::sin(a); };
    const float halfCos = std::cos(0.5f * B);
    const float jointRho = halfCos > 1e-6f ? R / halfCos : R;

    // Ring k of piece p lies at point P in the plane through P with normal `cut`.
    auto writeRing = [&](int ring, int piece, const Vec3& P, const Vec3& cut) {
        const float a = B * static_cast<float>(piece);
        const Vec3 axis = dirAt(a);
        const Vec3 out(f.e1 * std::sin(a) - f.e2 * std::cos(a));
        const float along = dot(axis, cut);
        for (int i = 0; i < s; ++i) {
            const float psi = psiStep * static_cast<float>(i);
            const Vec3 radial = out * std::cos(psi) + f.e3 * std::sin(psi);
            const Vec3 off = radial * r;
            // Slide the circle point along the piece onto the cutting plane.
            const float lambda = std::fabs(along) > kZeroLength ? -dot(off, cut) / along : 0.0f;
            mesh.SetVertex(ring * s + i, P + off + axis * lambda);
            mesh.SetNormal(ring * s + i, normalised(radial));
        }
    };

    writeRing(0, 0, start, dirAt(0.0f));
    for (int j = 1; j <= m; ++j) {
        const float a = B * (static_cast<float>(j) - 0.5f);
        const Vec3 joint = planePoint(a, jointRho);
        const Vec3 cut = dirAt(a);
        writeRing(2 * j - 1, j - 1, joint, cut);
        writeRing(2 * j, j, joint, cut);
    }
    writeRing(2 * m + 1, m, planePoint(theta, R), dirAt(theta));

    int slot = 0;
    for (int p = 0; p <= m; ++p)
        slot = WrappedRingQuads(mesh, slot, 2 * p * s, (2 * p + 1) * s, s);
    mesh.SetIndexCount(slot);
}

} // namespace tv
