#pragma once
// The moves between the hidden and visible lists of the show/hide and painting
// dialogs: each sets, clears or inverts an item flag.

#include "model/ItemFilter.h"

#include <string>
#include <vector>

namespace tv {

// The first item called `name`, -1 when none.
int findItem(const Category& category, const std::string& name);
// Sets (on) or clears the flag of the item of each name; unknown names are skipped.
void setNamedItems(Category& category, ItemFlag flag, const std::vector<std::string>& names, bool on);
void clearAllItems(Category& category, ItemFlag flag);
void invertAllItems(Category& category, ItemFlag flag);
// The current index a list keeps after a move: the same one, or the last when
// the list became shorter; -1 for an empty list.
int keptListIndex(int oldIndex, int newCount);

} // namespace tv
