#include "fileio/SaveExtension.h"

#include <algorithm>

namespace tv {

namespace {

std::string lowerAscii(std::string text)
{
    // ASCII only, whatever the locale: the extensions are ASCII, and the bytes
    // of other letters in UTF-8 stay as they are.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

std::string NameWithExtension(const std::string& chosen, const std::vector<std::string>& extensions,
                              const std::string& appended)
{
    const std::size_t slash = chosen.rfind('/');
    const std::string fileName = lowerAscii(slash == std::string::npos ? chosen : chosen.substr(slash + 1));
    for (const std::string& extension : extensions)
        if (fileName.find(lowerAscii(extension), 1) != std::string::npos)
            return chosen;
    return chosen + appended;
}

} // namespace tv
