#pragma once
// The text form of the settings tree: the registry export format, version 5.00.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\BRL\TarvexV]
//   "DrawType"="OpenGL"
//   "RotateAngle"=dword:00000005
//   "Labels shift"=hex:00,00,00,00,00,00,00,00,00,00,00,00
//
// Strings escape '\' and '"' with a backslash. A string of several lines (a
// saved view) is written as its lines, each quoted, after "lines:", one line
// of the file each, separated by a comma and a backslash at the end of the
// line: "Data"=lines:"first", then "second", ... on the indented lines after.
// This costs about a byte a character. A string holding any other control
// character is written in its hex(1) form (UTF-16LE with a closing NUL), which
// older files use for every string with line breaks and is read as well. Long
// hex data continues on indented lines after a trailing backslash too.

#include "settings/RegTree.h"

#include <string>
#include <string_view>

namespace tv {

extern const char* const kRegFileHeader;

// Adds what the text holds to the tree (the text is UTF-8, or UTF-16LE with a
// byte-order mark as the platform's own export writes it). Key lines "[-path]"
// delete a tree and values "=-" delete a value. Whatever cannot be read (a
// damaged or cut line, an unknown form) is skipped; the rest is kept.
void parseRegText(std::string_view text, RegTree& tree);

// The whole tree as text. Keys without values are left out when a subkey names
// them anyway.
std::string formatRegText(const RegTree& tree);

} // namespace tv
