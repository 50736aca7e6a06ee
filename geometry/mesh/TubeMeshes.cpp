// Straight meshes: tube, cone, bow, valve cone, bellows, flexible, cold spring.

#include "geometry/mesh/MeshBuilders.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

constexpr float kTwoPi = 6.2831853f;

// psi 0 points along e3 and psi π/2 along e2, so every ring starts at the same side of the frame.
Vec3 RingOffset(const Frame& f, float r, float psi)
{
    return f.e2 * (r * std::sin(psi)) + f.e3 * (r * std::cos(psi));
}

// Writes a ring of s + 1 vertices (the seam repeated) at `first`. The normal is the
// radial unit direction plus `axial` along the axis, normalised.
void WriteRing(ElementMesh& mesh, int first, const Frame& f, const Vec3& centre, float r, int s,
               float axial)
{
    const float step = kTwoPi / static_cast<float>(s);
    // k runs to s inclusive: vertex s repeats vertex 0, so quads can join i to i + 1 without
    // wrapping.
    for (int k = 0; k <= s; ++k) {
        const float psi = static_cast<float>(k) * step;
        const Vec3 radial = RingOffset(f, 1.0f, psi);
        mesh.SetVertex(first + k, centre + radial * r);
        // With axial 0 the normal is purely radial; a cone's t tilts it along e1.
        mesh.SetNormal(first + k, normalised(radial + f.e1 * axial));
    }
}

// Quads between two rings of s + 1 vertices; returns the next free index slot.
int RingQuads(ElementMesh& mesh, int slot, int ringA, int ringB, int s)
{
    std::uint32_t* idx = mesh.Indices();
    // The capacity check ends a ring pair early rather than writing past the index array.
    for (int i = 0; i < s && slot + 4 <= mesh.IndexCapacity(); ++i) {
        idx[slot++] = static_cast<std::uint32_t>(ringA + i);
        idx[slot++] = static_cast<std::uint32_t>(ringB + i);
        idx[slot++] = static_cast<std::uint32_t>(ringB + i + 1);
        idx[slot++] = static_cast<std::uint32_t>(ringA + i + 1);
    }
    return slot;
}

} // namespace

Frame MakeFrame(const Vec3& dIn)
{
    const Vec3 d = normalised(dIn);
    Vec3 b(d.y, -d.x, 0.0f);
    // A direction along z makes b zero; the x axis then stands in, so e3 = d × x is not zero.
    if (isZero(b))
        b = Vec3(1.0f, 0.0f, 0.0f);
    Frame f;
    f.e1 = d;
    f.e3 = normalised(cross(d, b));
    f.e2 = cross(f.e3, d);
    return f;
}

Frame MakeBendFrame(const Vec3& dIn, const Vec3& oIn)
{
    Frame f;
    f.e1 = normalised(dIn);
    const Vec3 n = cross(f.e1, normalised(oIn));
    // Parallel or opposite directions span no plane; any frame around d keeps the
    // rings circular then.
    if (isZero(n))
        return MakeFrame(dIn);
    f.e3 = normalised(n);
    f.e2 = cross(f.e3, f.e1);
    return f;
}

// For example, sides 0 gives 3 and segments 5000 gives 1024.
int SaneSides(int sides) { return std::clamp(sides, 3, 1024); }
int SaneSegments(int segments) { return std::clamp(segments, 2, 1024); }

void BuildTubeMesh(ElementMesh& mesh, const MeshColour& colour, float r1, float r2, float length,
                   int sides, const Vec3& start, const Vec3& d, bool bow)
{
    const int s = SaneSides(sides);
    const Frame f = MakeFrame(d);
    // Three rings of s + 1 use 3s + 3 vertices; two bands of s quads need 8s indices.
    mesh.Allocate(3 * s + 4, 8 * s, colour.c, colour.components);

    // The normal leans toward the narrow end of a cone: t = (r1 - r2) / slant length.
    float t = 0.0f;
    // Example: r1 = 4, r2 = 1 and length 4 give slant 5 and t = 0.6; a cylinder keeps t = 0.
    if (r1 != r2) {
        const float slant = std::sqrt((r1 - r2) * (r1 - r2) + length * length);
        if (slant > kZeroLength)
            t = (r1 - r2) / slant;
    }
    const float mid = 0.5f * (r1 + r2);
    WriteRing(mesh, 0, f, start, r1, s, t);
    // For a bow the middle ring shrinks to 0.01 and its axial term is scaled by mid / 0.01, e.g.
    // mid 1 makes it 100·t, so those normals lie almost along the axis unless t is 0.
    WriteRing(mesh, s + 1, f, start + f.e1 * (0.5f * length), bow ? 0.01f : mid, s,
              bow ? t * mid / 0.01f : t);
    WriteRing(mesh, 2 * (s + 1), f, start + f.e1 * length, r2, s, t);

    int slot = RingQuads(mesh, 0, 0, s + 1, s);
    slot = RingQuads(mesh, slot, s + 1, 2 * (s + 1), s);
    mesh.SetIndexCount(slot);
}

void ShiftTubeEnd(ElementMesh& mesh, int sides, const Vec3& offset)
{
    const int s = SaneSides(sides);
    // Ring 0 stays put, ring 2 takes the whole offset and ring 1 half of it, which keeps the
    // middle ring halfway between the ends.
    mesh.Translate(s + 1, s + 1, offset * 0.5f);
    mesh.Translate(2 * (s + 1), s + 1, offset);
}

void BuildValveCone(ElementMesh& mesh, const MeshColour& colour, float r1, float r2, float length,
                    int sides, const Vec3& start, const Vec3& d)
{
    const int s = SaneSides(sides);
    const Frame f = MakeFrame(d);
    const Vec3 end = start + f.e1 * length;
    float t = 0.0f;
    const float slant = std::sqrt((r1 - r2) * (r1 - r2) + length * length);
    if (slant > kZeroLength)
        t = (r1 - r2) / slant;

    if (ValveConeIsFan(r1, r2)) {
        // Fan: vertex 0 is the apex, followed by a ring of s + 1 vertices, drawn in order 0 … s +
        // 1 around the apex.
        mesh.Allocate(s + 2, s + 2, colour.c, colour.components);
        // When both radii are 0 the apex goes to the end and the ring at the start has radius 0.
        const bool apexAtEnd = (r2 == 0.0f);
        mesh.SetVertex(0, apexAtEnd ? end : start);
        mesh.SetNormal(0, apexAtEnd ? f.e1 : -f.e1);
        WriteRing(mesh, 1, f, apexAtEnd ? start : end, apexAtEnd ? r1 : r2, s, t);
        std::uint32_t* idx = mesh.Indices();
        for (int k = 0; k < s + 2; ++k)
            idx[k] = static_cast<std::uint32_t>(k);
        mesh.SetIndexCount(s + 2);
        return;
    }
    // Vertex 0, the start centre, is set but no quad refers to it; the quads join ring 0 (from
    // vertex 1) to ring 1 (from vertex s + 2).
    mesh.Allocate(2 * s + 4, 4 * s, colour.c, colour.components);
    mesh.SetVertex(0, start);
    mesh.SetNormal(0, -f.e1);
    WriteRing(mesh, 1, f, start, r1, s, t);
    WriteRing(mesh, s + 2, f, end, r2, s, t);
    mesh.SetIndexCount(RingQuads(mesh, 0, 1, s + 2, s));
}

void BuildBellows(ElementMesh& mesh, const MeshColour& colour, float r, float length, int sides,
                  const Vec3& start, const Vec3& d)
{
    const int s = SaneSides(sides);
    const Frame f = MakeFrame(d);
    mesh.Allocate(15 * s + 17, 14 * 4 * s, colour.c, colour.components);
    // The step is one fourteenth of the length, so ring 14 sits at the far end; even rings have
    // radius r, odd ones 1.5 r.
    const float step = 0.071428575f * length;
    int slot = 0;
    for (int u = 0; u < 15; ++u) {
        WriteRing(mesh, u * (s + 1), f, start + f.e1 * (step * static_cast<float>(u)),
                  (u % 2 == 0) ? r : 1.5f * r, s, 0.0f);
        // Each ring after the first closes a band back to the previous one, giving 14 bands within
        // the 56s index capacity.
        if (u > 0)
            slot = RingQuads(mesh, slot, (u - 1) * (s + 1), u * (s + 1), s);
    }
    mesh.SetIndexCount(slot);
}

void BuildTwoRingTube(ElementMesh& mesh, const MeshColour& colour, float r, float length, int sides,
                      const Vec3& start, const Vec3& d)
{
    const int s = SaneSides(sides);
    const Frame f = MakeFrame(d);
    mesh.Allocate(2 * s + 2, 4 * s, colour.c, colour.components);
    const float step = kTwoPi / static_cast<float>(s);
    for (int ring = 0; ring < 2; ++ring) {
        const Vec3 centre = start + f.e1 * (ring == 0 ? 0.0f : length);
        for (int k = 0; k <= s; ++k) {
            float sn = std::sin(static_cast<float>(k) * step);
            float cs = std::cos(static_cast<float>(k) * step);
            // Exact zeros keep the generators of the flat quarter points straight.
            if (std::fabs(sn) <= 1e-5f)
                sn = 0.0f;
            if (std::fabs(cs) <= 1e-5f)
                cs = 0.0f;
            const Vec3 radial = f.e2 * sn + f.e3 * cs;
            mesh.SetVertex(ring * (s + 1) + k, centre + radial * r);
            mesh.SetNormal(ring * (s + 1) + k, normalised(radial));
        }
    }
    mesh.SetIndexCount(RingQuads(mesh, 0, 0, s + 1, s));
}

void BuildColdSpringCollars(ElementMesh& mesh, const MeshColour& colour, float r, float length,
                            int sides, const Vec3& start, const Vec3& d)
{
    const int s = SaneSides(sides);
    const Frame f = MakeFrame(d);
    mesh.Allocate(4 * s + 4, 8 * s, colour.c, colour.components);
    // Example: r = 3 and length 14 give o = min(1, 2) = 1 and stations 0, 1, 13, 14.
    const float o = std::min(r / 3.0f, length / 7.0f);
    const float stations[4] = {0.0f, o, length - o, length};
    for (int u = 0; u < 4; ++u)
        WriteRing(mesh, u * (s + 1), f, start + f.e1 * stations[u], r, s, 0.0f);
    // Only the first and last ring pairs get quads; rings 1 and 2 bound an open gap.
    int slot = RingQuads(mesh, 0, 0, s + 1, s);
    slot = RingQuads(mesh, slot, 2 * (s + 1), 3 * (s + 1), s);
    mesh.SetIndexCount(slot);
}

} // namespace tv
