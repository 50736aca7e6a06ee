#pragma once
// A text of the text language with its placeholders filled in.

#include "text/TextLanguage.h"

#include <string>

namespace tv {

// The text in the current language with %1 (and %2) replaced; %2 first, so
// that a %2 inside the first value is kept as it stands.
inline std::string fillText(const BiText& text, const std::string& first, const std::string& second = std::string())
{
    std::string out = text.str();
    const std::size_t at2 = out.find("%2");
    if (at2 != std::string::npos)
        out.replace(at2, 2, second);
    const std::size_t at1 = out.find("%1");
    if (at1 != std::string::npos)
        out.replace(at1, 2, first);
    return out;
}

} // namespace tv
