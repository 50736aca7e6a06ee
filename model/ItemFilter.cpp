/*
 * Decides which items of a category the show/hide and painting lists offer. Filter text becomes an
 * anchored regular expression, and the diameter texts become an integer range. The per-item flags
 * live in the category's work vectors: work1 for shown, and work2 with its copy work3 for painted.
 * fillItemLists tests the flag first, so flagged items bypass both filters.
 */
#include "model/ItemFilter.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace tv {

std::string NamePattern::RegexText(const std::string& filter)
{
    // Empty text means no regular expression, which the constructor reads as pass-all.
    if (filter.empty() || filter == "*")
        return {};
    // The anchors make the pattern match the whole name: "A?*.1" becomes ^A..*\.1$.
    std::string re = "^";
    for (char c : filter) {
        switch (c) {
        case '*': re += ".*"; break;
        case '?': re += "."; break;
        case '\\': case '$': case '^': case '(': case ')': case '[': case ']':
        case '{': case '}': case '+': case '|': case '.':
            re += '\\';
            re += c;
            break;
        default: re += c;
        }
    }
    re += '$';
    return re;
}

NamePattern::NamePattern(const std::string& filter)
{
    const std::string text = RegexText(filter);
    if (text.empty())
        return;
    passAll = false;
    // Every special character is escaped above, so the pattern always compiles.
    pattern = std::regex(text, std::regex::ECMAScript);
}

bool NamePattern::Matches(const std::string& name) const
{
    // A pass-all filter never runs its default-constructed regex.
    return passAll || std::regex_match(name, pattern);
}

namespace {

// strtol's reading: leading blanks, a sign and digits; anything else ends it.
std::int64_t readInteger(const std::string& text)
{
    errno = 0;
    // strtoll reads "12ab" as 12, and empty or non-numeric text as 0.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    return v;
}

} // namespace

DiameterRange DiameterRange::Parse(const std::string& fromText, const std::string& toText)
{
    DiameterRange r;
    r.from = readInteger(fromText);
    r.to = readInteger(toText);
    // A From given alone, such as 50 with To empty, means 50 and above.
    if (r.to == 0 && r.from > 0)
        r.to = std::numeric_limits<std::int32_t>::max();
    return r;
}

bool DiameterRange::Passes(const Category& category, int item) const
{
    if (!Active() || category.halfDiameters.empty())
        return true;
    // An item past the stored half-diameters fails an active range.
    if (item < 0 || static_cast<std::size_t>(item) >= category.halfDiameters.size())
        return false;
    const auto& half = category.halfDiameters[static_cast<std::size_t>(item)];
    if (!half)
        return false;
    // The doubling is done in 64 bits so a large half-diameter cannot overflow, and both bounds
    // are inclusive.
    const std::int64_t d = 2 * static_cast<std::int64_t>(*half);
    return from <= d && d <= to;
}

namespace {

const std::vector<std::int32_t>& flagVector(const Category& c, ItemFlag flag)
{
    return flag == ItemFlag::Shown ? c.work1 : c.work2;
}

} // namespace

bool itemFlag(const Category& category, ItemFlag flag, int item)
{
    const auto& v = flagVector(category, flag);
    // Indices outside the flag vector read as clear.
    return item >= 0 && static_cast<std::size_t>(item) < v.size() && v[static_cast<std::size_t>(item)] != 0;
}

void setItemFlag(Category& category, ItemFlag flag, int item, bool on)
{
    // Out-of-range items change nothing, including the -1 of a name lookup that found nothing.
    if (item < 0 || item >= category.ItemCount())
        return;
    const auto k = static_cast<std::size_t>(item);
    if (flag == ItemFlag::Shown) {
        if (k < category.work1.size())
            category.work1[k] = on ? 1 : 0;
        return;
    }
    if (k < category.work2.size())
        category.work2[k] = on ? 1 : 0;
    if (k < category.work3.size())
        category.work3[k] = on ? 1 : 0;
}

ItemLists fillItemLists(const Category& category, ItemFlag flag, const NamePattern& pattern,
                        const DiameterRange* range, const std::vector<bool>* applicable)
{
    ItemLists lists;
    for (int i = 0; i < category.ItemCount(); ++i) {
        // An applicable vector shorter than the category leaves out every item past its end.
        if (applicable && (static_cast<std::size_t>(i) >= applicable->size() || !(*applicable)[static_cast<std::size_t>(i)]))
            continue;
        if (itemFlag(category, flag, i))
            lists.right.push_back(i);
        else if (pattern.Matches(category.itemNames[static_cast<std::size_t>(i)]) &&
                 (!range || range->Passes(category, i)))
            lists.left.push_back(i);
    }
    return lists;
}

} // namespace tv
