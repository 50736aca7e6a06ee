#pragma once
// Reading a small file the program keeps for itself (settings, saved state)
// with a bound on what it costs: only a regular file is read, never more than
// a given number of bytes, and a file that is not the user's own can be refused.

#include <cstddef>
#include <string>

namespace tv {

struct BoundedRead {
    enum Outcome {
        Read,        // `bytes` holds the file, or its first `cap` bytes when `cut`
        Missing,     // no file there
        NotRegular,  // a folder, device or FIFO
        NotOwn,      // owned by another user (only when asked to check)
        Failed,      // could not be opened or read; `error` says why
    };
    Outcome outcome = Missing;
    std::string bytes;
    bool cut = false;  // the file holds more than `cap` bytes
    std::string error;
};

// Reads at most `cap` bytes of `path`. With `ownFileOnly` a file whose owner
// is not the effective user is refused unread.
BoundedRead readFileBounded(const std::string& path, std::size_t cap, bool ownFileOnly);

} // namespace tv
