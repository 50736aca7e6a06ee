/*
 * Collects ASCII DXF text in buf_, one line at a time with CR LF endings, and passes it in chunks
 * to either an AtomicFile or a borrowed std::ostream. open() picks the sink and clears the buffer
 * and the stored error. group(), real(), int6(), point() and handle() format their values with
 * std::to_chars and write them through line(), which flushes once the buffer reaches kFlushAt.
 * commit() writes what is left and finishes the sink, while abandon() drops it. With no sink open,
 * text simply piles up in buf_, where buffer() can read it.
 */
#include "export/dxf/DxfWriter.h"

#include "fileio/AtomicFile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <ostream>

namespace tv {

namespace {
// Buffer size at which line() hands the text to the sink: 1 << 20 = 1,048,576 bytes.
constexpr std::size_t kFlushAt = 1 << 20;
}

DxfWriter::DxfWriter(unsigned firstHandle) : nextHandle_(firstHandle) {}

// An uncommitted file is discarded on destruction. After commit() or abandon(), file_ is null and
// nothing happens here.
DxfWriter::~DxfWriter() { abandon(); }

bool DxfWriter::open(const std::string& path)
{
    // Opening again drops any earlier file or stream without committing it.
    abandon();
    buf_.clear();
    error_.clear();
    file_ = std::make_unique<AtomicFile>(path);
    if (!file_->open()) {
        error_ = file_->error();
        // Leaving file_ null makes a later commit() return false and keep this error.
        file_.reset();
        return false;
    }
    return true;
}

void DxfWriter::open(std::ostream& stream)
{
    // The stream is only borrowed: the caller must keep it alive until commit() or abandon().
    abandon();
    buf_.clear();
    error_.clear();
    stream_ = &stream;
}

bool DxfWriter::flush()
{
    if (stream_) {
        stream_->write(buf_.data(), static_cast<std::streamsize>(buf_.size()));
        buf_.clear();
        // fail() is sticky, so every later flush of a failed stream also returns false.
        return !stream_->fail();
    }
    if (!file_)
        return true;
    // After a failed write the rest is dropped; commit() reports the failure.
    const bool ok = buf_.empty() || file_->write(buf_);
    buf_.clear();
    return ok;
}

bool DxfWriter::commit()
{
    if (stream_) {
        const bool ok = flush() && !stream_->flush().fail();
        if (!ok)
            error_ = "the drawing could not be written";
        // The stream is released whether or not it succeeded, so a second commit() finds no sink
        // and reports "file not open".
        stream_ = nullptr;
        return ok;
    }
    if (!file_) {
        if (error_.empty())
            error_ = "file not open";
        return false;
    }
    flush();
    const bool ok = file_->commit();
    if (!ok)
        error_ = file_->error();
    // file_ is released on success and on failure alike, so each opened file is committed at most
    // once.
    file_.reset();
    return ok;
}

void DxfWriter::abandon()
{
    stream_ = nullptr;
    if (file_) {
        file_->discard();
        file_.reset();
    }
}

void DxfWriter::line(std::string_view text)
{
    buf_.append(text);
    buf_.append("\r\n");
    // Without a sink, line() never flushes, and the whole drawing stays in buf_ for buffer().
    if ((file_ || stream_) && buf_.size() >= kFlushAt)
        flush();
}

namespace {
// An integer right-justified in `width` columns, without the cost of printf.
std::string_view justified(char (&out)[16], int value, int width)
{
    char digits[16];
    // An int takes at most 11 characters, so it fits in 16. Example: justified(c, 5, 3) gives "
    // 5", and justified(c, 1234, 3) gives "1234" with no padding.
    auto r = std::to_chars(digits, digits + sizeof digits, value);
    const int n = static_cast<int>(r.ptr - digits);
    const int pad = n < width ? width - n : 0;
    for (int i = 0; i < pad; ++i)
        out[i] = ' ';
    for (int i = 0; i < n; ++i)
        out[pad + i] = digits[i];
    return std::string_view(out, static_cast<std::size_t>(pad + n));
}
} // namespace

void DxfWriter::group(int code, std::string_view value)
{
    char c[16];
    line(justified(c, code, 3));
    line(value);
}

// The current value is written and then incremented, so nextHandle() always names the handle the
// next call writes.
void DxfWriter::handle() { handle(nextHandle_++); }

void DxfWriter::handle(unsigned value)
{
    char hex[16];
    // to_chars writes lower-case digits in base 16, and the loop upper-cases them: 255 becomes
    // "ff" and then "FF".
    auto r = std::to_chars(hex, hex + sizeof hex, value, 16);
    for (char* c = hex; c != r.ptr; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    group(5, std::string_view(hex, static_cast<std::size_t>(r.ptr - hex)));
}

void DxfWriter::groupText(std::string_view code, std::string_view value)
{
    line(code);
    line(value);
}

namespace {
// std::to_chars ignores the C locale, so a Russian locale cannot turn the
// decimal point into a comma. Values that are not finite are written as 0.
std::string_view fixedInto(char (&v)[400], double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    // Example: fixedInto(v, 2.5, 1) gives "2.5", and a NaN becomes 0.0 and, with 2 decimals,
    // "0.00". If the text does not fit in v, "0.0" is returned instead.
    auto r = std::to_chars(v, v + sizeof v, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return "0.0";
    return std::string_view(v, static_cast<std::size_t>(r.ptr - v));
}
} // namespace

std::string DxfWriter::fixed(double value, int decimals)
{
    char v[400];
    return std::string(fixedInto(v, value, decimals));
}

void DxfWriter::real(int code, double value, int decimals)
{
    char v[400];
    group(code, fixedInto(v, value, decimals));
}

void DxfWriter::int6(int code, int value)
{
    char v[16];
    // Example: int6(70, 0) writes the value line "     0", six columns wide.
    group(code, justified(v, value, 6));
}

void DxfWriter::point(int base, const DxfPoint& p, int decimals)
{
    // With base 10 the groups are 10, 20 and 30; with base 11 they are 11, 21 and 31.
    real(base, p.x, decimals);
    real(base + 10, p.y, decimals);
    real(base + 20, p.z, decimals);
}

std::string DxfWriter::safeText(std::string_view text)
{
    std::string out(text);
    for (char& ch : out)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            ch = ' ';
    return out;
}

} // namespace tv
