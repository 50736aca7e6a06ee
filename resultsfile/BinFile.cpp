#include "resultsfile/BinFile.h"

#include "fileio/ReadableFile.h"

#include <algorithm>
#include <cstring>

namespace tv {

BinFile BinFile::open(const std::string& path)
{
    ReadableFile in(path);
    switch (in.outcome()) {
    case ReadableFile::Opened: break;
    case ReadableFile::Folder: throw FileError("cannot open " + path + ": it is a folder, not a file");
    case ReadableFile::NotRegular: throw FileError("cannot open " + path + ": not a regular file");
    default: throw FileError("cannot open " + path + ": " + in.error());
    }

    // The bytes are read straight into their buffer, in as few calls as the
    // system takes. One byte beyond the size lets the read that finds the end
    // land inside the buffer; a file that grows while it is read is read to
    // its new end.
    constexpr std::size_t kGrowth = 1 << 16;
    BinFile file;
    std::size_t capacity = in.sizeHint() > 0 ? static_cast<std::size_t>(in.sizeHint()) + 1 : kGrowth;
    file.data_ = NewBytes(capacity);
    std::size_t& got = file.size_;
    for (;;) {
        if (got == capacity) {
            capacity = got + std::max(got / 2, kGrowth);
            Bytes larger = NewBytes(capacity);
            std::memcpy(larger.get(), file.data_.get(), got);
            file.data_ = std::move(larger);
        }
        const std::int64_t n = in.read(file.data_.get() + got, capacity - got);
        if (n < 0)
            throw FileError("cannot read " + path + ": " + in.error());
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return file;
}

BinFile::BinFile(const std::vector<std::uint8_t>& bytes)
    : data_(NewBytes(bytes.size())), size_(bytes.size())
{
    std::copy(bytes.begin(), bytes.end(), data_.get());
}

std::size_t BinFile::read(void* dst, std::size_t n)
{
    std::int64_t avail = remaining();
    std::size_t count = n < static_cast<std::uint64_t>(avail) ? n : static_cast<std::size_t>(avail);
    if (count > 0) {
        std::memcpy(dst, data_.get() + pos_, count);
        pos_ += static_cast<std::int64_t>(count);
    }
    return count;
}

std::int64_t BinFile::seek(std::int64_t offset, Origin origin)
{
    std::int64_t base = origin == Origin::Begin ? 0 : origin == Origin::Current ? pos_ : length();
    // Offsets come from the file itself; keep the sum from overflowing.
    if ((offset > 0 && base > INT64_MAX - offset) || base + offset < 0)
        throw FileError("seek outside the file");
    pos_ = base + offset;
    return pos_;
}

} // namespace tv
