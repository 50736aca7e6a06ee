#pragma once
// 256 bitmap-font display lists, one per 8-bit character code: list base + c draws
// character c (in the ANSI code page) at the raster position and advances it.

#include <QFont>

namespace tv {

class BitmapFont {
public:
    // Builds the lists in the current OpenGL context; returns the list base (0 on failure).
    unsigned Build(const QFont& font);
    // Deletes the lists (the context that built them must be current).
    void Release();
    unsigned Base() const { return base; }
    int Ascent() const { return ascent; }

private:
    unsigned base = 0;
    int ascent = 0;
};

// The label font of the axes: "Arial", 12 pixels, semi-bold, antialiased.
QFont AxisLabelFont();

}  // namespace tv
