#pragma once
// An exclusive lock between processes that read, merge and replace one file:
// an advisory lock (flock) on a lock file beside it, held while the object
// lives. The lock file itself stays; it holds nothing.

#include <string>

namespace tv {

class FileLock {
public:
    // Waits for the lock on `lockPath` (created user-only when missing). When
    // the lock file cannot be opened (a read-only folder) the object holds no
    // lock and locked() is false; the caller's write then fails on its own.
    explicit FileLock(const std::string& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace tv
