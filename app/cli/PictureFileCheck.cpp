/*
 * Tells whether a written picture file is whole by walking its structure without decoding pixels.
 * pictureFileWhole checks the path's status, size and readability, then picks the PNG or JPEG
 * walker by the lower-cased extension. Each walker reads only headers, via readAt at absolute
 * offsets, and compares positions with the size taken beforehand. A file cut short is therefore
 * caught without reading its data.
 */
#include "app/cli/PictureFileCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tv {

namespace {

std::string lowerExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Reads `n` bytes at `offset`; false when the file holds fewer.
bool readAt(std::ifstream& in, std::uint64_t offset, unsigned char* bytes, std::size_t n)
{
    // clear resets the end-of-file or fail state left by an earlier short read; otherwise the seek
    // and the next read would fail.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(n));
    return in.gcount() == static_cast<std::streamsize>(n);
}

std::uint32_t bigEndian(const unsigned char* b, int n)
{
    std::uint32_t value = 0;
    for (int k = 0; k < n; ++k)
        value = value << 8 | b[k];
    return value;
}

bool pngWhole(std::ifstream& in, std::uint64_t size, std::string& why)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[8];
    if (!readAt(in, 0, head, 8) || !std::equal(head, head + 8, kSignature)) {
        why = "it is not a PNG file";
        return false;
    }
    // Each chunk: its data's length, its type, the data, a CRC.
    std::uint64_t offset = 8;
    bool imageData = false;
    for (bool first = true;; first = false) {
        if (!readAt(in, offset, head, 8)) {
            why = "the PNG file is cut short before its end chunk";
            return false;
        }
        const std::uint32_t length = bigEndian(head, 4);
        const std::string type(reinterpret_cast<const char*>(head + 4), 4);
        // A length above 0x7fffffff, or a type holding any byte that is not a letter, marks the
        // chunk as damaged.
        if (length > 0x7fffffffu || !std::all_of(type.begin(), type.end(), [](unsigned char c) {
                return std::isalpha(c) != 0;
            })) {
            why = "the PNG file holds a damaged chunk at byte " + std::to_string(offset);
            return false;
        }
        if (first && (type != "IHDR" || length != 13)) {
            why = "the PNG file does not begin with its header chunk";
            return false;
        }
        // The 12 bytes are the length, type and CRC around the data. For example, the 13-byte IHDR
        // chunk at offset 8 moves offset to 33.
        offset += 12 + std::uint64_t{length};
        if (offset > size) {
            why = "the PNG file is cut short in its " + type + " chunk";
            return false;
        }
        if (type == "IDAT")
            imageData = true;
        if (type == "IEND")
            break;
    }
    if (!imageData) {
        why = "the PNG file holds no image data";
        return false;
    }
    // After IEND, the offset must land exactly on the file's size.
    if (offset != size) {
        why = "the PNG file goes on after its end chunk";
        return false;
    }
    return true;
}

bool jpegWhole(std::ifstream& in, std::uint64_t size, std::string& why)
{
    unsigned char b[4];
    if (size < 4 || !readAt(in, 0, b, 3) || b[0] != 0xff || b[1] != 0xd8 || b[2] != 0xff) {
        why = "it is not a JPEG file";
        return false;
    }
    // The segments before the first scan each give their length; the scan's
    // data runs on to the end of image marker.
    std::uint64_t offset = 2;
    bool frame = false;
    for (;;) {
        // Segment headers must end before the file's last two bytes, which are kept for the end of
        // image marker.
        if (offset + 4 > size - 2 || !readAt(in, offset, b, 4) || b[0] != 0xff) {
            why = "the JPEG file is cut short or damaged in its headers at byte " + std::to_string(offset);
            return false;
        }
        const unsigned char marker = b[1];
        const std::uint32_t length = bigEndian(b + 2, 2);
        // Start of frame: 0xc0 to 0xcf but for the tables 0xc4, 0xc8 and 0xcc.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
            frame = true;
        if (length < 2 || offset + 2 + length > size - 2) {
            why = "the JPEG file is cut short or damaged in its headers at byte " + std::to_string(offset);
            return false;
        }
        // For example, a segment at offset 2 with length 16 moves offset to 20.
        offset += 2 + length;
        // The walk stops after the start of scan segment. The scan's data is not walked; only the
        // last two bytes are checked after it.
        if (marker == 0xda)
            break;
    }
    if (!frame) {
        why = "the JPEG file has no frame before its scan";
        return false;
    }
    if (!readAt(in, size - 2, b, 2) || b[0] != 0xff || b[1] != 0xd9) {
        why = "the JPEG file is cut short: it lacks its end of image marker";
        return false;
    }
    return true;
}

} // namespace

bool pictureFileWhole(const std::string& path, std::string& why)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        why = "there is no such file";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "it is not a regular file";
        return false;
    }
    const std::uint64_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    // Both a failed size query and a failed open end in the same "cannot be read" reason.
    if (error || !in) {
        why = "it cannot be read";
        return false;
    }
    const std::string ext = lowerExtension(path);
    if (ext == ".png")
        return pngWhole(in, size, why);
    if (ext == ".jpg" || ext == ".jpeg")
        return jpegWhole(in, size, why);
    why = "its name asks for no picture format the renderer writes";
    return false;
}

} // namespace tv
