/*
 * Maps a converter name to a Windows code page number, then converts each byte alone to UTF-16 and
 * on to UTF-8 through narrowPath.
 */
#include "process/CodePage.h"

#include "fileio/WideNames.h"

#include <cctype>
#include <cstdlib>

#include <windows.h>

namespace tv {

namespace {

// The Windows code page number of a converter's name: "CP1251" or "WINDOWS-1251"
// is 1251, "ISO-8859-n" is 28590 + n; 0 for any other.
unsigned codePageNumber(const std::string& name)
{
    std::string upper;
    for (char c : name)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto number = [&](std::size_t from) -> unsigned {
        if (from >= upper.size())
            return 0;
        char* end = nullptr;
        const unsigned long n = std::strtoul(upper.c_str() + from, &end, 10);
        // Only digits running to the end of the name, with a value from 1 to 65535, count: "CP12A"
        // stops strtoul at 'A' and "CP0" gives 0, so both yield 0.
        return end && *end == '\0' && n > 0 && n < 65536 ? static_cast<unsigned>(n) : 0;
    };
    if (upper.rfind("CP", 0) == 0)
        return number(2);
    if (upper.rfind("WINDOWS-", 0) == 0)
        return number(8);
    if (upper.rfind("ISO-8859-", 0) == 0) {
        const unsigned n = number(9);
        // "ISO-8859-5" gives 28590 + 5 = 28595; a part number outside 1 to 15 gives 0.
        return n >= 1 && n <= 15 ? 28590 + n : 0;
    }
    return 0;
}

} // namespace

bool codePageTable(const std::string& name, std::array<std::string, 256>& table)
{
    const unsigned page = codePageNumber(name);
    CPINFO info{};
    // A page whose characters can take more than one byte is refused, since a lone byte there need
    // not be a whole character.
    if (page == 0 || !GetCPInfo(page, &info) || info.MaxCharSize != 1)
        return false;
    for (int b = 0; b < 256; ++b) {
        const char in = static_cast<char>(b);
        wchar_t wide[4] = {};
        // With MB_ERR_INVALID_CHARS a byte that has no mapping makes the call return 0, and the
        // entry becomes "?".
        const int n = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, &in, 1, wide, 4);
        table[b] = n > 0 ? narrowPath(std::wstring(wide, static_cast<std::size_t>(n))) : std::string("?");
    }
    return true;
}

} // namespace tv
