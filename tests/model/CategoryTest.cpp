// Category items: colours, names, sorting and titles.

#include "model/Category.h"
#include "text/TextLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

// The colours are stored with red in the low byte. Hues take 60-degree steps, six to a row; two
// items sit half a circle apart. Each later row lowers the brightness by 0.7 divided by the row
// count. For 7 items the second row is at 0.65, and 0.65*255 rounds to 166 (0xa6). For 13 items
// the third of three rows is at 0.533, which gives 136 (0x88).
TEST(Category, ItemColours)
{
    struct Case {
        int a, n;
        std::int32_t colour;
    } cases[] = {
        {0, 1, 0x0000ff},  // red
        {0, 2, 0x0000ff},  {1, 2, 0xffff00},  // red, cyan
        {0, 7, 0x0000ff},  {1, 7, 0x00ffff}, {2, 7, 0x00ff00}, {3, 7, 0xffff00}, {4, 7, 0xff0000}, {5, 7, 0xff00ff},
        {6, 7, 0x0000a6},  // hue 0, value 1 - 0.7 / 2 = 0.65
        {12, 13, 0x000088},  // third row of three: value 1 - 0.7 / 3 * 2
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::categoryItemColour(c.a, c.n), c.colour) << c.a << " of " << c.n;
}

TEST(Category, ItemNamesAreTrimmed)
{
    // Trailing spaces, dots, underscores and № are stripped, while * stays. A name is cut to 32
    // characters.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"SYS1  ", "SYS1"},   {"A-B. ", "A-B"},  {"P*", "P*"},        {"  ", ""},
        {"Трубы№ ", "Трубы"}, {"X_1_", "X_1"},   {"0123456789012345678901234567890123456789", "01234567890123456789012345678901"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::trimItemName(c.in), c.out) << c.in;
}

TEST(Category, RomanNumerals)
{
    struct Case {
        std::int32_t v;
        // 0 reads N/A; anything outside 1..3999 gives an empty string.
        const char* s;
    } cases[] = {{0, "N/A"}, {1, "I"}, {2, "II"}, {4, "IV"}, {5, "V"}, {9, "IX"}, {14, "XIV"}, {40, "XL"},
                 {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, ""}, {-3, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(tv::romanNumeral(c.v), c.s) << c.v;
}

TEST(Category, SortingRenumbersElements)
{
    Category cat(CategoryTitle::Materials, {"B", "A", "C"}, 5);
    // Element values are 1-based item numbers, with 0 meaning none. After the sort B (1) becomes 2
    // and A (2) becomes 1, while 0 and C's 3 stay as they are.
    cat.elementValues = {0, 1, 2, 3, 2};
    std::int32_t colourOfA = cat.itemColours[1];
    cat.SortItems();
    EXPECT_EQ(cat.itemNames, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(cat.itemColours[0], colourOfA);
    EXPECT_EQ(cat.elementValues, (std::vector<std::int16_t>{0, 2, 1, 3, 1}));
}

TEST(Category, SortingKeepsTheOrderOfEqualNamesAndComparesCodePoints)
{
    // Names equal in their first 32 characters keep their file order; Cyrillic
    // sorts after Latin by code point.
    const std::string longA = std::string(32, 'L') + "A", longB = std::string(32, 'L') + "B";
    // Sorted order: A (5), B (3), the long B (2), the long A (4), Б (6), Сталь (1). Each old item
    // number maps to its new position, so 1..6 becomes 6,3,2,4,1,5.
    Category cat(CategoryTitle::Materials, {"Сталь", longB, "B", longA, "A", "Б"}, 6);
    cat.elementValues = {1, 2, 3, 4, 5, 6};
    cat.SortItems();
    EXPECT_EQ(cat.itemNames, (std::vector<std::string>{"A", "B", std::string(32, 'L'), std::string(32, 'L'), "Б", "Сталь"}));
    // Element values follow their items: the two long names were trimmed to the
    // same key and kept their order (B's item, then A's).
    EXPECT_EQ(cat.elementValues, (std::vector<std::int16_t>{6, 3, 2, 4, 1, 5}));
}

TEST(Category, ThirtyTwoThousandNamesInReverseOrderAreSorted)
{
    // 32767 is the largest int16, the type of the element values.
    const int n = 32767;
    std::vector<std::string> names;
    for (int i = n; i > 0; --i) {
        char name[16];
        std::snprintf(name, sizeof name, "N%05d", i);
        names.push_back(name);
    }
    Category cat(CategoryTitle::Materials, names, 2);
    cat.elementValues = {1, static_cast<std::int16_t>(n)};
    cat.SortItems();
    EXPECT_TRUE(std::is_sorted(cat.itemNames.begin(), cat.itemNames.end()));
    EXPECT_EQ(cat.itemNames.front(), "N00001");
    // The first item, N32767, ends up last and the last item ends up first, so the two values
    // swap.
    EXPECT_EQ(cat.elementValues, (std::vector<std::int16_t>{static_cast<std::int16_t>(n), 1}));
}

TEST(Category, TitlesFollowTheLanguage)
{
    Category systems(CategoryTitle::PipingSystems, {}, 0);
    EXPECT_EQ(systems.Title(), "Piping systems");
    tv::setRussianTexts(true);
    // UpdateTitle re-reads the current language.
    systems.UpdateTitle();
    EXPECT_EQ(systems.Title(), "Трубопроводные системы ");
    tv::setRussianTexts(false);
    systems.UpdateTitle();
    EXPECT_EQ(systems.Title(), "Piping systems");

    // The small-bore title keeps the language it was created in.
    tv::setRussianTexts(true);
    Category smallBore(CategoryTitle::SmallBorePipes, {}, 0);
    tv::setRussianTexts(false);
    smallBore.UpdateTitle();
    EXPECT_EQ(smallBore.Title(), "Трубы Малого Диаметра ");
}
