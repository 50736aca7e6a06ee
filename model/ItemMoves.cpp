/*
 * Moves items between the two lists by changing their flag through setItemFlag, one item at a
 * time, either by name or over the whole category. keptListIndex picks which list entry stays
 * selected afterwards.
 */
#include "model/ItemMoves.h"

namespace tv {

int findItem(const Category& category, const std::string& name)
{
    for (int i = 0; i < category.ItemCount(); ++i)
        if (category.itemNames[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

void setNamedItems(Category& category, ItemFlag flag, const std::vector<std::string>& names, bool on)
{
    for (const auto& name : names)
        setItemFlag(category, flag, findItem(category, name), on);
}

void clearAllItems(Category& category, ItemFlag flag)
{
    for (int i = 0; i < category.ItemCount(); ++i)
        setItemFlag(category, flag, i, false);
}

void invertAllItems(Category& category, ItemFlag flag)
{
    for (int i = 0; i < category.ItemCount(); ++i)
        setItemFlag(category, flag, i, !itemFlag(category, flag, i));
}

int keptListIndex(int oldIndex, int newCount)
{
    if (newCount <= 0)
        return -1;
    if (oldIndex < 0)
        return 0;
    // An old index of 7 with 5 entries left gives 4, and no selection (-1) gives the first entry.
    return oldIndex < newCount ? oldIndex : newCount - 1;
}

} // namespace tv
