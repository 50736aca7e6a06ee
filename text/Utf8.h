#pragma once
// Texts are kept in UTF-8. The stored settings measure saved texts in
// characters (code points), so that a text can be cut into pieces of a given
// length without splitting a character; and the registry's hex(1) strings are
// UTF-16LE.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// Number of characters in the UTF-8 text. A byte that starts no valid sequence
// counts as one character.
std::size_t characterCount(std::string_view utf8);

// Cuts the text into pieces of `count` characters each (the last one shorter).
// An empty text gives no pieces.
std::vector<std::string> splitCharacters(std::string_view utf8, std::size_t count);

// Conversions between UTF-8 and UTF-16 little-endian; invalid input becomes U+FFFD.
std::vector<std::uint8_t> utf8ToUtf16le(std::string_view utf8);
std::string utf16leToUtf8(const std::uint8_t* data, std::size_t size);

} // namespace tv
