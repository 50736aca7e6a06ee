// The pictures of gaps, snubbers, dampers and rigid struts: glyphs in the line model, symbols in 3D.

#include "render/supports/SupportKindDraw.h"

#include "geometry/supports/DeviceSupports.h"
#include "render/supports/SupportGl.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

const unsigned char kDamperRows[] = {0xFF, 0x00, 0xFF, 0x00, 0x42, 0x00, 0x5A, 0x00, 0x5A, 0x00, 0x5A,
                                     0x00, 0x18, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     0x00, 0x00};

// With origin (4, 8), the 12-row damper glyph spans 8 rows below the support point and 4 above it,
// and starts 4 pixels to its left.
const GlyphBitmap kDamperGlyph{10, 12, 4.0f, 8.0f, kDamperRows};

} // namespace

namespace tv::render {

void DrawGlyph(const GapSpt& spt, float pixelScale)
{
    gl::directionGlyph(spt.Position() + spt.Offset(), spt.GapVector(), pixelScale, {1.0f, 0.0f, 0.0f});
}

void DrawSolid(const GapSpt& spt, float)
{
    if (spt.IndexCount() == 0)
        return;
    gl::colour({0.6f, 0.6f, 0.0f});
    gl::quads(spt.Mesh(), 0, 240);
    // The rings starting at 26 and 39 get no disc; the quads take the first 240 indices.
    for (int first : {0, 13, 52, 65, 78, 91, 104})
        gl::disc(spt.Mesh(), first);
}

void DrawGlyph(const SnubberSpt& spt, float pixelScale)
{
    gl::directionGlyph(spt.Position() + spt.Offset(), normalisedOrSame(spt.SnubberVector()), pixelScale, {0.6f, 0.0f, 0.0f});
}

void DrawSolid(const SnubberSpt& spt, float)
{
    if (spt.IndexCount() == 0)
        return;
    gl::colour({0.0f, 0.0f, 0.7f});
    // The body takes indices 0 to 143 in blue with its discs, then indices 144 to 191 are drawn in
    // green with the rings at 78 and 91 as discs.
    gl::quads(spt.Mesh(), 0, 144);
    for (int first : {0, 13, 39, 52, 65})
        gl::disc(spt.Mesh(), first);
    gl::colour({0.3f, 0.6f, 0.1f});
    gl::quads(spt.Mesh(), 144, 48);
    gl::disc(spt.Mesh(), 78);
    gl::disc(spt.Mesh(), 91);
}

void DrawGlyph(const DamperSpt& spt, float) { gl::bitmapGlyph(kDamperGlyph, spt.Position() + spt.Offset(), {0.8f, 0.0f, 0.0f}); }

void DrawSolid(const DamperSpt& spt, float)
{
    if (spt.IndexCount() == 0)
        return;
    gl::colour({0.0f, 0.5f, 0.0f});
    gl::quads(spt.Mesh(), 0, 72);
    gl::colour({0.5f, 0.0f, 0.0f});
    // The coil is a separate mesh drawn over its whole index capacity, and the discs after it come
    // from the coil's rings, not from Mesh().
    gl::quads(spt.Coil(), 0, spt.Coil().indexCapacity());
    for (int first : {0, 13, 52})
        gl::disc(spt.Coil(), first);
}

void DrawGlyph(const StrtSpt& spt, float)
{
    // The ring centres read reach the ring at 91, and the solid draws 240 indices; a mesh under
    // 130 vertices shows no strut in either picture.
    if (spt.Mesh().vertexCount() < 130)
        return;
    // The mesh already carries the user's shift.
    gl::colour({0.0f, 0.0f, 0.8f});
    // Three lines between ring centres, 1, 3 and 1 pixels wide, so the stretch from ring 39 to
    // ring 65 shows thick.
    gl::line(symbolRingCentre(spt.Mesh(), 26), symbolRingCentre(spt.Mesh(), 39), 1.0f);
    gl::line(symbolRingCentre(spt.Mesh(), 39), symbolRingCentre(spt.Mesh(), 65), 3.0f);
    gl::line(symbolRingCentre(spt.Mesh(), 65), symbolRingCentre(spt.Mesh(), 91), 1.0f);
}

void DrawSolid(const StrtSpt& spt, float)
{
    if (spt.Mesh().vertexCount() < 130)
        return;
    gl::colour({0.0f, 0.0f, 0.8f});
    gl::quads(spt.Mesh(), 0, 240);
}

} // namespace tv::render
