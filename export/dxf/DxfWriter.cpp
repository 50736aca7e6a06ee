#include "export/dxf/DxfWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace {
constexpr std::size_t kFlushAt = 1 << 20;
}

DxfWriter::~DxfWriter() { abandon(); }

bool DxfWriter::open(const std::string& path)
{
    abandon();
    target_ = path;
    std::string tmpl = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file private to the user; the drawing gets the mode an
    // ordinary new file would get, or keeps the mode of the file it replaces.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        std::remove(tmpl.c_str());
        return false;
    }
    temp_ = tmpl;
    failed_ = false;
    buf_.clear();
    return true;
}

bool DxfWriter::flush()
{
    if (!file_)
        return true;
    if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), file_) != buf_.size())
        failed_ = true;
    buf_.clear();
    return !failed_;
}

bool DxfWriter::commit()
{
    if (!file_)
        return false;
    flush();
    bool ok = !failed_ && std::fflush(file_) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (ok && std::rename(temp_.c_str(), target_.c_str()) != 0)
        ok = false;
    if (!ok)
        std::remove(temp_.c_str());
    temp_.clear();
    return ok;
}

void DxfWriter::abandon()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        std::remove(temp_.c_str());
        temp_.clear();
    }
}

void DxfWriter::line(std::string_view text)
{
    buf_.append(text);
    buf_.append("\r\n");
    if (file_ && buf_.size() >= kFlushAt)
        flush();
}

namespace {
// An integer right-justified in `width` columns, without the cost of printf.
std::string_view justified(char (&out)[16], int value, int width)
{
    char digits[16];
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
    group(code, justified(v, value, 6));
}

void DxfWriter::point(int base, const DxfPoint& p, int decimals)
{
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
