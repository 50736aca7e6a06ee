#pragma once
// Painting the model by category: the painted items of one category take their
// item colours, everything else the default grey. The view's batches follow the
// first mesh colour, so changing the colours is enough for the picture.

#include "model/Plant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tv {

// RGB 156, 156, 156 as 0x00BBGGRR.
constexpr std::int32_t kDefaultEntryColour = 156 | (156 << 8) | (156 << 16);

// Colours element position i in both copies and its node.
void paintEntry(Plant& model, std::int32_t i, std::int32_t colour);

// Items of `category` that at least one shown element (not a branch-end point)
// belongs to; all false for an unknown category.
std::vector<bool> applicableItems(const Plant& model, int category);

// The colour an element of item `item` is painted with: a recorded override or
// the item colour; in the sections category a bend of shape class 2 is darker
// (each component x 0.6).
std::int32_t paintColourFor(const Category& category, int categoryIndex, int item, const Element* element);

// Gives the applicable painted items, in category order, the colours of
// categoryItemColour(n, k) for k such items.
void setContrastColours(Category& category, const std::vector<bool>& applicable);

// Paints by `category`: with paintAll every shown element of an item takes the
// item colour (and marks the item painted); otherwise every element goes grey
// and only the elements of the named items are coloured. Remembers the choice
// and clears the category's overrides.
void applyPainting(Plant& model, bool paintAll, bool showLegend, int category, const std::vector<std::string>& names);

// Paints again with the remembered choice (the painted items of the painting
// category), or resets every colour when no category is painted.
void repaintModel(Plant& model);

// What the colour legend of a painted model shows: the painting category's
// painted items and their colours, in category order; empty when the legend is
// off or nothing is painted.
struct LegendEntry {
    std::string name;
    std::int32_t colour = 0;  // 0x00BBGGRR
};
std::vector<LegendEntry> paintingLegend(const Plant& model);

} // namespace tv
