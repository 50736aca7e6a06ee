#pragma once
// A file opened for reading that must be a regular file: a folder, device or
// FIFO in its place is refused without waiting on it (a FIFO with no writer
// would hold the open for ever). Paths are UTF-8; on Windows they reach the
// system as UTF-16, so any name opens.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tv {

class ReadableFile {
public:
    enum Outcome {
        Opened,
        Missing,     // no file there
        Folder,      // a folder
        NotRegular,  // a device, FIFO or socket
        Failed,      // could not be opened; error() says why
    };

    explicit ReadableFile(const std::string& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    Outcome outcome() const { return outcome_; }
    bool opened() const { return outcome_ == Opened; }
    // The size the file system reports: a hint only, as the file may change
    // while it is read and some files report none.
    std::uint64_t sizeHint() const { return size_; }
    // Whether the file belongs to the user the program runs as. Where files
    // have no single owning user id (Windows), a file the user may open is
    // the user's.
    bool ownedByUser() const { return own_; }
    // Up to `n` bytes into `dst`: how many were read, 0 at the end, -1 on an
    // error (error() says why).
    std::int64_t read(void* dst, std::size_t n);
    // Why opening or the last read failed, in English.
    const std::string& error() const { return error_; }

private:
    Outcome outcome_ = Failed;
    std::uint64_t size_ = 0;
    bool own_ = false;
    std::string error_;
    std::intptr_t handle_ = -1;  // a descriptor, or a Windows handle
};

} // namespace tv
