#pragma once
// A category classifies every element: its items have names and colours, and
// every element position holds the 1-based number of its item (0 for none).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Which fixed title a category carries; the language switch renames these.
enum class CategoryTitle {
    PipingSystems,
    LoadGroup,
    Sections,
    Materials,
    SeismicGroups,
    OutsideDiameter,
    SmallBorePipes,
    SeismicCategory,
};

class Category {
public:
    Category(CategoryTitle kind, std::vector<std::string> itemNames, std::int32_t elementCount);

    CategoryTitle Kind() const { return kind; }
    // The title in the current text language.
    const std::string& Title() const { return title; }
    // Re-reads the title in the current text language; the small-bore and
    // seismic-category titles keep the language they were created in.
    void UpdateTitle();

    int ItemCount() const { return static_cast<int>(itemNames.size()); }
    // Sorts the items by name, moving colours and working values with them and
    // renumbering the element values.
    void SortItems();

    std::vector<std::string> itemNames;     // UTF-8, at most 32 characters each
    std::vector<std::int32_t> itemColours;  // 0x00BBGGRR
    // Per item: shown (show/hide), painted, and the painted flag's working copy
    // (painting); each 0 or 1.
    std::vector<std::int32_t> work1, work2, work3;
    std::vector<std::int16_t> elementValues;
    // Per item of the sections category: half the outside diameter, none for a
    // beam section; empty in the other categories.
    std::vector<std::optional<std::int32_t>> halfDiameters;
    // Item colours chosen for the next painting only (item index -> 0x00BBGGRR);
    // painting uses and then clears them.
    std::map<int, std::int32_t> colourOverrides;

private:
    CategoryTitle kind;
    std::string title;
};

using CategoryPtr = std::shared_ptr<Category>;

namespace tv {

// The colour of item a of n: HSV with saturation 1, as 0x00BBGGRR.
std::int32_t categoryItemColour(int a, int n);
// HSV (hue in radians, saturation, value) to 0x00BBGGRR.
std::int32_t hsvColour(double hue, double saturation, double value);
// Keeps at most 32 characters and removes trailing characters that are neither
// letters, digits nor '*'.
std::string trimItemName(const std::string& utf8);
// 1..3999 in Roman numerals, 0 as "N/A", anything else empty.
std::string romanNumeral(std::int32_t value);

} // namespace tv
