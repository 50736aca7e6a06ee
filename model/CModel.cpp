#include "model/CModel.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <type_traits>

void CModel::Clear()
{
    ClearSearchMarkers();
    ClearCategories();
    ClearSupports();
    ClearElements();
    TeeNodes().clear();
    labelIndex.clear();
    labelKeys.clear();
    SetResultElements(nullptr);
}

namespace {

// A label of up to 8 characters as a number that orders as the text does: its
// bytes from the first, unsigned, the missing ones zero (labels hold no zero
// byte, so a shorter label orders before its longer namesakes).
std::uint64_t LabelKey(std::string_view label)
{
    std::uint64_t key = 0;
    for (std::size_t k = 0; k < 8; ++k)
        key = (key << 8) | (k < label.size() ? static_cast<unsigned char>(label[k]) : 0u);
    return key;
}

std::string_view labelOf(const Element* e)
{
    const char* label = e->NarrowLabel();
    return std::string_view(label, strnlen(label, 8));
}

} // namespace

void CModel::BuildLabelIndex()
{
    std::vector<std::pair<std::uint64_t, std::int32_t>> keyed(static_cast<std::size_t>(std::max(elementCount, 0)));
    for (std::int32_t i = 0; i < elementCount; ++i)
        keyed[static_cast<std::size_t>(i)] = {LabelKey(labelOf(GetElement(i))), i};
    // By label, then by position.
    std::sort(keyed.begin(), keyed.end());
    labelIndex.resize(keyed.size());
    labelKeys.resize(keyed.size());
    for (std::size_t k = 0; k < keyed.size(); ++k) {
        labelKeys[k] = keyed[k].first;
        labelIndex[k] = keyed[k].second;
    }
}

CModel::LabelMatches CModel::ElementsWithLabel(std::string_view label) const
{
    const std::string_view key = label.substr(0, 8);
    // No label holds a zero byte.
    if (key.find('\0') != std::string_view::npos)
        return LabelMatches();
    const auto range = std::equal_range(labelKeys.begin(), labelKeys.end(), LabelKey(key));
    LabelMatches matches;
    if (range.first != range.second) {
        matches.first = labelIndex.data() + (range.first - labelKeys.begin());
        matches.last = labelIndex.data() + (range.second - labelKeys.begin());
    }
    return matches;
}

std::int32_t CModel::FindElementByLabel(std::string_view label) const
{
    const LabelMatches list = ElementsWithLabel(label);
    return list ? list.front() : -1;
}

void CModel::AddSearchMarker(std::int32_t i)
{
    if (i < 0 || i >= elementCount)
        return;
    auto upper = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return s;
    };
    const std::string label = upper(GetElement(i)->NarrowLabel());
    searchMarkers.push_back(i);
    for (std::int32_t k = 0; k < elementCount; ++k)
        if (k != i && upper(GetElement(k)->NarrowLabel()) == label)
            searchMarkers.push_back(k);
}
