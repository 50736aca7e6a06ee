/*
 * Treats a regular file as protected when no write bit is set, or when the kernel denies this
 * process write access.
 */
#include "fileio/FileAccess.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tv {

bool isWriteProtected(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0);
}

} // namespace tv
