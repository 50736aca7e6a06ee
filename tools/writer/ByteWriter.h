#pragma once
// Little-endian byte output for the results-file writer.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tvw {

class ByteWriter {
public:
    ByteWriter& i32(std::int32_t v) { return put(&v, 4); }
    ByteWriter& f32(float v) { return put(&v, 4); }
    ByteWriter& f64(double v) { return put(&v, 8); }
    ByteWriter& bytes(const void* p, std::size_t n) { return put(p, n); }
    ByteWriter& bytes(const ByteWriter& other) { return put(other.data_.data(), other.data_.size()); }
    ByteWriter& zeros(std::size_t n)
    {
        data_.insert(data_.end(), n, 0);
        return *this;
    }
    // Text bytes as given (already in the file's 8-bit code page), no terminator.
    ByteWriter& text(std::string_view s) { return put(s.data(), s.size()); }
    // A counted text: int32 n, then n bytes.
    ByteWriter& countedText(std::string_view s)
    {
        i32(static_cast<std::int32_t>(s.size()));
        return text(s);
    }
    // Exactly `width` bytes: the text cut or padded with NULs.
    ByteWriter& fixedText(std::string_view s, std::size_t width)
    {
        std::size_t n = s.size() < width ? s.size() : width;
        put(s.data(), n);
        return zeros(width - n);
    }

    std::size_t size() const { return data_.size(); }
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::vector<std::uint8_t>& data() { return data_; }

private:
    ByteWriter& put(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const std::uint8_t*>(p);
        data_.insert(data_.end(), b, b + n);
        return *this;
    }
    std::vector<std::uint8_t> data_;
};

} // namespace tvw
