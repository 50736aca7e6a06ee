/*
 * Builds a category's items from trimmed names, with one colour and three zeroed working values
 * per item and one zero item number per element. SortItems reorders every per-item vector by the
 * item names' first 32 decoded characters, then renumbers the element values so each element still
 * points at its own item. The helpers convert UTF-8 to code points and back, turn HSV into
 * 0x00BBGGRR colours, trim item names and write Roman numerals.
 */
#include "model/Category.h"

#include "text/TextLanguage.h"

#include <algorithm>
#include <numeric>
#include <cmath>

namespace {

// A category's kind value indexes this table, so the rows must stay in the order of the
// CategoryTitle enumerators.
const tv::BiText kTitles[] = {
    {"Piping systems", "Трубопроводные системы "},
    {"Load group", "Нагрузочные группы "},
    {"Sections", "Сечения "},
    {"Materials", "Материалы "},
    {"Seismic Support's Groups", "Сейсмические группы опор "},
    {"Outside Diameter", "Внешний диаметр "},
    {"Small bore pipes", "Трубы Малого Диаметра "},
    {"Seismic Category", "Сейсмическая категория"},
};

std::u32string decodeUtf8(const std::string& s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // Sequence length comes from the lead byte; a byte that starts no valid sequence is kept
        // as one character with its own value. For example 0xD0 0x9F gives len 2 and cp = (0x10 <<
        // 6) | 0x1F = 0x41F. A sequence cut short by the string's end keeps the bits read so far.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
        for (int k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Writes 1 to 4 bytes, chosen by the code point's range.
std::string encodeUtf8(const std::u32string& s)
{
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xc0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xe0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xf0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

// Letters of the scripts item names are written in, and digits.
bool isLetterOrDigit(char32_t c)
{
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    // Latin-1 supplement and Latin Extended-A/B, except the multiplication and division signs.
    if (c >= 0xc0 && c <= 0x24f)
        return c != 0xd7 && c != 0xf7;
    // Greek, Cyrillic and Cyrillic supplement.
    return (c >= 0x370 && c <= 0x3ff) || (c >= 0x400 && c <= 0x52f);
}

} // namespace

Category::Category(CategoryTitle k, std::vector<std::string> names, std::int32_t elementCount)
    : kind(k)
{
    for (auto& n : names)
        itemNames.push_back(tv::trimItemName(n));
    // Colours depend on the total item count, so they are assigned only after all names are in.
    int n = ItemCount();
    for (int a = 0; a < n; ++a)
        itemColours.push_back(tv::categoryItemColour(a, n));
    work1.assign(static_cast<std::size_t>(n), 0);
    work2.assign(static_cast<std::size_t>(n), 0);
    work3.assign(static_cast<std::size_t>(n), 0);
    // A negative element count gives no element values.
    elementValues.assign(static_cast<std::size_t>(elementCount > 0 ? elementCount : 0), 0);
    title = kTitles[static_cast<int>(kind)].str();
}

void Category::UpdateTitle()
{
    // These two keep the title of the language they were created in.
    if (kind != CategoryTitle::SmallBorePipes && kind != CategoryTitle::SeismicCategory)
        title = kTitles[static_cast<int>(kind)].str();
}

void Category::SortItems()
{
    const int n = ItemCount();
    // The first 32 characters of each name, decoded once; equal keys keep their order.
    std::vector<std::u32string> keys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keys[static_cast<std::size_t>(i)] = decodeUtf8(itemNames[static_cast<std::size_t>(i)]).substr(0, 32);
    // order[new item] = old item, both 0-based.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)]; });

    auto permute = [&](auto& values) {
        // A vector whose length differs from the item count, such as halfDiameters outside the
        // sections category, is left as it is.
        if (values.size() != static_cast<std::size_t>(n))
            return;
        std::remove_reference_t<decltype(values)> sorted;
        sorted.reserve(values.size());
        for (int old : order)
            sorted.push_back(std::move(values[static_cast<std::size_t>(old)]));
        values = std::move(sorted);
    };
    permute(itemNames);
    permute(itemColours);
    permute(work1);
    permute(work2);
    permute(work3);
    permute(halfDiameters);

    // Maps an old 1-based item number to its new one, and index 0 stays 0. With names b, a the
    // order is {1, 0}, so renumber[2] = 1 and renumber[1] = 2, and an element of item 1 (b)
    // becomes item 2. Values outside 1..n are left unchanged.
    std::vector<std::int16_t> renumber(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 0; i < n; ++i)
        renumber[static_cast<std::size_t>(order[static_cast<std::size_t>(i)]) + 1] = static_cast<std::int16_t>(i + 1);
    for (auto& v : elementValues)
        if (v > 0 && v <= n)
            v = renumber[static_cast<std::size_t>(v)];
}

namespace tv {

std::int32_t hsvColour(double hue, double s, double v)
{
    // The hue in radians becomes a sector position in [0, 6), one sector per 60 degrees; negative
    // hues wrap round.
    double h = std::fmod(hue / (M_PI / 3.0), 6.0);
    if (h < 0)
        h += 6.0;
    int sector = static_cast<int>(h);
    double f = h - sector;
    double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r, g, b;
    switch (sector) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    // Each channel is clamped to [0, 1] and scaled to 0..255, with red in the low byte.
    auto byte = [](double x) { return static_cast<std::int32_t>(std::lround(std::clamp(x, 0.0, 1.0) * 255.0)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

std::int32_t categoryItemColour(int a, int n)
{
    // Up to six items are spread evenly round the hue circle. For n = 3 and a = 1 the hue is 2π/3,
    // so sector 2 with f = 0 gives pure green, 0x00FF00.
    if (n <= 6)
        return hsvColour(a * 2.0 * M_PI / n, 1.0, 1.0);
    int rows = n / 6 + (n % 6 != 0 ? 1 : 0);
    // Beyond six items, hues repeat every six at 60 degree steps, each further row darker. For n =
    // 8 there are 2 rows, and a = 7 gets hue 60 degrees with value 1 - 0.35 = 0.65.
    return hsvColour((a % 6) * 1.0471976, 1.0, 1.0 - 0.7 / rows * (a / 6));
}

std::string trimItemName(const std::string& utf8)
{
    std::u32string name = decodeUtf8(utf8).substr(0, 32);
    // Trailing spaces and punctuation go, so "Steel 20 -" becomes "Steel 20".
    while (!name.empty() && !isLetterOrDigit(name.back()) && name.back() != U'*')
        name.pop_back();
    return encodeUtf8(name);
}

std::string romanNumeral(std::int32_t value)
{
    if (value == 0)
        return "N/A";
    if (value < 1 || value > 3999)
        return {};
    static const struct {
        int v;
        const char* s;
    } kDigits[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                   {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string out;
    // Takes away the largest value that fits, as often as it fits; 1994 gives M, CM, XC, IV.
    for (const auto& d : kDigits)
        while (value >= d.v) {
            out += d.s;
            value -= d.v;
        }
    return out;
}

} // namespace tv
