#pragma once
// An exclusive lock between processes that read, merge and replace one file:
// a lock on a lock file beside it (flock; Windows: LockFileEx), held while the
// object lives. The lock file itself stays; it holds nothing.

#include <cstdint>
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

    bool locked() const { return fd_ != -1; }

private:
    std::intptr_t fd_ = -1;  // a descriptor, or a Windows handle
};

} // namespace tv
