/*
 * Sets the show/hide state of a Plant. applyShowHide sets the shown flag of each element and fills
 * the per-node nodeShown vector, then paints every entry with the default colour. It then derives
 * support visibility from the shown nodes and repaints the model. toggleShowHide rebuilds the
 * arguments from stored state, the remembered category and the names of items flagged Shown, and
 * flips showAll. nodeShown is resized to the element count on each apply, before any entry flag is
 * written.
 */
#include "model/ShowHide.h"

#include "model/ItemMoves.h"
#include "model/Painting.h"

#include <set>
#include <string>

namespace tv {

namespace {

// Sets the flag on the fine and the coarse element of entry i where each exists, and on nodeShown.
// nodeShown must already cover i.
void setEntryShown(Plant& model, std::int32_t i, bool on)
{
    for (Element* e : {model.GetElement(i), model.GetCoarseElement(i)})
        if (e)
            e->shown = on ? 1 : 0;
    model.nodeShown[static_cast<std::size_t>(i)] = on ? 1 : 0;
}

bool entryShown(const Plant& model, std::int32_t i)
{
    const Element* e = model.GetElement(i);
    return e && e->shown != 0;
}

bool startsElement(const Plant& model, std::int32_t i)
{
    const Element* e = model.GetElement(i);
    return e && e->Type() != kBranchEnd;
}

// Collects the wide labels of every element whose node is shown, then shows a support only if its
// label is in that set. The kind switch is set separately and is on for every kind when toggles is
// null.
void updateSupports(Plant& model, const SupportSymbolToggles* toggles)
{
    std::set<std::u16string> shownLabels;
    for (std::int32_t i = 0; i < model.ElementCount(); ++i)
        if (model.NodeShown(i))
            if (const Element* e = model.GetElement(i))
                shownLabels.insert(std::u16string(e->WideLabel()));
    for (const auto& s : model.Supports()) {
        s->SetShownByKind(toggles ? toggles->KindShown(s->KindCode()) : true);
        s->SetShown(shownLabels.count(std::u16string(s->Label())) != 0);
    }
}

} // namespace

void applyShowHide(Plant& model, bool showAll, int category, const std::vector<std::string>& names,
                   const SupportSymbolToggles* toggles)
{
    const auto& categories = model.Categories();
    const bool known = category >= 0 && static_cast<std::size_t>(category) < categories.size();
    model.showHideFlags[0] = showAll;
    model.showHideCategory = known ? category : -1;

    const std::int32_t n = model.ElementCount();
    // Every node starts shown; in the filtered branch the loop below clears every entry first.
    model.nodeShown.assign(static_cast<std::size_t>(n > 0 ? n : 0), 1);
    if (showAll) {
        for (std::int32_t i = 0; i < n; ++i) {
            setEntryShown(model, i, true);
            paintEntry(model, i, kDefaultEntryColour);
        }
    } else {
        // Every element goes grey once; the painting below colours it again.
        for (std::int32_t i = 0; i < n; ++i) {
            setEntryShown(model, i, false);
            paintEntry(model, i, kDefaultEntryColour);
        }
        const Category* c = known ? categories[static_cast<std::size_t>(category)].get() : nullptr;
        for (const auto& name : names) {
            // A name that is not found in the category is skipped, and so is every name when the
            // category is unknown.
            const int item = c ? findItem(*c, name) : -1;
            if (item < 0)
                continue;
            // Elements of the item are shown. A type-0 point is shown when the entry before it is
            // shown; because i - 1 has already been updated in this pass, a run of such points
            // after a shown element is shown entirely. An element starting right after a shown
            // element keeps only its node shown, which is the end node of that shown element.
            // Later names only add to what is shown.
            for (std::int32_t i = 0; i < n; ++i) {
                const bool previousShown = i > 0 && entryShown(model, i - 1);
                const auto k = static_cast<std::size_t>(i);
                if (k < c->elementValues.size() && c->elementValues[k] == item + 1)
                    setEntryShown(model, i, true);
                else if (!startsElement(model, i)) {
                    if (previousShown)
                        setEntryShown(model, i, true);
                } else if (previousShown && startsElement(model, i - 1))
                    model.nodeShown[k] = 1;
            }
        }
    }
    updateSupports(model, toggles);
    repaintModel(model);
}

std::vector<std::string> shownItemNames(const Plant& model, int category)
{
    std::vector<std::string> names;
    const auto& categories = model.Categories();
    if (category < 0 || static_cast<std::size_t>(category) >= categories.size())
        return names;
    const Category& c = *categories[static_cast<std::size_t>(category)];
    for (int i = 0; i < c.ItemCount(); ++i)
        if (itemFlag(c, ItemFlag::Shown, i))
            names.push_back(c.itemNames[static_cast<std::size_t>(i)]);
    return names;
}

void toggleShowHide(Plant& model, const SupportSymbolToggles* toggles)
{
    // When no category is remembered, the first one is used.
    const int category = model.showHideCategory >= 0 ? model.showHideCategory : 0;
    applyShowHide(model, !model.ShowAll(), category, shownItemNames(model, category), toggles);
}

} // namespace tv
