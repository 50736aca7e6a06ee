#include "model/info/InfoFormat.h"

#include <charconv>
#include <cmath>

namespace tv::info {

namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the first `n` characters of the text.
std::size_t PrefixBytes(std::string_view utf8, int n)
{
    std::size_t at = 0;
    for (int k = 0; k < n && at < utf8.size(); ++k) {
        ++at;
        while (at < utf8.size() && Continuation(static_cast<unsigned char>(utf8[at])))
            ++at;
    }
    return at;
}

} // namespace

std::string Fixed(double value, int width, int precision)
{
    char buf[400];
    std::string digits;
    if (std::isnan(value)) {
        digits = std::signbit(value) ? "-nan" : "nan";
    } else {
        const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
        // Only a value beyond the buffer (above about 1e390) fails; there is none in a float.
        digits = r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("overflow");
    }
    return PadLeft(digits, width);
}

int CharCount(std::string_view utf8)
{
    int n = 0;
    for (char c : utf8)
        if (!Continuation(static_cast<unsigned char>(c)))
            ++n;
    return n;
}

std::string PadLeft(std::string_view utf8, int width)
{
    const int n = CharCount(utf8);
    std::string out = Repeat(' ', width - n);
    out.append(utf8);
    return out;
}

std::string PadCut(std::string_view utf8, int width)
{
    return PadLeft(utf8.substr(0, PrefixBytes(utf8, width)), width);
}

} // namespace tv::info
