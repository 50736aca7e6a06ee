/*
 * Holds the platform-independent parts of AtomicFile: error recording, plain writes and the size
 * query. open, seek, commit and discard come from the POSIX or Windows files. writeFileAtomically
 * runs open, write and commit in that order, stopping at the first failure, and the destructor's
 * discard removes the temporary file on any early exit.
 */
#include "fileio/AtomicFile.h"

#include <cerrno>
#include <cstring>

namespace tv {

AtomicFile::AtomicFile(std::string target, unsigned newFileMode)
    : target_(std::move(target)), newFileMode_(newFileMode)
{
}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::fail(const std::string& what, int err, const std::string& why)
{
    // The message text comes from `why` if given, else from strerror of `err`, else nothing:
    // fail("a.txt", ENOSPC) gives "a.txt: No space left on device".
    const std::string reason = !why.empty() ? why : err ? std::string(std::strerror(err)) : std::string();
    error_ = what + (reason.empty() ? std::string() : ": " + reason);
    errorNumber_ = err;
    return false;
}

bool AtomicFile::writeFailure(int err)
{
    // A stream error without an error number still is a failed write.
    if (!err)
        err = EIO;
    // Only the first failed write is kept, so commit reports the original cause even after later
    // failures.
    if (!writeError_)
        writeError_ = err;
    return fail(target_, err);
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    if (!stream_)
        return fail("file not open", 0);
    // A zero-size write succeeds without touching the stream.
    if (size > 0 && std::fwrite(data, 1, size, stream_) != size)
        return writeFailure(errno);
    return true;
}

std::int64_t AtomicFile::size()
{
    // Found by seeking to the end and back, which also flushes the stream; any failed seek gives
    // -1.
    const std::int64_t here = seek(0, SEEK_CUR);
    if (here < 0)
        return -1;
    const std::int64_t end = seek(0, SEEK_END);
    if (end < 0 || seek(here, SEEK_SET) < 0)
        return -1;
    return end;
}

bool writeFileAtomically(const std::string& path, const std::string& content, unsigned newFileMode,
                         std::string* error)
{
    AtomicFile file(path, newFileMode);
    const bool ok = file.open() && file.write(content) && file.commit();
    if (!ok && error)
        *error = file.error();
    return ok;
}

} // namespace tv
