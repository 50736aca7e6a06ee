// The check of a picture file the renderer reports written: PNG and JPEG files
// whole, cut short at each place a write can stop, or of another format.

#include "app/cli/PictureFileCheck.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>


namespace {

namespace fs = std::filesystem;

// Writes the lowest `bytes` bytes of value, most significant first, and drops any higher ones; for
// example 0x0102 with 2 bytes gives 0x01 then 0x02.
std::string bigEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int k = bytes - 1; k >= 0; --k)
        out += static_cast<char>(value >> (8 * k) & 0xff);
    return out;
}

// A PNG chunk (the CRC is not checked: four blanks stand for it).
std::string chunk(const std::string& type, const std::string& data)
{
    // Each chunk takes 12 bytes beyond its data: a 4-byte length, a 4-letter type and 4 blanks.
    return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + type + data + "    ";
}

// A JPEG segment with its length.
std::string segment(unsigned char marker, const std::string& data)
{
    // The length field counts its own two bytes and the data but not the two marker bytes, so 4
    // bytes of data give a length of 6.
    return std::string("\xff") + static_cast<char>(marker) + bigEndian(static_cast<std::uint32_t>(data.size() + 2), 2) +
           data;
}

const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Layout by offset: the 8-byte signature, IHDR over 8 to 33, IDAT over 33 to 85, a second IDAT
// over 85 to 117, and IEND over 117 to 129; the cut cases below cut at 20, 60, 117 and 127 to land
// in each.
const std::string kPng = kPngSignature + chunk("IHDR", std::string(13, '\1')) + chunk("IDAT", std::string(40, 'x')) +
                         chunk("IDAT", std::string(20, 'y')) + chunk("IEND", "");
// The headers take 132 bytes: 2 leading bytes, then segments of 8, 69, 19 and 34 bytes; a cut at
// 40 falls inside the third.
const std::string kJpegHeaders = std::string("\xff\xd8") + segment(0xe0, "JFIF") + segment(0xdb, std::string(65, 'q')) +
                                 segment(0xc0, std::string(15, 'f')) + segment(0xc4, std::string(30, 'h'));
// With the 14-byte scan segment, 50 data bytes and the 2 final bytes, the file is 198 bytes;
// cutting 30 off ends inside the data.
const std::string kJpeg = kJpegHeaders + segment(0xda, std::string(10, 's')) + std::string(50, 'd') + "\xff\xd9";

TEST(PictureFileCheck, WholeFilesPassAndCutOrForeignOnesAreNamed)
{
    const fs::path dir = fs::u8path(tvtest::makeTempFolder("tarvexv-picture-"));
    const struct {
        const char* name;
        std::string bytes;
        // A file's extension picks the format it must hold, ignoring case as upper.PNG shows, so
        // PNG bytes under .jpg or .bmp fail.
        const char* said;  // empty for a whole file
    } cases[] = {
        {"whole.png", kPng, ""},
        {"upper.PNG", kPng, ""},
        {"whole.jpg", kJpeg, ""},
        {"whole.jpeg", kJpeg, ""},
        {"empty.png", "", "it is not a PNG file"},
        {"signature.png", kPngSignature, "cut short before its end chunk"},
        {"in-header.png", kPng.substr(0, 20), "cut short in its IHDR chunk"},
        {"in-data.png", kPng.substr(0, 60), "cut short in its IDAT chunk"},
        {"before-end.png", kPng.substr(0, kPng.size() - 12), "cut short before its end chunk"},
        {"in-end.png", kPng.substr(0, kPng.size() - 2), "cut short in its IEND chunk"},
        {"no-data.png", kPngSignature + chunk("IHDR", std::string(13, '\1')) + chunk("IEND", ""), "no image data"},
        {"no-header.png", kPngSignature + chunk("IDAT", "x") + chunk("IEND", ""), "does not begin with its header"},
        {"damaged.png", kPng.substr(0, 33) + std::string(8, '\0') + kPng.substr(41), "damaged chunk at byte 33"},
        {"trailing.png", kPng + "more", "goes on after its end chunk"},
        {"jpeg.png", kJpeg, "it is not a PNG file"},
        {"png.jpg", kPng, "it is not a JPEG file"},
        {"no-end.jpg", kJpeg.substr(0, kJpeg.size() - 2), "lacks its end of image marker"},
        {"in-scan.jpg", kJpeg.substr(0, kJpeg.size() - 30), "lacks its end of image marker"},
        {"in-headers.jpg", kJpegHeaders.substr(0, 40), "cut short or damaged in its headers"},
        {"no-scan.jpg", kJpegHeaders + "\xff\xd9", "cut short or damaged in its headers"},
        {"no-frame.jpg", std::string("\xff\xd8") + segment(0xdb, "q") + segment(0xda, "s") + "dd\xff\xd9",
         "no frame before its scan"},
        {"picture.bmp", kPng, "asks for no picture format"},
    };
    for (const auto& c : cases) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before it is checked.
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        std::string why;
        // A file passes exactly when no reason is expected; for whole files the find below always
        // succeeds, since an empty string is found in any text.
        EXPECT_EQ(tv::pictureFileWhole((dir / c.name).string(), why), *c.said == '\0') << c.name << ": " << why;
        EXPECT_NE(why.find(c.said), std::string::npos) << c.name << ": " << why;
    }
    // The same `why` is used again, so each exact match shows that a call replaces the earlier
    // reason.
    std::string why;
    EXPECT_FALSE(tv::pictureFileWhole((dir / "missing.png").string(), why));
    EXPECT_EQ(why, "there is no such file");
    // A folder with a picture's name must be refused for not being a regular file.
    fs::create_directory(dir / "folder.png");
    EXPECT_FALSE(tv::pictureFileWhole((dir / "folder.png").string(), why));
    EXPECT_EQ(why, "it is not a regular file");
    fs::remove_all(dir);
}

} // namespace
