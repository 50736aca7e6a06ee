#include "resultsfile/BinFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

BinFile BinFile::open(const std::string& path)
{
    // Opening does not wait for a writer (a FIFO); only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileError("cannot open " + path + ": " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw FileError("cannot open " + path + ": " + std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        throw FileError("cannot open " + path + ": " +
                        (S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "not a regular file"));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    // The bytes are read straight into their buffer, in as few calls as the
    // kernel takes. One byte beyond the size lets the read that finds the end
    // land inside the buffer; a file that grows while it is read is read to
    // its new end.
    constexpr std::size_t kGrowth = 1 << 16;
    BinFile file;
    std::size_t capacity = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : kGrowth;
    file.data_.reset(new std::uint8_t[capacity]);
    std::size_t& got = file.size_;
    for (;;) {
        if (got == capacity) {
            capacity = got + std::max(got / 2, kGrowth);
            std::unique_ptr<std::uint8_t[]> larger(new std::uint8_t[capacity]);
            std::memcpy(larger.get(), file.data_.get(), got);
            file.data_ = std::move(larger);
        }
        const ssize_t n = ::read(fd, file.data_.get() + got, capacity - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError("cannot read " + path + ": " + std::strerror(errno));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return file;
}

BinFile::BinFile(const std::vector<std::uint8_t>& bytes)
    : data_(new std::uint8_t[bytes.size()]), size_(bytes.size())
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
