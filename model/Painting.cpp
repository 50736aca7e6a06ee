/*
 * Colours the model's elements by the items of one category, with colours packed as 0x00BBGGRR.
 * paintEntry unpacks one into 0..1 floats for both element copies and records it per position in
 * nodeColours. applyPainting chooses which elements get item colours and stores the category, the
 * two flags and each item's Painted flag; repaintModel replays that choice from the Painted flags,
 * and paintingLegend lists the same flags.
 */
#include "model/Painting.h"

#include "geometry/elements/BendElement.h"
#include "model/ItemMoves.h"

#include <algorithm>

namespace tv {

namespace {

// Null for any index outside the category list, including the -1 that means no painting category.
Category* categoryAt(const Plant& model, int index)
{
    const auto& list = model.Categories();
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get()
                                                                        : nullptr;
}

// The element's item in the category (0-based), -1 for none.
int itemOf(const Category& category, std::int32_t i)
{
    // Element values are 1-based item numbers: a value of 3 gives item 2, and 0 or anything above
    // ItemCount gives -1.
    if (i < 0 || static_cast<std::size_t>(i) >= category.elementValues.size())
        return -1;
    const int v = category.elementValues[static_cast<std::size_t>(i)];
    return v >= 1 && v <= category.ItemCount() ? v - 1 : -1;
}

void ensureNodeArrays(Plant& model)
{
    // Reassigns a node array only when its length differs from the element count, which resets
    // every entry: all shown, all default grey.
    const auto n = static_cast<std::size_t>(std::max(model.ElementCount(), 0));
    if (model.nodeShown.size() != n)
        model.nodeShown.assign(n, 1);
    if (model.nodeColours.size() != n)
        model.nodeColours.assign(n, kDefaultEntryColour);
}

} // namespace

void paintEntry(Plant& model, std::int32_t i, std::int32_t colour)
{
    // Unpacks 0x00BBGGRR: 0x00FF8000 gives red 0, green 128/255 (about 0.50) and blue 1.0.
    const float rgb[3] = {static_cast<float>(colour & 0xFF) / 255.0f, static_cast<float>((colour >> 8) & 0xFF) / 255.0f,
                          static_cast<float>((colour >> 16) & 0xFF) / 255.0f};
    for (Element* e : {model.GetElement(i), model.GetCoarseElement(i)})
        if (e)
            e->PaintWholeMesh(rgb);
    ensureNodeArrays(model);
    if (i >= 0 && static_cast<std::size_t>(i) < model.nodeColours.size())
        model.nodeColours[static_cast<std::size_t>(i)] = colour;
}

std::vector<bool> applicableItems(const Plant& model, int category)
{
    const Category* c = categoryAt(model, category);
    if (!c)
        return {};
    // One flag per item; hidden elements and branch ends never set one.
    std::vector<bool> applicable(static_cast<std::size_t>(c->ItemCount()), false);
    for (std::int32_t i = 0; i < model.ElementCount(); ++i) {
        const Element* e = model.GetElement(i);
        const int item = itemOf(*c, i);
        if (e && item >= 0 && e->shown != 0 && e->Type() != kBranchEnd)
            applicable[static_cast<std::size_t>(item)] = true;
    }
    return applicable;
}

std::int32_t paintColourFor(const Category& category, int categoryIndex, int item, const Element* element)
{
    std::int32_t colour = 0;
    // An override wins over the item colour; an item with neither ends up 0, black.
    auto over = category.colourOverrides.find(item);
    if (over != category.colourOverrides.end())
        colour = over->second;
    else if (item >= 0 && static_cast<std::size_t>(item) < category.itemColours.size())
        colour = category.itemColours[static_cast<std::size_t>(item)];
    const auto* bend = dynamic_cast<const BendElement*>(element);
    // Only for the kDiameterCategory index and bends of shape class 2; each byte is scaled by 0.6
    // and truncated, so 0x00646464 becomes 0x003C3C3C.
    if (categoryIndex == kDiameterCategory && bend && element->IsBend() && bend->ShapeClass() == 2) {
        std::int32_t darker = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int c = std::clamp(static_cast<int>(((colour >> shift) & 0xFF) * 0.6), 0, 255);
            darker |= c << shift;
        }
        colour = darker;
    }
    return colour;
}

void setContrastColours(Category& category, const std::vector<bool>& applicable)
{
    std::vector<int> painted;
    for (int i = 0; i < category.ItemCount(); ++i)
        if (itemFlag(category, ItemFlag::Painted, i) && static_cast<std::size_t>(i) < applicable.size() &&
            applicable[static_cast<std::size_t>(i)])
            painted.push_back(i);
    // Example: items 1, 4 and 6 painted but 4 not applicable give k = 2, item 1 colour
    // categoryItemColour(0, 2) and item 6 colour (1, 2); item 4 keeps its colour.
    const int k = static_cast<int>(painted.size());
    for (int n = 0; n < k; ++n)
        category.itemColours[static_cast<std::size_t>(painted[static_cast<std::size_t>(n)])] = categoryItemColour(n, k);
}

void applyPainting(Plant& model, bool paintAll, bool showLegend, int category, const std::vector<std::string>& names)
{
    model.showHideFlags[1] = paintAll;
    model.showHideFlags[2] = showLegend;
    Category* c = categoryAt(model, category);
    model.paintCategory = c ? category : -1;
    ensureNodeArrays(model);
    const std::int32_t n = model.ElementCount();
    // No category: every element, hidden or not, returns to grey.
    if (!c) {
        for (std::int32_t i = 0; i < n; ++i)
            paintEntry(model, i, kDefaultEntryColour);
        return;
    }
    if (paintAll) {
        // Painted flags are rebuilt from the shown elements alone; hidden elements keep whatever
        // colour they had, and shown ones without an item go grey.
        clearAllItems(*c, ItemFlag::Painted);
        for (std::int32_t i = 0; i < n; ++i) {
            const Element* e = model.GetElement(i);
            if (!e || e->shown == 0)
                continue;
            const int item = itemOf(*c, i);
            if (item < 0) {
                paintEntry(model, i, kDefaultEntryColour);
                continue;
            }
            setItemFlag(*c, ItemFlag::Painted, item, true);
            paintEntry(model, i, paintColourFor(*c, category, item, e));
        }
    } else {
        // By name: everything goes grey first, unknown names are skipped, and elements of a named
        // item are coloured whether shown or not.
        for (std::int32_t i = 0; i < n; ++i)
            paintEntry(model, i, kDefaultEntryColour);
        for (const auto& name : names) {
            const int item = findItem(*c, name);
            if (item < 0)
                continue;
            setItemFlag(*c, ItemFlag::Painted, item, true);
            for (std::int32_t i = 0; i < n; ++i)
                if (itemOf(*c, i) == item)
                    paintEntry(model, i, paintColourFor(*c, category, item, model.GetElement(i)));
        }
    }
    // Overrides apply to this one pass only; the next paint uses the item colours.
    c->colourOverrides.clear();
}

void repaintModel(Plant& model)
{
    Category* c = categoryAt(model, model.paintCategory);
    std::vector<std::string> painted;
    if (c)
        for (int i = 0; i < c->ItemCount(); ++i)
            if (itemFlag(*c, ItemFlag::Painted, i))
                painted.push_back(c->itemNames[static_cast<std::size_t>(i)]);
    // With PaintAll on, the collected names are ignored and the flags recomputed; an index that no
    // longer names a category is passed as -1, which greys everything.
    applyPainting(model, model.PaintAll(), model.ShowLegend(), c ? model.paintCategory : -1, painted);
}

std::vector<LegendEntry> paintingLegend(const Plant& model)
{
    std::vector<LegendEntry> legend;
    const Category* c = categoryAt(model, model.paintCategory);
    if (!c || !model.ShowLegend())
        return legend;
    for (int i = 0; i < c->ItemCount(); ++i)
        if (itemFlag(*c, ItemFlag::Painted, i))
            legend.push_back({c->itemNames[static_cast<std::size_t>(i)], c->itemColours[static_cast<std::size_t>(i)]});
    return legend;
}

} // namespace tv
