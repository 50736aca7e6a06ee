#pragma once
// Outline text in the OpenGL view: 256 display lists, one per 8-bit character
// code, each drawing its glyph (filled polygons, or outlines) in em units and
// moving on by the glyph's advance. The dimensions draw their texts with it.

#include <QFont>

#include <string>

namespace tv {

class OutlineFont {
public:
    OutlineFont() = default;
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    // Builds the lists in the current context from `font` (taken at height 100);
    // outlines: lines instead of polygons. Returns the list base, 0 on failure.
    unsigned Build(const QFont& font, bool outlines);
    // Deletes the lists (the context that built them must be current).
    void Release();
    unsigned Base() const { return base; }

    float scaleX = 1.0f, scaleY = 1.0f, scaleZ = 1.0f;
    float angle = 0.0f;   // degrees

    // Draws a narrow text at window position (x, y) (y down from the top) in a
    // window of width x height pixels. keepReadable and flip turn the text by 180
    // degrees as the angle asks.
    void Text(const std::string& text, int x, int y, int width, int height, bool keepReadable = false,
              bool flip = false) const;

private:
    unsigned base = 0;
};

// The turn (degrees) the text operation applies about the screen normal.
float TextTurn(float angle, bool keepReadable, bool flip);

} // namespace tv
