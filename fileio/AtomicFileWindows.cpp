#include "fileio/AtomicFile.h"

#include "fileio/WideNames.h"

#include <cerrno>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace tv {

namespace {

// The C library's number for a system error, for callers that tell a full
// disk from other failures.
int errnoOf(DWORD code)
{
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    default: return EIO;
    }
}

// A device, pipe or console in place of the target: writing would go to it.
bool isSpecialFile(const std::wstring& path)
{
    const HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const bool special = GetFileType(h) != FILE_TYPE_DISK;
    CloseHandle(h);
    return special;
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

    const std::wstring target = widePath(target_);
    if (isSpecialFile(target))
        return fail(target_ + ": not a regular file (a device, FIFO or socket), so it was not replaced", 0);
    // The file a link names is replaced when the new file is moved over the
    // link's name: Windows' rename replaces the link itself. Links to files
    // are rare on Windows; the link's name then becomes a file.
    replaced_ = target_;
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return fail(target_, EISDIR);
        // Replacing a file the user protected against writing would defeat the protection.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return fail(target_, EACCES);
    }

    // A fresh name beside the target, made only if nobody has it.
    std::random_device seed;
    std::mt19937 random(seed());
    HANDLE h = INVALID_HANDLE_VALUE;
    std::string temporary;
    DWORD code = 0;
    for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%06x", static_cast<unsigned>(random() & 0xFFFFFF));
        temporary = replaced_ + suffix;
        h = CreateFileW(widePath(temporary).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
        code = h == INVALID_HANDLE_VALUE ? GetLastError() : 0;
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
            break;
    }
    // The temporary name means nothing to the user: the message names the target.
    if (h == INVALID_HANDLE_VALUE)
        return fail(target_, errnoOf(code), systemErrorText(code));
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY | _O_RDWR);
    if (fd < 0) {
        CloseHandle(h);
        DeleteFileW(widePath(temporary).c_str());
        return fail(target_, EIO);
    }
    stream_ = _fdopen(fd, "w+b");
    if (!stream_) {
        const int err = errno;
        _close(fd);
        DeleteFileW(widePath(temporary).c_str());
        return fail(target_, err);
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
    if (_fseeki64(stream_, offset, whence) != 0) {
        writeFailure(errno);
        return -1;
    }
    const std::int64_t here = _ftelli64(stream_);
    if (here < 0)
        writeFailure(errno);
    return here < 0 ? -1 : here;
}

bool AtomicFile::commit()
{
    if (!stream_)
        return fail("file not open", 0);
    int err = 0;
    DWORD code = 0;
    if (writeError_)
        err = writeError_;
    else if (std::ferror(stream_))
        err = EIO;
    if (!err && std::fflush(stream_) != 0)
        err = errno;
    if (!err && !FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream_))))) {
        code = GetLastError();
        err = errnoOf(code);
    }
    if (std::fclose(stream_) != 0 && !err)
        err = errno;
    stream_ = nullptr;
    // The rename reaches the disk before the call returns.
    if (!err && !MoveFileExW(widePath(temporary_).c_str(), widePath(replaced_).c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        code = GetLastError();
        err = errnoOf(code);
    }
    if (err) {
        DeleteFileW(widePath(temporary_).c_str());
        temporary_.clear();
        return fail(target_, err, code ? systemErrorText(code) : std::string());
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
        DeleteFileW(widePath(temporary_).c_str());
        temporary_.clear();
    }
}

} // namespace tv
