// The pictures of the rod hanger: glyphs in the line model, symbols in 3D.

#include "render/supports/SupportKindDraw.h"

#include "geometry/supports/RodHanger.h"
#include "render/supports/SupportGl.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

const unsigned char kRodHangerRows[] = {
    0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03,
    0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x7F, 0xFC, 0x7F, 0xFC,
    0x7F, 0xFC};

// Origin y 0 sets the glyph's bottom row on the support point, so its rows rise above it, centred
// by x origin 8 on the 16-pixel width.
const GlyphBitmap kRodHangerGlyph{16, 18, 8.0f, 0.0f, kRodHangerRows};

} // namespace

namespace tv::render {

void DrawGlyph(const RodhSpt& spt, float) { gl::bitmapGlyph(kRodHangerGlyph, spt.Position() + spt.Offset(), {0, 0, 1}); }

void DrawSolid(const RodhSpt& spt, float)
{
    if (spt.IndexCount() == 0)
        return;
    gl::colour({0.0f, 0.1f, 0.9f});
    gl::quads(spt.Mesh(), 0, 192);
    // Eight rings, starting at 0, 13, and so on up to 91, each get a disc in the body colour.
    for (int first = 0; first < 104; first += 13)
        gl::disc(spt.Mesh(), first);
    // Indices 192 to 239 are drawn in a second, lighter colour.
    gl::colour({0.0f, 0.7f, 0.9f});
    gl::quads(spt.Mesh(), 192, 48);
}

} // namespace tv::render
