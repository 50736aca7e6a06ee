// The pictures of spring and constant hangers and supports: glyphs in the line model, symbols in 3D.

#include "render/supports/SupportKindDraw.h"

#include "geometry/supports/SpringSupports.h"
#include "render/supports/SupportGl.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

const unsigned char kHangerRows[] = {0x06, 0x00, 0x06, 0x00, 0xFF, 0xF0, 0xFF, 0xF0, 0x03, 0xC0,
                                     0x1F, 0x80, 0x3C, 0x00, 0x1F, 0x80, 0x03, 0xC0, 0x1F, 0x80,
                                     0x3C, 0x00, 0x1F, 0x80, 0x03, 0xC0, 0x1F, 0x80, 0x3C, 0x00,
                                     0xFF, 0xF0, 0xFF, 0xF0, 0x05, 0x00, 0x06, 0x00};

const unsigned char kConstHangerRows[] = {0x10, 0x00, 0x10, 0x00, 0x10, 0x00, 0x10, 0x00, 0x10, 0x00,
                                          0x28, 0x00, 0x44, 0x00, 0x82, 0x00, 0x82, 0x00, 0x44, 0x00,
                                          0x38, 0x00, 0x10, 0x00, 0x7C, 0x00, 0x54, 0x00, 0x54, 0x00};

const unsigned char kConstSupportRows[] = {0x54, 0x00, 0x54, 0x00, 0x7C, 0x00, 0x10, 0x00, 0x38, 0x00,
                                           0x44, 0x00, 0x82, 0x00, 0x82, 0x00, 0x44, 0x00, 0x28, 0x00,
                                           0x10, 0x00, 0x10, 0x00, 0x10, 0x00, 0x10, 0x00, 0x10, 0x00};

const unsigned char kSpringSupportRows[] = {0x7F, 0x00, 0x00, 0x00, 0x7F, 0x00, 0x00, 0x00,
                                            0x7F, 0x00, 0x00, 0x00, 0xFF, 0x80, 0x7F, 0x00,
                                            0x3E, 0x00, 0x1C, 0x00, 0x08, 0x00, 0x08, 0x00};

// Origin y 0 puts the hanger glyphs above the support point, while the support glyphs, whose
// origin y equals their height, hang wholly below it.
const GlyphBitmap kHangerGlyph{12, 19, 6.0f, 0.0f, kHangerRows};

const GlyphBitmap kConstHangerGlyph{10, 15, 3.0f, 0.0f, kConstHangerRows};

// Its 15 rows run from 15 pixels under the support point up to the point itself.
const GlyphBitmap kConstSupportGlyph{10, 15, 3.0f, 15.0f, kConstSupportRows};

const GlyphBitmap kSpringSupportGlyph{10, 12, 3.0f, 12.0f, kSpringSupportRows};

const Rgb kHangerColour{0.0f, 0.6f, 0.8f};

const Rgb kSpringSupportColour{0.0f, 0.8f, 0.5f};

} // namespace

namespace tv::render {

// Draws a coil spring support: the body quads in two runs, discs on the rings at 72 and 85, then
// the coil extruded through a support tube in `colourClass`.
void DrawSolidParts(const tv::CoilSpringSupport& spt, const Rgb& colour, int colourClass)
{
    if (spt.IndexCount() == 0)
        return;
    gl::colour(colour);
    gl::quads(spt.Mesh(), 0, 72);
    // Indices 0 to 71 and 72 to 119 are drawn as two calls in the same colour.
    gl::quads(spt.Mesh(), 72, 48);
    gl::disc(spt.Mesh(), 72);
    gl::disc(spt.Mesh(), 85);
    // At most 72 coil points go to the tube, the longest run its buffer is sized for; a shorter
    // coil hands over every point it has.
    const int points = std::min(72, spt.Coil().vertexCount());
    const auto tube = makeSupportTube(colourClass);
    for (int i = 0; i < points; ++i) {
        const SVec3 v = spt.Coil().vertex(i);
        // Each point gets shape class 12 and a radius of a tenth of the support size; Size 2 gives
        // a tube of radius 0.2.
        tube->AddPoint(v.x, v.y, v.z, 12, 0.1f * spt.Size());
    }
    tube->Flush();
}

void DrawGlyph(const HangerSpt& spt, float) { gl::bitmapGlyph(kHangerGlyph, spt.Position() + spt.Offset(), {0, 0, 1}); }

// Hangers pass colour class 4 and spring supports pass 5, so the two coils take different tube
// colours.
void DrawSolid(const HangerSpt& spt, float) { DrawSolidParts(spt, kHangerColour, 4); }

void DrawGlyph(const SHangerSpt& spt, float)
{
    gl::bitmapGlyph(kSpringSupportGlyph, spt.Position() + spt.Offset(), kSpringSupportColour);
}

void DrawSolid(const SHangerSpt& spt, float) { DrawSolidParts(spt, kSpringSupportColour, 5); }

// No coil here: two runs of 48 indices and discs on the rings at 48 and 61, all in the hanger
// colour.
void DrawSolid(const tv::ConstSpringSupport& spt, float)
{
    if (spt.IndexCount() == 0)
        return;
    gl::colour(kHangerColour);
    gl::quads(spt.Mesh(), 0, 48);
    gl::quads(spt.Mesh(), 48, 48);
    gl::disc(spt.Mesh(), 48);
    gl::disc(spt.Mesh(), 61);
}

void DrawGlyph(const ConstHangerSpt& spt, float) { gl::bitmapGlyph(kConstHangerGlyph, spt.Position() + spt.Offset(), {0, 0, 1}); }

void DrawGlyph(const SConstHangerSpt& spt, float)
{
    gl::bitmapGlyph(kConstSupportGlyph, spt.Position() + spt.Offset(), {0, 0, 1});
}

} // namespace tv::render
