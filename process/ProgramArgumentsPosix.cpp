/*
 * Copies each argument after argv[0] as it stands; argc of 1 or less gives an empty list.
 */
#include "process/ProgramArguments.h"

namespace tv {

std::vector<std::string> programArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

} // namespace tv
