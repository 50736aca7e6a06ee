#include "fileio/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace {

// The path a chain of symbolic links ends at (the path itself when it is no
// link); that file is replaced and the links stay. A link to nothing ends at
// the name it gives, where the new file is made. False with errno on a loop
// or a name that cannot be looked at.
bool followLinks(const std::string& path, std::string& resolved)
{
    resolved = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(resolved.c_str(), &st) != 0)
            return errno == ENOENT;
        if (!S_ISLNK(st.st_mode))
            return true;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(resolved.c_str(), link.data(), link.size());
        if (length < 0)
            return false;
        if (static_cast<std::size_t>(length) >= link.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        if (link.empty() || link.front() != '/') {
            const std::size_t slash = resolved.rfind('/');
            link = (slash == std::string::npos ? std::string() : resolved.substr(0, slash + 1)) + link;
        }
        resolved = std::move(link);
    }
    errno = ELOOP;
    return false;
}

} // namespace

bool AtomicFile::open()
{
    discard();
    error_.clear();
    errorNumber_ = 0;
    writeError_ = 0;
    if (target_.empty())
        return fail("no file name", 0);

    mode_t mode = 0;
    struct stat st {};
    // A device, FIFO or socket is written through, not replaced: it is refused.
    if (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return fail(target_ + ": not a regular file (a device, FIFO or socket), so it was not replaced", 0);
    if (!followLinks(target_, replaced_))
        return fail(target_, errno);
    if (::stat(replaced_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return fail(target_, EISDIR);
        // Replacing a file the user protected against writing would defeat the
        // protection; the write bits count even for a user whom access() lets through.
        if ((st.st_mode & 0222) == 0)
            return fail(target_, EACCES);
        if (::access(replaced_.c_str(), W_OK) != 0)
            return fail(target_, errno);
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = static_cast<mode_t>(newFileMode_) & ~mask;
    }

    std::string temporary = replaced_ + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    // The temporary name means nothing to the user: the message names the target.
    if (fd < 0)
        return fail(target_, errno);
    // mkstemp creates the file private; it gets the target's bits before it
    // takes the target's place.
    if (::fchmod(fd, mode) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return fail(temporary, err);
    }
    stream_ = ::fdopen(fd, "wb");
    if (!stream_) {
        const int err = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return fail(temporary, err);
    }
    temporary_ = std::move(temporary);
    return true;
}

std::int64_t AtomicFile::seek(std::int64_t offset, int whence)
{
    if (!stream_) {
        fail("file not open", 0);
        return -1;
    }
    if (::fseeko(stream_, static_cast<off_t>(offset), whence) != 0) {
        writeFailure(errno);
        return -1;
    }
    const off_t here = ::ftello(stream_);
    if (here < 0)
        writeFailure(errno);
    return here < 0 ? -1 : here;
}

bool AtomicFile::commit()
{
    if (!stream_)
        return fail("file not open", 0);
    int err = 0;
    if (writeError_)
        err = writeError_;
    else if (std::ferror(stream_))
        err = EIO;
    if (!err && std::fflush(stream_) != 0)
        err = errno;
    if (!err && ::fsync(::fileno(stream_)) != 0)
        err = errno;
    if (std::fclose(stream_) != 0 && !err)
        err = errno;
    stream_ = nullptr;
    if (!err && std::rename(temporary_.c_str(), replaced_.c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return fail(target_, err);
    }
    temporary_.clear();
    return true;
}

void AtomicFile::discard()
{
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

} // namespace tv
