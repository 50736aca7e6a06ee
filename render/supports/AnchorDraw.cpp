// The pictures of anchors, supports acting as anchors, and the plain support: glyphs in the line model, symbols in 3D.

#include "render/supports/SupportKindDraw.h"

#include "geometry/supports/AnchorSupports.h"
#include "render/supports/SupportGl.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

// A row of the glyph takes two bytes, so this 26-byte table feeds the 13 rows of the anchor glyph
// below.
const unsigned char kAnchorRows[] = {0x60, 0x30, 0xF0, 0x78, 0xF8, 0xF8, 0x7D, 0xF0, 0x3F, 0xE0,
                                     0x1F, 0xC0, 0x0F, 0x80, 0x1F, 0xC0, 0x3F, 0xE0, 0x7D, 0xF0,
                                     0xF8, 0xF8, 0xF0, 0x78, 0x60, 0x30};

const unsigned char kSupportRows[] = {0x7F, 0xF0, 0x7F, 0xF0, 0x00, 0x00, 0x7F, 0xF0, 0x7F, 0xC0,
                                      0x3F, 0x80, 0x1F, 0x00, 0x0E, 0x00, 0x04, 0x00, 0x04, 0x00,
                                      0x04, 0x00, 0x04, 0x00};

// glBitmap takes (6, 6) as the raster point's place inside the 13-by-13 bitmap, so the glyph sits
// centred on the anchor.
const GlyphBitmap kAnchorGlyph{13, 13, 6.0f, 6.0f, kAnchorRows};

// With origin y 10 in a 12-row bitmap, the glyph reaches 10 rows below the support point and 2
// rows above it.
const GlyphBitmap kSupportGlyph{10, 12, 6.0f, 10.0f, kSupportRows};

} // namespace

namespace tv::render {

void DrawGlyph(const AnchorSpt& spt, float) { gl::bitmapGlyph(kAnchorGlyph, spt.Position() + spt.Offset(), spt.Colour()); }

void DrawSolid(const AnchorSpt& spt, float)
{
    gl::colour(spt.Colour());
    // The anchor draws its IndexCount indices in its own colour; the support acting as anchor
    // draws the same way in a fixed green.
    gl::quads(spt.Mesh(), 0, spt.IndexCount());
}

// A support acting as an anchor shows the plain support's glyph in blue, not the anchor glyph.
void DrawGlyph(const SupportAsAnchorSpt& spt, float) { gl::bitmapGlyph(kSupportGlyph, spt.Position() + spt.Offset(), {0, 0, 1}); }

void DrawSolid(const SupportAsAnchorSpt& spt, float)
{
    gl::colour({0.0f, 0.6f, 0.0f});
    gl::quads(spt.Mesh(), 0, spt.IndexCount());
}

void DrawGlyph(const SuppSpt& spt, float) { gl::bitmapGlyph(kSupportGlyph, spt.Position() + spt.Offset(), {0, 0, 1}); }

void DrawSolid(const SuppSpt& spt, float)
{
    // The fan reads vertices 76 to 89, and the last disc starts at 77 and needs 13 points (77 + 13
    // = 90), so a mesh of fewer than 90 vertices draws nothing.
    if (spt.IndexCount() == 0 || spt.Mesh().vertexCount() < 90)
        return;
    gl::colour({0.0f, 0.6f, 0.0f});
    gl::quads(spt.Mesh(), 0, 120);
    glBegin(GL_TRIANGLE_FAN);
    // Fourteen vertices with their own normals, filled as one fan in the same green.
    for (int i = 76; i < 90; ++i) {
        const SVec3 v = spt.Mesh().vertex(i), n = spt.Mesh().normal(i);
        glNormal3f(n.x, n.y, n.z);
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
    for (int first : {0, 13, 26, 39, 77})
        gl::disc(spt.Mesh(), first);
}

} // namespace tv::render
