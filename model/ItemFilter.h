#pragma once
// What the show/hide and painting dialogs list: the name filter with its
// wildcards, the diameter range of the sections category and the rule that
// splits a category's items into the hidden (left) and visible (right) lists.

#include "model/Category.h"

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace tv {

// The category whose items carry a diameter range.
constexpr int kDiameterCategory = 2;

// A filter text turned into a whole-name pattern: "*" is any run of characters,
// "?" any one character, everything else stands for itself; case-sensitive.
class NamePattern {
public:
    explicit NamePattern(const std::string& filter = {});
    // The regular expression the filter becomes; empty for a filter that
    // passes everything (empty or "*" alone).
    static std::string RegexText(const std::string& filter);
    bool Matches(const std::string& name) const;
    bool PassesAll() const { return passAll; }

private:
    bool passAll = true;
    std::regex pattern;
};

// The "From"/"To" diameters of the sections category, compared with twice an
// item's half-diameter.
struct DiameterRange {
    std::int64_t from = 0;
    std::int64_t to = 0;

    // Both texts read as base-10 integers (empty or unreadable = 0); a To of 0
    // with a positive From becomes the largest 32-bit integer.
    static DiameterRange Parse(const std::string& fromText, const std::string& toText);
    bool Active() const { return from != to || to != 0; }
    // Whether item `item` of `category` passes: always when the range is off or
    // the category carries no half-diameters; an item without one fails an
    // active range.
    bool Passes(const Category& category, int item) const;
};

// Which per-item flag a list shows on the right: shown (show/hide) or painted.
enum class ItemFlag { Shown, Painted };

bool itemFlag(const Category& category, ItemFlag flag, int item);
// The painted flag and its working copy change together.
void setItemFlag(Category& category, ItemFlag flag, int item, bool on);

struct ItemLists {
    std::vector<int> left;   // items whose flag is clear and that pass the filters
    std::vector<int> right;  // items whose flag is set, unfiltered
};

// Splits the items of `category`, in category order. `range` applies only when
// not null; `applicable`, when not null, leaves out every item it marks false.
ItemLists fillItemLists(const Category& category, ItemFlag flag, const NamePattern& pattern,
                        const DiameterRange* range, const std::vector<bool>* applicable = nullptr);

} // namespace tv
