#pragma once
// The program's command-line arguments as UTF-8. On Windows main's argv is in
// the ANSI code page, which turns every character outside it (a Cyrillic file
// name on an English system) into '?': the arguments are read again from the
// wide command line there.

#include <string>
#include <vector>

namespace tv {

// The arguments after the program's name.
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace tv
