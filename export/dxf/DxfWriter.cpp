#include "export/dxf/DxfWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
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

// The group code right-justified in three columns ("  0", " 10", "210").
std::string_view codeText(int code, char (&buf)[16])
{
    if (code >= 0 && code < 1000) {
        buf[0] = code >= 100 ? static_cast<char>('0' + code / 100) : ' ';
        buf[1] = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
        buf[2] = static_cast<char>('0' + code % 10);
        return std::string_view(buf, 3);
    }
    int n = std::snprintf(buf, sizeof buf, "%3d", code);
    return std::string_view(buf, static_cast<std::size_t>(n));
}

// A real as %.Nf into buf; independent of the C locale.
std::string_view fixedText(double value, int decimals, char* buf, std::size_t size)
{
    if (!std::isfinite(value))
        value = 0.0;
    auto r = std::to_chars(buf, buf + size, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return "0.0";
    return std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
}

} // namespace

void DxfWriter::group(int code, std::string_view value)
{
    char c[16];
    line(codeText(code, c));
    line(value);
}

void DxfWriter::groupText(std::string_view code, std::string_view value)
{
    line(code);
    line(value);
}

std::string DxfWriter::fixed(double value, int decimals)
{
    // std::to_chars ignores the C locale, so a Russian locale cannot turn the
    // decimal point into a comma.
    char v[400];
    return std::string(fixedText(value, decimals, v, sizeof v));
}

void DxfWriter::real(int code, double value, int decimals)
{
    char v[400];
    group(code, fixedText(value, decimals, v, sizeof v));
}

void DxfWriter::int6(int code, int value)
{
    char v[16];
    std::snprintf(v, sizeof v, "%6d", value);
    group(code, v);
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
