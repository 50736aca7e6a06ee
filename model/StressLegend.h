#pragma once
// What the stress and HELB legends show, as plain data: the title, the rule under
// it and the class rows (swatch colour, swatch and text offsets from the legend
// position, the text). Texts are UTF-8 in the language asked for; the numbers are
// written with a point whatever the user's locale.

#include "model/StressScale.h"

#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct LegendText {
    int dx = 0;
    int dy = 0;
    std::string text;
};

struct LegendRow {
    StressRgb colour{};
    int pointDx = 0;   // the swatch (a point of size 10, or the HELB marker)
    int pointDy = 0;
    LegendText label;
};

struct LegendLayout {
    LegendText title;
    LegendText rule;
    std::vector<LegendRow> rows;
};

// The ratio legend, in the 4-class or the 10-class scheme of the scale.
LegendLayout RelativeLegend(const StressScale& scale, bool russian);
// The calculated-values legend; the last row names the two nodes of the element
// holding the largest value.
LegendLayout CalculatedLegend(const StressScale& scale, std::string_view startLabel, std::string_view endLabel,
                              bool russian);
// The HELB legend: the break and crack markers with their names (texts in black).
LegendLayout HelbLegend(bool russian);

// The HELB marker: 16 x 12 bits, 2 bytes per row from the bottom row up, the most
// significant bit leftmost; its origin is (6, 5).
constexpr int kHelbMarkerWidth = 16;
constexpr int kHelbMarkerHeight = 12;
extern const unsigned char kHelbMarker[24];

// A number with a fixed count of decimals, always with a point.
std::string FixedText(double value, int decimals);

} // namespace tv
