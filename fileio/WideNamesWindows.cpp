/*
 * Converts between the program's UTF-8 and the UTF-16 that Windows calls take, and turns
 * GetLastError codes into text. Both conversions call the system twice: once to measure the
 * result, then to fill a buffer of exactly that size. Input that cannot be measured yields an
 * empty string rather than a partial one.
 */
#include "fileio/WideNames.h"

#include <windows.h>

namespace tv {

std::wstring widePath(const std::string& utf8)
{
    // An empty input returns early, because a zero-length conversion call reports failure.
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string narrowPath(const std::wstring& utf16)
{
    if (utf16.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string narrow(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), narrow.data(), n, nullptr,
                            nullptr);
    return narrow;
}

std::string systemErrorText(unsigned long code)
{
    wchar_t* text = nullptr;
    const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    // US English is tried first; when the system has no English text, language 0 lets the system
    // choose.
    DWORD n = FormatMessageW(flags, nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                             reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (n == 0)
        n = FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message;
    if (n > 0 && text) {
        std::wstring wide(text, n);
        // Trailing line breaks and a final period are cut, so the text fits inside a sentence.
        while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.'))
            wide.pop_back();
        message = narrowPath(wide);
    }
    if (text)
        LocalFree(text);
    // A code with no text still gives a message, for example "system error 2".
    return message.empty() ? "system error " + std::to_string(code) : message;
}

} // namespace tv
