#pragma once
// Legacy OpenGL helpers shared by the support kinds' pictures, and the tube
// extruder the spring coils and force arrows go through.

#include "geometry/supports/SupportDraw.h"
#include "geometry/supports/SupportVec.h"
#include "geometry/supports/SymbolMesh.h"

#include <memory>

namespace tv {

// The tube extruder the coils of spring supports and the force arrows go
// through.
class SupportTube {
public:
    virtual ~SupportTube() = default;
    virtual void AddPoint(float x, float y, float z, int shapeClass, float radius) = 0;
    // Draws what was collected.
    virtual void Flush() = 0;
};
// An extruder drawing with GLE's poly-cone in the colours of `colourClass`.
std::unique_ptr<SupportTube> makeSupportTube(int colourClass);

namespace gl {

// A projector over the current GL matrices and viewport.
PixelProjector currentProjector();
void bitmapGlyph(const GlyphBitmap& glyph, const SVec3& at, const Rgb& colour);
// Thin 0..4w, thick 4w..6w and 8w..10w, thin 10w..15w, along -direction.
void directionGlyph(const SVec3& at, const SVec3& direction, float pixelScale, const Rgb& colour,
                    float thickWidth1 = 5.0f, float thickWidth2 = 5.0f);
void line(const SVec3& a, const SVec3& b, float width);
// Quads of the index array from `first`, `count` indices.
void quads(const SymbolMesh& mesh, int first, int count);
// The 13-point ring starting at vertex `first`, filled as a polygon.
void disc(const SymbolMesh& mesh, int first);
void discWithNormal(const SymbolMesh& mesh, int first, const SVec3& normal);
void colour(const Rgb& c);
// The fault mark the model draws at every shown faulty support: a cyan
// diamond with a black outline.
void faultMarker(const SVec3& at);
void lighting(bool on);
// True when either polygon face is drawn as lines (the wireframe styles).
bool wireframe();
} // namespace gl

} // namespace tv
