/*
 * Builds the rod hanger's symbol as one 130-vertex mesh: clamp bands at the node, then a top plate
 * and a rod as vertical cylinders. Vertices 26..129, the rod part after the first band, are the
 * range that LiftRods and LowerRods shift and that ScaleRange rescales. MakeSymbol leaves the rods
 * lowered. SetScale, reached through ApplyStoredScale, lowers them again before scaling and lifts
 * them after. Pair placement and the RODHANGERS block export depend on size and scale.
 */
#include "geometry/supports/RodHanger.h"

using namespace tv;

namespace {
} // namespace

void RodhSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    const float s = size;
    mesh.reset(130, 240);
    SymbolBuilder b = Builder(mesh);
    // With the rigid mark, heights and sizes use the limited size t; the bands sit at the node, at
    // s/3, and at s/3 + 2.75 t.
    if (rigidMark) {
        const float t = LimitedSize(limit);
        b.size = 1.0f;
        b.clampBand(0.0f);
        b.centre = position + SVec3{0.0f, 0.0f, s / 3.0f};
        b.size = 0.01f;
        b.clampBand(0.0f);
        b.centre = position + SVec3{0.0f, 0.0f, s / 3.0f + 2.75f * t};
        b.size = 0.2f * t;
        b.clampBand(0.0f);
        b.centre = position;
        b.size = t;
        b.verticalCylinder(-3.6f * t, 0.05f * t);
        b.size = t / 4.0f;
        b.verticalCylinder(-3.2f * t, 2.55f * t);
    } else {
        // This first band uses the builder's default size s.
        b.clampBand(0.0f);
        b.centre = position + SVec3{0.0f, 0.0f, 4.0f * s / 3.0f};
        b.size = s / 3.0f;
        b.clampBand(0.0f);
        b.centre = position + SVec3{0.0f, 0.0f, 4.0f * s / 3.0f + 2.9f * s};
        b.clampBand(0.0f);
        b.centre = position;
        b.size = s;
        b.verticalCylinder(-4.6f * s, 0.1f * s);   // top plate, z 4.5 s .. 4.6 s
        b.size = s / 4.0f;
        b.verticalCylinder(-4.2f * s, 2.7f * s);   // rod, z 1.5 s .. 4.2 s
    }
    indexCount = 1;
    // The finished symbol hangs its rod part a third of the size lower.
    LowerRods();
    ApplyStoredScale();
}

// The first band's 26 vertices stay where they are.
void RodhSpt::LiftRods() { mesh.translate({0.0f, 0.0f, size / 3.0f}, 26, 129); }
void RodhSpt::LowerRods() { mesh.translate({0.0f, 0.0f, -size / 3.0f}, 26, 129); }

float RodhSpt::PairLift(bool lineModel) const
{
    if (lineModel)
        return 0.0f;
    // The lift never exceeds size: size 10 at scale 0.5 gives 5, and at scale 2 gives 10.
    return scale >= 1.0f ? size : scale * size;
}

float RodhSpt::PairDistance(bool lineModel) const
{
    // Size 10 at scale 2 gives 60 in 3D; the line model ignores size (scale 2 gives 400).
    return lineModel ? 200.0f * scale : 3.0f * size * scale;
}

void RodhSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    out.Insert("RODHANGERS", "RodHangers", position, SVec3{x, x, x} * (1.0f / 15.0f), false);
}
