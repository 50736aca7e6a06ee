#pragma once
// The characters the display-list fonts make a glyph for.

#include <QString>

namespace tv {

// The text of one 8-bit character code in the ANSI code page; empty for the
// control codes below 32.
QString CharacterText(int code);

} // namespace tv
