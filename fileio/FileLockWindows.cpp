#include "fileio/FileLock.h"

#include "fileio/WideNames.h"

#include <windows.h>

namespace tv {

FileLock::FileLock(const std::string& lockPath)
{
    // A link planted in place of the lock file is not followed.
    const HANDLE h = CreateFileW(widePath(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return;
    // Waits for the whole file's lock; the lock goes with the handle.
    OVERLAPPED at{};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &at)) {
        CloseHandle(h);
        return;
    }
    fd_ = reinterpret_cast<std::intptr_t>(h);
}

FileLock::~FileLock()
{
    if (fd_ != -1)
        CloseHandle(reinterpret_cast<HANDLE>(fd_));
}

} // namespace tv
