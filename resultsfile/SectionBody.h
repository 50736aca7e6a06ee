#pragma once
// The body of one section as its reader sees it. The reader reads through this
// object, which adds up the bytes it consumed; finish() then skips forward to the
// end of the declared body when the reader consumed less, and never moves back
// when it consumed more (the next tag is then read from where the reader stopped).

#include "resultsfile/BinFile.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tv {

class SectionBody {
public:
    SectionBody(BinFile& file, std::int32_t length) : file_(file), length_(length) {}

    BinFile& file() { return file_; }
    std::int32_t length() const { return length_; }
    std::int64_t consumed() const { return consumed_; }
    // Whether a read met the end of the file before it had all its bytes.
    bool metEnd() const { return metEnd_; }

    // Reads up to n bytes; bytes the file does not have are left zero. Counts the
    // bytes actually read.
    std::size_t read(void* dst, std::size_t n);
    std::int32_t readInt32();
    float readFloat32();
    double readFloat64();
    // A counted text: int32 n, then n bytes. Throws FileError for a negative n or
    // one longer than the rest of the file.
    std::string readCountedText();

    // Reads without counting; the caller accounts with addConsumed (table
    // sections count their declared record sizes rather than the bytes read).
    std::size_t readUncounted(void* dst, std::size_t n);
    void addConsumed(std::int64_t n) { consumed_ += n; }

    // Throws FileError when `count` records of `bytesPerRecord` bytes cannot be
    // held: a negative count, or more bytes than the rest of the file has. Tables
    // are allocated only after this check, so no count can exhaust memory.
    void requireRecords(std::int64_t count, std::int64_t bytesPerRecord) const;

    // Skips to the end of the declared body when less than L was consumed.
    void finish();

private:
    BinFile& file_;
    std::int32_t length_;
    std::int64_t consumed_ = 0;
    bool metEnd_ = false;
};

// Header of a table section: record count N and record size S.
struct TableHeader {
    std::int32_t count = 0;
    std::int32_t recordSize = 0;
};

// Reads the records of a table section one at a time. Each record is read as
// `known` bytes into a zeroed buffer; when S is larger the remaining S - known
// bytes are skipped. Fields are taken at fixed offsets from the record start.
class RecordReader {
public:
    RecordReader(SectionBody& body, std::int32_t recordSize, int known)
        : body_(body), recordSize_(recordSize), buf_(static_cast<std::size_t>(known)) {}

    // Reads the next record; the field accessors then read from it.
    void next();

    std::int32_t i32(int offset) const { return get<std::int32_t>(offset); }
    float f32(int offset) const { return get<float>(offset); }
    double f64(int offset) const { return get<double>(offset); }
    const std::uint8_t* raw(int offset) const { return buf_.data() + offset; }
    int known() const { return static_cast<int>(buf_.size()); }

private:
    template <class T> T get(int offset) const
    {
        T v{};
        if (offset >= 0 && offset + sizeof(T) <= buf_.size())
            std::memcpy(&v, buf_.data() + offset, sizeof(T));
        return v;
    }
    SectionBody& body_;
    std::int32_t recordSize_;
    std::vector<std::uint8_t> buf_;
};

// Reads N and S, checks that N records fit in the file (with the larger of S and
// the known size per record), and counts the 8 header bytes plus N x S as consumed.
TableHeader readTableHeader(SectionBody& body, int knownRecordSize);

// 1-based file index to 0-based: 0 becomes -1. The subtraction wraps (the
// smallest int32 becomes the largest), so no file value can overflow it; such
// indices are rejected where they are used.
inline std::int32_t indexMinus1(std::int32_t v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) - 1u);
}
// 1-based file index to 0-based, keeping 0 as 0.
inline std::int32_t indexZeroKept(std::int32_t v) { return v == 0 ? 0 : indexMinus1(v); }

} // namespace tv
