/*
 * Returns the text of one 8-bit code: empty below 32, the ASCII character below 128, and otherwise
 * the byte converted from the ANSI code page.
 */
#include "render/fonts/CharacterText.h"

#include "resultsfile/TextCodec.h"

#include <string>
#include <string_view>

namespace tv {

QString CharacterText(int code)
{
    if (code < 32)
        return QString();
    if (code < 128)
        return QString(QChar(code));
    const char byte = static_cast<char>(code);
    return QString::fromStdString(ansiToUtf8(std::string_view(&byte, 1)));
}

} // namespace tv
