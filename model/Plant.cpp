/*
 * Empties the model, looks elements up by label through the label index, and gathers search
 * markers by comparing element labels case-insensitively.
 */
#include "model/Plant.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

void Plant::Clear()
{
    // Resetting the result-element pointer last means result reading treats every position as a
    // branch-end point until a new model sets it again.
    ClearSearchMarkers();
    ClearCategories();
    ClearSupports();
    ClearElements();
    TeeNodes().clear();
    labels.Clear();
    SetResultElements(nullptr);
}

Plant::LabelMatches Plant::ElementsWithLabel(std::string_view label) const { return labels.Find(label); }

std::int32_t Plant::FindElementByLabel(std::string_view label) const
{
    const LabelMatches list = ElementsWithLabel(label);
    // An empty match list tests false, so a label with no elements yields -1.
    return list ? list.front() : -1;
}

void Plant::AddSearchMarker(std::int32_t i)
{
    if (i < 0 || i >= elementCount)
        return;
    auto upper = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return s;
    };
    // Element i is pushed first, then every other element with the same upper-cased label, in
    // element order; an out-of-range i adds nothing.
    const std::string label = upper(GetElement(i)->NarrowLabel());
    searchMarkers.push_back(i);
    for (std::int32_t k = 0; k < elementCount; ++k)
        if (k != i && upper(GetElement(k)->NarrowLabel()) == label)
            searchMarkers.push_back(k);
}
