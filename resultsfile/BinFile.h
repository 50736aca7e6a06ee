#pragma once
// Read-only access to a results file held in memory, with the read/seek/length
// behaviour of an operating-system file: a read past the end returns fewer bytes
// (0 at the end), a seek may move past the end, a seek before the start fails.

#include "process/LargeBlocks.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tv {

// A read or seek error, or a table whose count cannot be allocated. Ends the pass
// that is reading the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinFile {
public:
    enum class Origin { Begin, Current, End };

    BinFile() = default;
    explicit BinFile(const std::vector<std::uint8_t>& bytes);

    // Reads the whole file; throws FileError when it cannot be opened or read.
    static BinFile open(const std::string& path);

    // Copies up to n bytes to dst; returns how many were copied.
    std::size_t read(void* dst, std::size_t n);
    // Moves the position; returns the new position. Throws FileError for a
    // position before the start of the file.
    std::int64_t seek(std::int64_t offset, Origin origin);
    std::int64_t length() const { return static_cast<std::int64_t>(size_); }
    std::int64_t position() const { return pos_; }
    // Bytes between the position and the end of the file (0 past the end).
    std::int64_t remaining() const { return pos_ < length() ? length() - pos_ : 0; }

    const std::uint8_t* data() const { return data_.get(); }

private:
    // The file's bytes, in a block of their own (a large one mapped on huge
    // pages); not zeroed before the read fills them, as a vector's would be.
    using Bytes = std::unique_ptr<std::uint8_t[], ArrayBlockRelease>;
    static Bytes NewBytes(std::size_t n)
    {
        return Bytes(static_cast<std::uint8_t*>(AllocateArrayBlock(n)), ArrayBlockRelease{n});
    }

    Bytes data_;
    std::size_t size_ = 0;
    std::int64_t pos_ = 0;
};

} // namespace tv
