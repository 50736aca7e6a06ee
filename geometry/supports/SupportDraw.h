#pragma once
// Drawing helpers shared by the support kinds (legacy OpenGL 1.1), and the
// pieces of the drawing that can be worked out without a GL context.

#include "geometry/supports/SupportVec.h"
#include "geometry/supports/SymbolMesh.h"

#include <functional>
#include <memory>

namespace tv {

// A one-bit glyph: two bytes per row, rows from the bottom.
struct GlyphBitmap {
    int width;
    int height;
    float originX;
    float originY;
    const unsigned char* rows;
};

// The tube extruder the coils of spring supports and the force arrows go
// through. The view hands in a factory for its extruder; without one the
// supports draw these parts as plain line strips.
class SupportTube {
public:
    virtual ~SupportTube() = default;
    virtual void AddPoint(float x, float y, float z, int shapeClass, float radius) = 0;
    // Draws what was collected.
    virtual void Flush() = 0;
};
using SupportTubeFactory = std::function<std::unique_ptr<SupportTube>(int colourClass)>;
void setSupportTubeFactory(SupportTubeFactory factory);
std::unique_ptr<SupportTube> makeSupportTube(int colourClass);

// Maps a model point to window pixels; false when it cannot be projected.
using PixelProjector = std::function<bool(const SVec3& model, float& px, float& py)>;

// The unit w of the screen-sized direction glyph: the glyph keeps the same size
// on screen whatever the zoom. Zero when the direction shows no length on the
// screen (seen end-on, or a zero direction), then nothing is drawn.
float directionGlyphUnit(const PixelProjector& project, const SVec3& position, const SVec3& direction,
                         float pixelScale);

// The two shifts of a double support's pair, first member first. D is the
// distance of each member from the node.
void doublePairShifts(const SVec3& direction, int rotateAngle, float distance, SVec3 shifts[2]);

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
