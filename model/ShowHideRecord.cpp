/*
 * Saves or removes the show/hide record of a results file after an apply. An empty visible list,
 * showAll or an out-of-range category removes the record. Otherwise the record holds the category
 * count, the category index and one 0/1 byte per item taken from its Shown flag.
 */
#include "model/ShowHideRecord.h"

#include "model/ItemFilter.h"

namespace tv {

void recordShowHide(ShowHideStore& store, const std::string& resultsPath, const Plant& model, bool showAll,
                    int category, bool visibleListEmpty)
{
    const auto& categories = model.Categories();
    if (visibleListEmpty || showAll || category < 0 || static_cast<std::size_t>(category) >= categories.size()) {
        store.Remove(resultsPath);
        return;
    }
    const Category& c = *categories[static_cast<std::size_t>(category)];
    ShowHideRecord record;
    record.categoryCount = static_cast<std::int32_t>(categories.size());
    record.category = category;
    for (int i = 0; i < c.ItemCount(); ++i)
        record.shownFlags.push_back(itemFlag(c, ItemFlag::Shown, i) ? 1 : 0);
    store.Store(resultsPath, record);
}

} // namespace tv
