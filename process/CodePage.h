#pragma once
// The system's knowledge of 8-bit code pages, named as the C library's
// converter names them ("CP1251", "CP1252", "ISO-8859-1", ...).

#include <array>
#include <string>

namespace tv {

// The UTF-8 of each of the 256 byte values in the code page `name`, "?" for a
// byte the code page leaves undefined. False when the system does not know the name.
bool codePageTable(const std::string& name, std::array<std::string, 256>& table);

} // namespace tv
