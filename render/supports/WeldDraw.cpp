// The pictures of the weld: glyphs in the line model, symbols in 3D.

#include "render/supports/SupportKindDraw.h"

#include "geometry/supports/WeldSpt.h"
#include "render/supports/SupportGl.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

const unsigned char kWeldRows[] = {0xC0, 0xC0, 0xE1, 0xC0, 0x6D, 0x80, 0x1E, 0x00, 0x33, 0x00, 0x33,
                                   0x00, 0x1E, 0x00, 0x6D, 0x80, 0xE1, 0xC0, 0xC0, 0xC0, 0x00, 0x00,
                                   0x00, 0x00};

const GlyphBitmap kWeldGlyph{12, 12, 4.5f, 4.0f, kWeldRows};

} // namespace

namespace tv::render {

void DrawGlyph(const WeldSpt& spt, float) { gl::bitmapGlyph(kWeldGlyph, spt.Position() + spt.Offset(), {1.0f, 0.15f, 0.0f}); }

void DrawSolid(const WeldSpt& spt, float)
{
    // A weld on a rigid element that is not drawn keeps its glyph in 3D.
    if (spt.RigidMark()) {
        gl::lighting(false);
        DrawGlyph(spt, 0.0f);
        gl::lighting(true);
    }
    if (spt.IndexCount() == 0)
        return;
    gl::colour(spt.OwnColour() ? *spt.OwnColour() : Rgb{0.3f, 0.3f, 0.3f});
    gl::quads(spt.Mesh(), 0, spt.IndexCount());
}

} // namespace tv::render
