#include "fileio/ReadableFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

ReadableFile::ReadableFile(const std::string& path)
{
    // Non-blocking, so that a FIFO in place of the file does not hold the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        outcome_ = errno == ENOENT || errno == ENOTDIR ? Missing : Failed;
        error_ = std::strerror(errno);
        return;
    }
    handle_ = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error_ = std::strerror(errno);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        outcome_ = S_ISDIR(st.st_mode) ? Folder : NotRegular;
        return;
    }
    // The reads that follow may wait for the disk like any other.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    size_ = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    own_ = st.st_uid == ::geteuid();
    outcome_ = Opened;
}

ReadableFile::~ReadableFile()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
}

std::int64_t ReadableFile::read(void* dst, std::size_t n)
{
    if (outcome_ != Opened)
        return -1;
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle_), dst, n);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error_ = std::strerror(errno);
            return -1;
        }
    }
}

} // namespace tv
