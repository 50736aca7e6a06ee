/*
 * Clears the model and looks up elements by label, where a search marker for one element also
 * marks every other element whose label matches it when both are upper-cased.
 */
#include "model/CModel.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

void CModel::Clear()
{
    ClearSearchMarkers();
    ClearCategories();
    ClearSupports();
    ClearElements();
    TeeNodes().clear();
    labels.Clear();
    SetResultElements(nullptr);
}

CModel::LabelMatches CModel::ElementsWithLabel(std::string_view label) const { return labels.Find(label); }

std::int32_t CModel::FindElementByLabel(std::string_view label) const
{
    const LabelMatches list = ElementsWithLabel(label);
    // The first of the label's matches, or -1 when the label has none.
    return list ? list.front() : -1;
}

void CModel::AddSearchMarker(std::int32_t i)
{
    // An index outside the elements adds nothing.
    if (i < 0 || i >= elementCount)
        return;
    auto upper = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return s;
    };
    const std::string label = upper(GetElement(i)->NarrowLabel());
    searchMarkers.push_back(i);
    // Each call only appends, so marking the same element twice lists it twice; with labels a1,
    // A1, b and i = 0 the markers become 0 and 1.
    for (std::int32_t k = 0; k < elementCount; ++k)
        if (k != i && upper(GetElement(k)->NarrowLabel()) == label)
            searchMarkers.push_back(k);
}
