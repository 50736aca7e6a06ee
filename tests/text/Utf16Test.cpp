// UTF-8 to UTF-16LE and back, as the settings file's hex values and the saved
// state's keys hold names: well-formed text goes through unchanged, and each
// damaged piece becomes U+FFFD the way the C library's converter makes it.

#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <iconv.h>
#endif

namespace {

// Narrows each value to one byte; values above 255 would wrap modulo 256.
std::vector<std::uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

} // namespace

TEST(Utf16, WellFormedAndDamagedText)
{
    struct Case {
        const char* what;
        std::string utf8;
        std::vector<std::uint8_t> utf16;
    };
    // UTF-8 in, little-endian UTF-16 bytes out, low byte first. Each damaged byte becomes one FD
    // FF pair, so a two-byte cut sequence yields two replacements.
    const std::vector<Case> cases = {
        {"ASCII", "a/b", bytes({'a', 0, '/', 0, 'b', 0})},
        {"Cyrillic", "\xD0\xAF", bytes({0x2F, 0x04})},
        {"three bytes", "\xE2\x82\xAC", bytes({0xAC, 0x20})},
        {"beyond the first plane", "\xF0\x9F\x98\x80", bytes({0x3D, 0xD8, 0x00, 0xDE})},
        {"a stray continuation byte", "a\x80", bytes({'a', 0, 0xFD, 0xFF})},
        {"a cut sequence", "\xE2\x82", bytes({0xFD, 0xFF, 0xFD, 0xFF})},
        {"a cut sequence before ASCII", "\xE2\x82" "A", bytes({0xFD, 0xFF, 0xFD, 0xFF, 'A', 0})},
        {"an overlong slash", "\xC0\xAF", bytes({0xFD, 0xFF, 0xFD, 0xFF})},
        {"an overlong three-byte form", "\xE0\x80\xAF", bytes({0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF})},
        {"an encoded surrogate", "\xED\xA0\x80", bytes({0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF})},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", bytes({0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tv::utf8ToUtf16le(c.utf8), c.utf16) << c.what;

    struct Back {
        const char* what;
        std::vector<std::uint8_t> utf16;
        std::string utf8;
    };
    // The reverse direction: unpaired surrogates and an odd trailing byte each become one
    // replacement, and NUL passes through inside the text.
    const std::vector<Back> back = {
        {"a pair", bytes({0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"},
        {"a lone low surrogate", bytes({0x00, 0xDE, 'a', 0}), "\xEF\xBF\xBD" "a"},
        {"a high surrogate before a letter", bytes({0x3D, 0xD8, 'a', 0}), "\xEF\xBF\xBD" "a"},
        {"a high surrogate at the end", bytes({'a', 0, 0x3D, 0xD8}), "a\xEF\xBF\xBD"},
        {"an odd last byte", bytes({'a', 0, 'b'}), "a\xEF\xBF\xBD"},
        {"NUL inside", bytes({'a', 0, 0, 0, 'b', 0}), std::string("a\0b", 3)},
    };
    for (const Back& c : back)
        EXPECT_EQ(tv::utf16leToUtf8(c.utf16.data(), c.utf16.size()), c.utf8) << c.what;
}

#ifndef _WIN32
namespace {

// The C library's converter, with the replacement each damaged piece gets.
std::string throughIconv(const char* to, const char* from, const std::string& in, const std::string& replacement,
                         std::size_t skip)
{
    // Converts until the input is used up. E2BIG only means the 256-byte buffer filled, so the
    // loop continues with an empty one. Any other error appends the replacement and skips `skip`
    // bytes, or fewer if fewer are left; for example, skip 2 on one trailing byte advances by 1.
    iconv_t cd = iconv_open(to, from);
    std::string out;
    char* p = const_cast<char*>(in.data());
    std::size_t left = in.size();
    while (left > 0) {
        char buffer[256];
        char* o = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t r = iconv(cd, &p, &left, &o, &room);
        out.append(buffer, static_cast<std::size_t>(o - buffer));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += replacement;
            const std::size_t step = left < skip ? left : skip;
            p += step;
            left -= step;
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

TEST(Utf16, AgreesWithTheCLibraryOnRandomBytes)
{
    // A fixed seed makes every run draw the same 3000 inputs.
    std::mt19937 random(11);
    // Bytes drawn mostly from the ranges where sequences start and continue.
    const std::vector<int> pool = {0x41, 0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xDF,
                                   0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0xD8, 0xDC, 0xDB, 0xDF};
    for (int round = 0; round < 3000; ++round) {
        // Inputs are 0 to 11 bytes long, so empty input and odd lengths are both covered.
        std::string in(random() % 12, '\0');
        for (char& c : in)
            c = static_cast<char>(pool[random() % pool.size()]);
        const std::vector<std::uint8_t> wide = tv::utf8ToUtf16le(in);
        EXPECT_EQ(std::string(wide.begin(), wide.end()),
                  throughIconv("UTF-16LE", "UTF-8", in, std::string("\xFD\xFF", 2), 1))
            << "UTF-8 round " << round;
        // The same bytes are read as UTF-16LE; odd lengths exercise the trailing byte, and the
        // step of 2 matches one code unit.
        const std::vector<std::uint8_t> raw(in.begin(), in.end());
        EXPECT_EQ(tv::utf16leToUtf8(raw.data(), raw.size()), throughIconv("UTF-8", "UTF-16LE", in, "\xEF\xBF\xBD", 2))
            << "UTF-16 round " << round;
    }
}
#endif
