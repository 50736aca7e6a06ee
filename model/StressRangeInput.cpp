/*
 * Parses and formats the From and To text fields of a stress range. number() trims spaces and
 * tabs, drops one leading plus, and accepts the text only when std::from_chars reads the whole of
 * it as a finite value. The other functions build on it, and an unset bound is carried as -1.
 */
#include "model/StressRangeInput.h"

#include <charconv>
#include <cmath>

namespace tv {

namespace {

std::string_view trimmed(std::string_view t)
{
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = t.find_last_not_of(" \t");
    return t.substr(first, last - first + 1);
}

// The whole text as a number, or none.
std::optional<double> number(std::string_view text)
{
    std::string_view t = trimmed(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty())
        return std::nullopt;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

// Text made only of spaces or tabs counts as empty and is accepted.
bool IsFloatField(std::string_view text) { return trimmed(text).empty() || number(text).has_value(); }

float RangeFieldValue(std::string_view text)
{
    const auto v = number(text);
    // Zero and negative numbers both map to -1, so a typed 0 behaves like an empty field.
    if (!v || !(*v > 0.0))
        return -1.0f;
    return static_cast<float>(*v);
}

std::optional<StressRange> RangeFromFields(std::string_view from, std::string_view to)
{
    const float a = RangeFieldValue(from);
    const float b = RangeFieldValue(to);
    // Example: From 2 with To empty gives {2, -1}; From 5 with To 3 gives none; both empty gives
    // none.
    if ((a > 0.0f && b <= 0.0f) || (a <= 0.0f && b > 0.0f) || (a > 0.0f && b > 0.0f && a < b))
        return StressRange{a, b};
    return std::nullopt;
}

std::string RangeFieldText(float value)
{
    if (!(value >= 0.0f) || !std::isfinite(value))
        return std::string();
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                         std::chars_format::fixed, 6);
    if (ec != std::errc())
        return std::string();
    std::string text(buffer, end);
    // Example: 1.5 is written as 1.500000 and trimmed to 1.5; 3 becomes 3.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace tv
