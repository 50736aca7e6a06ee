/*
 * Splits the wide command line with CommandLineToArgvW and narrows each argument after the first
 * to UTF-8 through narrowPath.
 */
#include "process/ProgramArguments.h"

#include "fileio/WideNames.h"

#include <windows.h>
#include <shellapi.h>

namespace tv {

std::vector<std::string> programArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // When the split fails, main's ANSI argv is used instead.
    if (!wide)
        return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(narrowPath(wide[i]));
    // The split's array goes back with LocalFree.
    LocalFree(wide);
    return arguments;
}

} // namespace tv
