#pragma once
// Windows only: the program's UTF-8 names as the UTF-16 the system calls take,
// and the system's error codes as English text.

#ifdef _WIN32

#include <string>

namespace tv {

std::wstring widePath(const std::string& utf8);
std::string narrowPath(const std::wstring& utf16);
// The text of a GetLastError code, in English when the system has it.
std::string systemErrorText(unsigned long code);

} // namespace tv

#endif
