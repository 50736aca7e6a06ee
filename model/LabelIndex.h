#pragma once
// The elements' node labels in order for look-up: the element positions
// sorted by label, then by position, beside their labels' keys. A sort is much
// cheaper than a hash map of one list per label on a large plant.

#include <cstdint>
#include <string_view>
#include <vector>

class LabelIndex {
public:
    // Every element with one label, in element order; empty (false) when none.
    struct Matches {
        const std::int32_t* first = nullptr;
        const std::int32_t* last = nullptr;
        const std::int32_t* begin() const { return first; }
        const std::int32_t* end() const { return last; }
        std::int32_t front() const { return *first; }
        std::size_t size() const { return static_cast<std::size_t>(last - first); }
        explicit operator bool() const { return first != last; }
    };

    // A label's key: its first eight bytes, up to a zero byte, as a number
    // that orders as the text does.
    static std::uint64_t Key(std::string_view label);
    // From the key of each element's label, in element order.
    void Build(const std::vector<std::uint64_t>& keysByPosition);
    void Clear();
    // The elements whose label is the first eight characters of `label`.
    Matches Find(std::string_view label) const;

private:
    std::vector<std::int32_t> positions;
    std::vector<std::uint64_t> keys;
};
