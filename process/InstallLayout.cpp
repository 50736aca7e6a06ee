#include "process/InstallLayout.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

// Both are set by the build from the install destinations.
#if !defined(TARVEXV_HELPERS_FROM_PROGRAMS) || !defined(TARVEXV_DATA_FROM_PROGRAMS)
#error "the install layout is set by the build"
#endif

namespace tv {

std::string OwnExecutable(std::string& error)
{
    std::string self(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= self.size() || self[0] != '/') {
        error = n < 0 ? std::strerror(errno) : "not an absolute path";
        return {};
    }
    self.resize(static_cast<std::size_t>(n));
    return self;
}

std::vector<std::filesystem::path> HelperFolders(const std::filesystem::path& programFolder)
{
    return {programFolder, (programFolder / TARVEXV_HELPERS_FROM_PROGRAMS).lexically_normal()};
}

std::filesystem::path DataFolder(const std::filesystem::path& programFolder)
{
    return (programFolder / TARVEXV_DATA_FROM_PROGRAMS).lexically_normal();
}

} // namespace tv
