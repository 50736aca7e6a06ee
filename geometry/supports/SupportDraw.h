#pragma once
// The pieces of the supports' drawing that can be worked out without a GL
// context: the glyph bitmap record, the screen-sized glyph unit and the shifts
// of a double support's pair.

#include "geometry/supports/SupportVec.h"
#include "geometry/supports/SymbolMesh.h"

#include <functional>

namespace tv {

// A one-bit glyph: two bytes per row, rows from the bottom.
struct GlyphBitmap {
    int width;
    int height;
    float originX;
    float originY;
    const unsigned char* rows;
};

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

} // namespace tv
