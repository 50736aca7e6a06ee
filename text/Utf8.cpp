#include "text/Utf8.h"

#include <utility>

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

// The code point of the well-formed UTF-8 sequence at `pos` and its length;
// length 0 when the bytes there form none (a stray or cut sequence, an
// overlong form, a surrogate, beyond U+10FFFF).
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view s, std::size_t pos)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[pos + k]); };
    const unsigned char b = byte(0);
    if (b < 0x80)
        return {b, 1};
    std::size_t n = sequenceLength(b);
    if (n == 1 || pos + n > s.size())
        return {0, 0};
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (b == 0xE0)
        low = 0xA0;
    else if (b == 0xED)
        high = 0x9F;
    else if (b == 0xF0)
        low = 0x90;
    else if (b == 0xF4)
        high = 0x8F;
    if (byte(1) < low || byte(1) > high)
        return {0, 0};
    char32_t c = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (byte(k) & 0x3F);
    }
    return {c, n};
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16le(std::vector<std::uint8_t>& out, char32_t unit)
{
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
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
    // Each byte that starts no well-formed sequence becomes U+FFFD.
    std::vector<std::uint8_t> out;
    out.reserve(utf8.size() * 2);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto [c, length] = decodeUtf8(utf8, pos);
        if (length == 0) {
            appendUtf16le(out, 0xFFFD);
            ++pos;
            continue;
        }
        if (c >= 0x10000) {
            appendUtf16le(out, 0xD800 + ((c - 0x10000) >> 10));
            appendUtf16le(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            appendUtf16le(out, c);
        }
        pos += length;
    }
    return out;
}

std::string utf16leToUtf8(const std::uint8_t* data, std::size_t size)
{
    // An unpaired surrogate, or an odd last byte, becomes U+FFFD.
    std::string out;
    out.reserve(size);
    const auto unit = [&](std::size_t k) { return static_cast<char32_t>(data[k] | data[k + 1] << 8); };
    for (std::size_t pos = 0; pos < size;) {
        if (size - pos < 2) {
            appendUtf8(out, 0xFFFD);
            break;
        }
        const char32_t u = unit(pos);
        if (u >= 0xD800 && u <= 0xDBFF && size - pos >= 4 && unit(pos + 2) >= 0xDC00 && unit(pos + 2) <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(pos + 2) - 0xDC00));
            pos += 4;
        } else {
            appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
            pos += 2;
        }
    }
    return out;
}

} // namespace tv
