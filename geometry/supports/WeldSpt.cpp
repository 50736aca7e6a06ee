#include "geometry/supports/WeldSpt.h"

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {
const unsigned char kWeldRows[] = {0xC0, 0xC0, 0xE1, 0xC0, 0x6D, 0x80, 0x1E, 0x00, 0x33, 0x00, 0x33,
                                   0x00, 0x1E, 0x00, 0x6D, 0x80, 0xE1, 0xC0, 0xC0, 0xC0, 0x00, 0x00,
                                   0x00, 0x00};
const GlyphBitmap kWeldGlyph{12, 12, 4.5f, 4.0f, kWeldRows};
} // namespace

void WeldSpt::BuildSymbol(float)
{
    NormaliseDirection();
    const float s = size;
    float w = std::min(0.2f * s, 300.0f);
    if (ownColour)
        w *= 2.0f;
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
    for (int j = 0; j <= 123; ++j)
        b.quad(j, j + 25, j + 26, j + 1);
    indexCount = 496;
    ApplyStoredScale();
}

void WeldSpt::DrawGlyph(float) { gl::bitmapGlyph(kWeldGlyph, position + offset, {1.0f, 0.15f, 0.0f}); }

void WeldSpt::DrawSolid(float)
{
    // A weld on a rigid element that is not drawn keeps its glyph in 3D.
    if (rigidMark) {
        gl::lighting(false);
        DrawGlyph(0.0f);
        gl::lighting(true);
    }
    if (indexCount == 0)
        return;
    gl::colour(ownColour ? *ownColour : Rgb{0.3f, 0.3f, 0.3f});
    gl::quads(mesh, 0, indexCount);
}

void WeldSpt::WriteDxf(SupportDxfSink& out, float x) const
{
    out.Insert("WELDS", "Welds", position, SVec3{x, x, x} * (1.0f / 30.0f), false);
}
