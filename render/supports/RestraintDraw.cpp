// The pictures of sliding supports, guides and restraints: glyphs in the line model, symbols in 3D.

#include "render/supports/SupportKindDraw.h"

#include "geometry/supports/RestraintSupports.h"
#include "render/supports/SupportGl.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

const unsigned char kSlidingRows[] = {0x06, 0x00, 0x06, 0x00, 0x06, 0x00, 0x06, 0x00, 0x06, 0x00, 0x06,
                                      0x00, 0x06, 0x00, 0x06, 0x00, 0x06, 0x00, 0x06, 0x00, 0x06, 0x00,
                                      0xFF, 0xE0};

// With origin y 15 and 12 rows, the glyph lies wholly below the support point, from 3 to 15 pixels
// under it.
const GlyphBitmap kSlidingGlyph{12, 12, 6.0f, 15.0f, kSlidingRows};

const Rgb kRestraintColour{0.0f, 0.0f, 0.8f};

// Guides use a slightly lighter blue than restraints and sliding supports.
const Rgb kGuideColour{0.0f, 0.0f, 0.9f};

} // namespace

namespace tv::render {

void DrawGlyph(const SlidSpt& spt, float) { gl::bitmapGlyph(kSlidingGlyph, spt.Position() + spt.Offset(), kRestraintColour); }

void DrawSolid(const SlidSpt& spt, float)
{
    if (spt.IndexCount() == 0)
        return;
    gl::colour(kRestraintColour);
    gl::quads(spt.Mesh(), 0, spt.IndexCount());
    // Only a mesh of exactly 39 vertices gets end discs: the ring at 0 faces against Direction and
    // the ring at 26 faces along it.
    if (spt.Mesh().vertexCount() == 39) {
        gl::discWithNormal(spt.Mesh(), 0, -spt.Direction());
        gl::discWithNormal(spt.Mesh(), 26, spt.Direction());
    }
}

void DrawGlyph(const GuidSpt& spt, float pixelScale)
{
    gl::directionGlyph(spt.Position() + spt.Offset(), normalisedOrSame(spt.GuideVector()), pixelScale, kGuideColour);
}

void DrawSolid(const GuidSpt& spt, float)
{
    if (spt.IndexCount() == 0)
        return;
    gl::colour(kGuideColour);
    gl::quads(spt.Mesh(), 0, 48);
    gl::disc(spt.Mesh(), 0);
    gl::disc(spt.Mesh(), 13);
}

void DrawGlyph(const RstrSpt& spt, float pixelScale)
{
    const SVec3 at = spt.Position() + spt.Offset();
    const SVec3 r = normalisedOrSame(spt.RestraintVector());
    // directionGlyph draws against the vector it is given, so -r puts the plus side's glyph on the
    // +r side and r puts the minus side's on the -r side. Both sides can show, each with 3-pixel
    // thick parts instead of 5.
    if (spt.PlusSide())
        gl::directionGlyph(at, -r, pixelScale, kRestraintColour, 3.0f, 5.0f);
    if (spt.MinusSide())
        gl::directionGlyph(at, r, pixelScale, kRestraintColour, 3.0f, 5.0f);
}

void DrawSolid(const RstrSpt& spt, float)
{
    if (spt.IndexCount() == 0)
        return;
    gl::colour(kRestraintColour);
    // The whole index capacity is drawn once IndexCount is non-zero.
    gl::quads(spt.Mesh(), 0, spt.Mesh().indexCapacity());
}

} // namespace tv::render
