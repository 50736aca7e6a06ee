#include "model/LabelIndex.h"

#include "geometry/elements/Element.h"
#include "model/ElementBaseModel.h"

#include <algorithm>
#include <utility>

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

// An element keeps its label in eight characters padded with zeros, which are
// its key as they stand.
std::uint64_t LabelKey(const Element& e)
{
    const char* label = e.NarrowLabel();
    std::uint64_t key = 0;
    for (std::size_t k = 0; k < 8; ++k)
        key = (key << 8) | static_cast<unsigned char>(label[k]);
    return key;
}

} // namespace

void LabelIndex::Build(const CElementBaseModel& model)
{
    const std::int32_t n = std::max(model.ElementCount(), 0);
    std::vector<std::pair<std::uint64_t, std::int32_t>> keyed(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        keyed[static_cast<std::size_t>(i)] = {LabelKey(*model.GetElement(i)), i};
    // By label, then by position.
    std::sort(keyed.begin(), keyed.end());
    positions.resize(keyed.size());
    keys.resize(keyed.size());
    for (std::size_t k = 0; k < keyed.size(); ++k) {
        keys[k] = keyed[k].first;
        positions[k] = keyed[k].second;
    }
}

void LabelIndex::Clear()
{
    positions.clear();
    keys.clear();
}

LabelIndex::Matches LabelIndex::Find(std::string_view label) const
{
    const std::string_view key = label.substr(0, 8);
    // No label holds a zero byte.
    if (key.find('\0') != std::string_view::npos)
        return Matches();
    const auto range = std::equal_range(keys.begin(), keys.end(), LabelKey(key));
    Matches matches;
    if (range.first != range.second) {
        matches.first = positions.data() + (range.first - keys.begin());
        matches.last = positions.data() + (range.second - keys.begin());
    }
    return matches;
}
