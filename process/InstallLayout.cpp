#include "process/InstallLayout.h"

// Both are set by the build from the install destinations.
#if !defined(TARVEXV_HELPERS_FROM_PROGRAMS) || !defined(TARVEXV_DATA_FROM_PROGRAMS)
#error "the install layout is set by the build"
#endif

namespace tv {

std::vector<std::filesystem::path> HelperFolders(const std::filesystem::path& programFolder)
{
    return {programFolder, (programFolder / TARVEXV_HELPERS_FROM_PROGRAMS).lexically_normal()};
}

std::filesystem::path DataFolder(const std::filesystem::path& programFolder)
{
    return (programFolder / TARVEXV_DATA_FROM_PROGRAMS).lexically_normal();
}

} // namespace tv
