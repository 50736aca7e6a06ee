#include "fileio/BoundedRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

BoundedRead readFileBounded(const std::string& path, std::size_t cap, bool ownFileOnly)
{
    BoundedRead result;
    // Non-blocking, so that a FIFO in place of the file does not hold the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.outcome = errno == ENOENT || errno == ENOTDIR ? BoundedRead::Missing : BoundedRead::Failed;
        result.error = std::strerror(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.outcome = BoundedRead::Failed;
        result.error = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        result.outcome = BoundedRead::NotRegular;
    } else if (ownFileOnly && st.st_uid != ::geteuid()) {
        result.outcome = BoundedRead::NotOwn;
    } else {
        // The size is only a hint (the file may change while it is read):
        // the reading itself stops at the cap, and one byte more tells
        // whether anything was left.
        result.bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), cap) + 1);
        char buffer[65536];
        for (;;) {
            const std::size_t room = cap + 1 - result.bytes.size();
            const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result.outcome = BoundedRead::Failed;
                result.error = std::strerror(errno);
                result.bytes.clear();
                break;
            }
            if (n == 0)
                break;
            result.bytes.append(buffer, static_cast<std::size_t>(n));
            if (result.bytes.size() > cap)
                break;
        }
        if (result.outcome != BoundedRead::Failed) {
            result.outcome = BoundedRead::Read;
            result.cut = result.bytes.size() > cap;
            if (result.cut)
                result.bytes.resize(cap);
        }
    }
    ::close(fd);
    return result;
}

} // namespace tv
