#pragma once
// Texts in a results file are 8-bit characters in the writer's ANSI code page
// (Windows-1251 unless changed). This converts them to UTF-8 through a table that
// is built once per code page from what the system knows of it.

#include <string>
#include <string_view>

namespace tv {

// Sets the 8-bit code page used from now on, by its converter name ("CP1251",
// "CP1252", ...). Returns false and keeps the current one when the system does not know it.
bool setAnsiCodePage(const std::string& name);
const std::string& ansiCodePage();

// Converts 8-bit text to UTF-8; the text ends at its first NUL, if any.
std::string ansiToUtf8(std::string_view text);
// Converts UTF-8 to the 8-bit code page; characters it cannot hold become '?'.
std::string utf8ToAnsi(std::string_view text);

// The text of a fixed-width field: up to `width` bytes, ending at the first NUL.
inline std::string_view fixedText(const char* p, std::size_t width)
{
    std::size_t n = 0;
    while (n < width && p[n] != '\0')
        ++n;
    return std::string_view(p, n);
}

} // namespace tv
