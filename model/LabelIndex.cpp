/*
 * Finds positions by label through a sorted table of 64-bit keys. Each key packs a label's first 8
 * bytes with the first byte highest, so numeric order equals byte order. Build pairs every key
 * with its position and sorts them. Find returns the run of positions for one key as a pointer
 * range into the table, valid until the next Build or Clear.
 */
#include "model/LabelIndex.h"

#include <algorithm>
#include <utility>

std::uint64_t LabelIndex::Key(std::string_view label)
{
    // Labels hold no zero byte, so a shorter label orders before its longer
    // namesakes.
    std::uint64_t key = 0;
    bool ended = false;
    for (std::size_t k = 0; k < 8; ++k) {
        ended = ended || k >= label.size() || label[k] == '\0';
        // Bytes after the end or after the first zero are filled with 0, so labels that share
        // their first 8 bytes get one key and match together.
        key = (key << 8) | (ended ? 0u : static_cast<unsigned char>(label[k]));
    }
    return key;
}

void LabelIndex::Build(const std::vector<std::uint64_t>& keysByPosition)
{
    std::vector<std::pair<std::uint64_t, std::int32_t>> keyed(keysByPosition.size());
    for (std::size_t i = 0; i < keyed.size(); ++i)
        keyed[i] = {keysByPosition[i], static_cast<std::int32_t>(i)};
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
    const auto range = std::equal_range(keys.begin(), keys.end(), Key(key));
    Matches matches;
    if (range.first != range.second) {
        matches.first = positions.data() + (range.first - keys.begin());
        matches.last = positions.data() + (range.second - keys.begin());
    }
    return matches;
}
