/*
 * Builds and exports the 3D symbols of sliding, guide and one-component restraint supports. Each
 * MakeSymbol works the same way: it normalises the direction, resets the mesh to a kind-specific
 * vertex and index count, and fills it through a SymbolBuilder placed at the support. It then sets
 * indexCount and puts the stored scale back with ApplyStoredScale. WriteSymbolDxf reads fixed
 * vertex ranges of that same mesh through writeRingWalk, so the build layout and the export ranges
 * must change together.
 */
#include "geometry/supports/RestraintSupports.h"

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {
} // namespace

void SlidSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    const float s = LimitedSize(limit);
    const SVec3 d = direction;
    // Collar case. Only z is overwritten, with x and y kept, so a pipe pointing down also ends
    // with z = 1. WriteSymbolDxf and ScaleRange test z >= 0.98 and so both take the collar path.
    if (std::fabs(d.z) >= 0.98f) {
        direction.z = 1.0f;
        mesh.reset(39, 100);
        SymbolBuilder b = Builder(mesh);
        b.ring(-0.875f * s, 1.65f * s);
        b.ring(-0.75f * s, 1.1f * s);
        b.ring(0.75f * s, 1.1f * s);
        // There are three rings of 13 vertices each, and each quad joins vertices j-1 and j to the
        // next ring's j+12 and j+13. That 13-vertex step is the step the export walks; 25 quads of
        // 4 indices fill the 100 indices reserved.
        for (int j = 1; j <= 25; ++j)
            b.quad(j + 12, j - 1, j, j + 13);
        indexCount = 100;
        ApplyStoredScale();
        return;
    }

    mesh.reset(4, 5);
    // Horizontal normal to the pipe's plan direction; it stays unnormalised when that projection
    // is shorter than kTinyLength.
    float nx = -d.y, ny = d.x;
    const float nl = std::sqrt(nx * nx + ny * ny);
    if (nl > kTinyLength) {
        nx /= nl;
        ny /= nl;
    }
    const SVec3 n{nx, ny, 0.0f};
    // A rectangle centred on the node, 2 s along the pipe and 2.2 s across it.
    const SVec3 corners[4] = {position - d * s + n * (1.1f * s), position - d * s - n * (1.1f * s),
                              position + d * s - n * (1.1f * s), position + d * s + n * (1.1f * s)};
    const float az = std::fabs(d.z);
    // Drop distance by tilt: |d.z| = 0.5 gives 1.45 s, 1e-4 gives 1.25 s, 2e-5 gives 1.15 s, and 0
    // gives s.
    const float s2 = az > 0.001f ? s * 1.45f : az > 5e-5f ? s * 1.25f : az > 1e-5f ? s * 1.15f : s;
    SVec3 move{0.0f, 0.0f, -1.2f * s2};
    SVec3 normal{0.0f, 0.0f, 1.0f};
    // On a tilted pipe the quad moves along u, which is d with its z replaced by minus sin(acos
    // d.z). For d = (0.6, 0, 0.8), u is about (0.707, 0, -0.707) and the normal is -u.
    if (d.z > 0.01f || d.z < -0.01f) {
        const float a = std::acos(std::clamp(d.z, -1.0f, 1.0f));
        const float sine = std::cos(1.57078f - a);
        const SVec3 u = d.z > 0.01f ? normalisedOrSame({d.x, d.y, -sine})
                                    : normalisedOrSame({-d.x, -d.y, -sine});
        move = {1.1f * s2 * u.x, 1.1f * s2 * u.y, 1.2f * s2 * u.z};
        normal = d.z > 0.01f ? -u : u;
    }
    for (int i = 0; i < 4; ++i) {
        mesh.setVertex(i, corners[i] + move);
        mesh.setNormal(i, normal);
        mesh.indices[i] = i;
    }
    // The fifth index repeats vertex 0 to close the outline; indexCount still counts the four
    // corners.
    mesh.indices[4] = 0;
    indexCount = 4;
    ApplyStoredScale();
}

void GuidSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    mesh.reset(26, 48);
    SymbolBuilder b = Builder(mesh);
    // Limited only with the rigid mark. For size 10, limit 12: trunc(20) > 12, so the band size is
    // 1.15 * 3 = 3.45.
    b.size = Limited(limit, 2.0f) ? 1.15f * limit / 4.0f : 1.15f * size;
    // One clamp band fills the 26 vertices that ScaleRange covers (0..25).
    b.clampBand(7.0f);
    indexCount = 48;
    ApplyStoredScale();
}

// The values are stored as given, with no normalising and no rebuild; the next MakeSymbol reads
// them.
void RstrSpt::SetRestraint(int flagBits, const SVec3& unitVector)
{
    flags = flagBits;
    vector = unitVector;
}

void RstrSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    const float s = size;
    const SVec3 r = vector;
    // Magnitudes are compared, so a vector opposite to the pipe also counts as along it.
    auto same = [](float a, float b) { return std::fabs(std::fabs(a) - std::fabs(b)) <= 1e-6f; };
    const bool alongPipe = same(r.x, direction.x) && same(r.y, direction.y) && same(r.z, direction.z);
    const float e = (rigidMark || alongPipe) ? 0.1f : s;
    float g = 2.5f * s, h = 0.5f * s;
    // Cone length g and radius h: for size 10 they are 25 and 5; with the rigid mark and limit 20
    // < 25 they become 20 and 4.
    if (Limited(limit, 2.5f)) {
        g = limit;
        h = 0.2f * limit;
    }
    // Each cone takes 38 vertices and 72 indices. With flags 1 (rotational, both sides) there are
    // 4 cones and 152 vertices.
    const int cones = ConesPerSide() * ((PlusSide() ? 1 : 0) + (MinusSide() ? 1 : 0));
    mesh.reset(38 * cones, 72 * cones);
    SymbolBuilder b = Builder(mesh);
    for (const float sign : {1.0f, -1.0f}) {
        if ((sign > 0.0f && !PlusSide()) || (sign < 0.0f && !MinusSide()))
            continue;
        const SVec3 axis = r * sign;
        b.cone(position + axis * e, axis, g, h);
        // The second cone of a rotational restraint starts where the first one ends, g further
        // along the axis.
        if (flags & Rotational)
            b.cone(position + axis * (e + g), axis, g, h);
    }
    indexCount = 72;
    // Each rebuild resets all three result components to kNoValue.
    result = {kNoValue, kNoValue, kNoValue};
    ApplyStoredScale();
}

void SlidSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    if (direction.z < 0.98f) {
        // Unless the symbol is a collar, a SLIDER block is written, scaled uniformly by x / 15.
        out.Insert("SLIDER", "Restraints", position, SVec3{x, x, x} * (1.0f / 15.0f), false);
        return;
    }
    // The collar's ring edges, walked with the 13-vertex step of its build.
    writeRingWalk(out, "Restraints", mesh, 0, 11, 13);
    writeRingWalk(out, "Restraints", mesh, 12, 24, 13);
}

void GuidSpt::WriteSymbolDxf(SupportDxfSink& out, float) const { writeRingWalk(out, "Restraints", mesh, 0, 11, 13); }

void RstrSpt::WriteSymbolDxf(SupportDxfSink& out, float) const
{
    // The cones lie one after another: the + side's first (when built), then the - side's.
    const bool rotational = (flags & Rotational) != 0;
    if ((flags & 6) != NegativeOnly) {
        writeRingWalk(out, "Restraints", mesh, 0, 18, 18);
        if (rotational)
            writeRingWalk(out, "Restraints", mesh, 38, 56, 18);
    }
    // a is the first vertex of the second group: 0 when the first group was skipped, else 76 after
    // two rotational cones or 38 after one.
    const int a = (flags & 6) == NegativeOnly ? 0 : rotational ? 76 : 38;
    // Same test as (flags & 6) != PositiveOnly. The walk 0..18 with step 18 reaches vertex 37, the
    // last of a 38-vertex cone.
    if (((flags >> 1) & 3) != 1) {
        writeRingWalk(out, "Restraints", mesh, a, a + 18, 18);
        if (rotational)
            writeRingWalk(out, "Restraints", mesh, a + 38, a + 56, 18);
    }
}
