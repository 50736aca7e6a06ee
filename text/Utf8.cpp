#include "text/Utf8.h"

#include <iconv.h>

#include <cerrno>

namespace tv {
namespace {

// Length of the sequence a lead byte starts, 1 for a byte that starts none.
std::size_t sequenceLength(unsigned char b)
{
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    return 1;
}

// The length of the character at `pos`: its sequence when the continuation bytes
// are there, otherwise the single byte.
std::size_t charLength(std::string_view s, std::size_t pos)
{
    std::size_t n = sequenceLength(static_cast<unsigned char>(s[pos]));
    if (pos + n > s.size())
        return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80)
            return 1;
    return n;
}

// Converts with iconv; an invalid or cut sequence becomes `replacement` and
// conversion goes on after `skip` input bytes.
std::string convert(const char* to, const char* from, const char* data, std::size_t size,
                    const std::string& replacement, std::size_t skip)
{
    std::string out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    char* in = const_cast<char*>(data);
    std::size_t inLeft = size;
    char buffer[4096];
    while (inLeft > 0) {
        char* o = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
        out.append(buffer, static_cast<std::size_t>(o - buffer));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += replacement;
            std::size_t step = inLeft < skip ? inLeft : skip;
            in += step;
            inLeft -= step;
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); pos += charLength(utf8, pos))
        ++count;
    return count;
}

std::vector<std::string> splitCharacters(std::string_view utf8, std::size_t count)
{
    std::vector<std::string> pieces;
    if (count == 0)
        count = 1;
    std::size_t start = 0, pos = 0, n = 0;
    while (pos < utf8.size()) {
        if (n == count) {
            pieces.emplace_back(utf8.substr(start, pos - start));
            start = pos;
            n = 0;
        }
        pos += charLength(utf8, pos);
        ++n;
    }
    if (pos > start)
        pieces.emplace_back(utf8.substr(start));
    return pieces;
}

std::vector<std::uint8_t> utf8ToUtf16le(std::string_view utf8)
{
    std::string bytes = convert("UTF-16LE", "UTF-8", utf8.data(), utf8.size(), std::string("\xFD\xFF", 2), 1);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::string utf16leToUtf8(const std::uint8_t* data, std::size_t size)
{
    return convert("UTF-8", "UTF-16LE", reinterpret_cast<const char*>(data), size, "\xEF\xBF\xBD", 2);
}

} // namespace tv
