/*
 * Reads typed values from the BinFile while keeping a running count of consumed bytes to compare
 * with the declared body length. A short read zero-fills what is missing and sets metEnd_ instead
 * of throwing; only requireRecords throws, on counts the file cannot hold. Table sections read
 * through readUncounted and count declared sizes through readTableHeader, so finish() skips by
 * those sizes.
 */
#include "resultsfile/SectionBody.h"

#include <algorithm>

namespace tv {

std::size_t SectionBody::read(void* dst, std::size_t n)
{
    std::size_t got = readUncounted(dst, n);
    consumed_ += static_cast<std::int64_t>(got);
    return got;
}

std::size_t SectionBody::readUncounted(void* dst, std::size_t n)
{
    std::size_t got = file_.read(dst, n);
    if (got < n)
        metEnd_ = true;
    if (got < n)
        std::memset(static_cast<std::uint8_t*>(dst) + got, 0, n - got);
    return got;
}

std::int32_t SectionBody::readInt32()
{
    std::int32_t v = 0;
    read(&v, sizeof v);
    return v;
}

float SectionBody::readFloat32()
{
    float v = 0;
    read(&v, sizeof v);
    return v;
}

double SectionBody::readFloat64()
{
    double v = 0;
    read(&v, sizeof v);
    return v;
}

std::string SectionBody::readCountedText()
{
    std::int32_t n = readInt32();
    requireRecords(n, 1);
    std::string s(static_cast<std::size_t>(n), '\0');
    if (n > 0)
        read(s.data(), s.size());
    return s;
}

void SectionBody::requireRecords(std::int64_t count, std::int64_t bytesPerRecord) const
{
    if (count < 0)
        throw FileError("negative record count");
    // Dividing instead of multiplying cannot overflow: with 100 bytes left at 16 per record, at
    // most 6 records pass.
    if (bytesPerRecord > 0 && count > file_.remaining() / bytesPerRecord)
        throw FileError("record count larger than the file");
}

void SectionBody::finish()
{
    if (consumed_ < length_)
        file_.seek(length_ - consumed_, BinFile::Origin::Current);
}

void RecordReader::next()
{
    body_.readUncounted(buf_.data(), buf_.size());
    // Moves past the part of a record longer than the known size.
    if (recordSize_ > static_cast<std::int32_t>(buf_.size()))
        body_.file().seek(recordSize_ - static_cast<std::int32_t>(buf_.size()), BinFile::Origin::Current);
}

TableHeader readTableHeader(SectionBody& body, int knownRecordSize)
{
    TableHeader h;
    body.readUncounted(&h.count, 4);
    body.readUncounted(&h.recordSize, 4);
    body.requireRecords(h.count, std::max<std::int64_t>(h.recordSize, knownRecordSize));
    // Counts declared sizes, not bytes read: 3 records of 40 bytes add 8 + 120 = 128.
    body.addConsumed(8 + static_cast<std::int64_t>(h.count) * h.recordSize);
    return h;
}

} // namespace tv
