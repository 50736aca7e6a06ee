/*
 * Reads the running program's path from the /proc/self/exe symbolic link into a 4096-byte buffer.
 */
#include "process/InstallLayout.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace tv {

std::string OwnExecutable(std::string& error)
{
    std::string self(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
    // A length that fills the buffer may be cut off, so it fails like a read error.
    if (n <= 0 || static_cast<std::size_t>(n) >= self.size() || self[0] != '/') {
        error = n < 0 ? std::strerror(errno) : "not an absolute path";
        return {};
    }
    self.resize(static_cast<std::size_t>(n));
    return self;
}

} // namespace tv
