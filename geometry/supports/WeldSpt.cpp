/*
 * Builds the weld symbol as six 25-point rings around the pipe direction, joined by quads into a
 * bead, then applies the stored scale. It also writes the weld to DXF as a block insert.
 */
#include "geometry/supports/WeldSpt.h"

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {
} // namespace

void WeldSpt::MakeSymbol(float)
{
    NormaliseDirection();
    const float s = size;
    // The bead half-width is a fifth of the size, capped at 300, and doubled for an own-coloured
    // weld; e.g. size 10 gives w = 2.
    float w = std::min(0.2f * s, 300.0f);
    if (ownColour)
        w *= 2.0f;
    // Each row holds an axial offset and a radius. The radius swells from s at both ends to s + w
    // in the middle.
    const float rings[6][2] = {{-w, s},           {-2.0f * w / 3.0f, s + w / 1.3f},
                               {-0.2f * w, s + w}, {0.2f * w, s + w},
                               {2.0f * w / 3.0f, s + w / 1.3f}, {w, s}};
    mesh.reset(156, 496);
    SymbolBuilder b = Builder(mesh);
    const AxisFrame frame(direction);
    for (const auto& ring : rings) {
        for (int j = 0; j <= 24; ++j) {
            const float t = j * 3.14159265f / 12.0f + 0.001f;
            const SVec3 local = frame.turn({ring[0], ring[1] * std::sin(t), ring[1] * std::cos(t)});
            b.point(position + local, normalisedOrSame(local));
        }
    }
    // 124 quads give the 496 indices reserved above; j + 26 reaches at most 149, the last of the
    // 150 points written.
    for (int j = 0; j <= 123; ++j)
        b.quad(j, j + 25, j + 26, j + 1);
    indexCount = 496;
    ApplyStoredScale();
}

void WeldSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    // The block is scaled by x/30 on all three axes.
    out.Insert("WELDS", "Welds", position, SVec3{x, x, x} * (1.0f / 30.0f), false);
}
