#pragma once
// Formatting pieces of the information texts. Numbers never depend on the C
// locale (a Russian locale must not turn the decimal point into a comma), and
// text fields are padded and cut by characters, not bytes, so that UTF-8 names
// line up like the 8-bit ones do.

#include <string>
#include <string_view>

namespace tv::info {

// The line break of the information texts.
inline constexpr std::string_view kBreak = "\r\n";

// "%<width>.<precision>f": right-aligned fixed notation.
std::string Fixed(double value, int width, int precision);
// "%<width>s": right-aligned, never cut.
std::string PadLeft(std::string_view utf8, int width);
// "%<width>.<width>s": right-aligned and cut to `width` characters.
std::string PadCut(std::string_view utf8, int width);
// Number of characters (code points) of UTF-8 text.
int CharCount(std::string_view utf8);
// `n` copies of `c`.
inline std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), c); }

} // namespace tv::info
