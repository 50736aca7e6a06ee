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
    SetResultElements(nullptr);
}

namespace {

std::string_view labelOf(const Element* e)
{
    const char* label = e->NarrowLabel();
    return std::string_view(label, strnlen(label, 8));
}

} // namespace

void CModel::BuildLabelIndex()
{
    labelIndex.resize(static_cast<std::size_t>(std::max(elementCount, 0)));
    for (std::int32_t i = 0; i < elementCount; ++i)
        labelIndex[static_cast<std::size_t>(i)] = i;
    std::stable_sort(labelIndex.begin(), labelIndex.end(),
                     [this](std::int32_t a, std::int32_t b) { return labelOf(GetElement(a)) < labelOf(GetElement(b)); });
}

CModel::LabelMatches CModel::ElementsWithLabel(std::string_view label) const
{
    const std::string_view key = label.substr(0, 8);
    const auto range = std::equal_range(
        labelIndex.begin(), labelIndex.end(), key,
        [this](const auto& a, const auto& b) {
            auto text = [this](const auto& x) -> std::string_view {
                if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string_view>)
                    return x;
                else
                    return labelOf(GetElement(x));
            };
            return text(a) < text(b);
        });
    LabelMatches matches;
    if (range.first != range.second) {
        matches.first = labelIndex.data() + (range.first - labelIndex.begin());
        matches.last = labelIndex.data() + (range.second - labelIndex.begin());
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
