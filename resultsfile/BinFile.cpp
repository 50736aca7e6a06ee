#include "resultsfile/BinFile.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace tv {

BinFile BinFile::open(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f)
        throw FileError("cannot open " + path + ": " + std::strerror(errno));
    std::vector<std::uint8_t> data;
    if (std::fseek(f.get(), 0, SEEK_END) == 0) {
        long size = std::ftell(f.get());
        if (size > 0)
            data.reserve(static_cast<std::size_t>(size));
        std::fseek(f.get(), 0, SEEK_SET);
    }
    std::uint8_t chunk[1 << 16];
    for (;;) {
        std::size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
        data.insert(data.end(), chunk, chunk + n);
        if (n < sizeof chunk) {
            if (std::ferror(f.get()))
                throw FileError("cannot read " + path);
            break;
        }
    }
    return BinFile(std::move(data));
}

std::size_t BinFile::read(void* dst, std::size_t n)
{
    std::int64_t avail = remaining();
    std::size_t count = n < static_cast<std::uint64_t>(avail) ? n : static_cast<std::size_t>(avail);
    if (count > 0) {
        std::memcpy(dst, data_.data() + pos_, count);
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
