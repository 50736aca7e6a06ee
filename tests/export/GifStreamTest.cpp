// The GIF encoder (giflib) on its own: a still picture in memory read back by
// ImageMagick, and the failures it reports instead of writing a broken file.

#include "export/gif/GifStream.h"
#include "fileio/AtomicFile.h"
#include "tests/export/CommandOutput.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class GifStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX with a unique suffix in place, so each test gets its own
        // folder.
        char pattern[] = "/tmp/tarvexv-gif-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code overload keeps TearDown from throwing if the folder is already gone.
        fs::remove_all(folder, ec);
    }
    std::string path(const std::string& name) const { return (fs::path(folder) / name).string(); }
    std::string folder;
};

TEST_F(GifStreamTest, AStillPictureInMemoryReadsBackWithItsColours)
{
    // Three colours (the palette is padded to four), 5 x 3 pixels, rows with a
    // stride wider than the picture.
    const std::vector<tv::GifColour> palette = {{255, 0, 0}, {0, 128, 0}, {10, 20, 250}};
    // Each row is 7 bytes, but only the first 5 are pixels. The trailing 9s lie outside the
    // three-colour palette, so reading them would give wrong or missing colours.
    const std::uint8_t indices[] = {0, 1, 2, 0, 1, 9, 9,  //
                                    2, 2, 2, 2, 2, 9, 9,  //
                                    1, 0, 1, 0, 1, 9, 9};
    tv::GifImage image;
    image.indices = indices;
    image.width = 5;
    image.height = 3;
    image.stride = 7;
    tv::GifStream gif;
    // The calls go in order: Begin, then Add for each image, then Finish. Only after Finish do the
    // bytes hold a complete picture.
    ASSERT_TRUE(gif.Begin(5, 3, palette, false)) << gif.Error();
    ASSERT_TRUE(gif.Add(image)) << gif.Error();
    ASSERT_TRUE(gif.Finish()) << gif.Error();
    const std::vector<std::uint8_t>& bytes = gif.Bytes();
    ASSERT_GT(bytes.size(), 20u);
    // "GIF89a" is the format's signature and 0x3B its trailer byte.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    EXPECT_EQ(bytes.back(), 0x3B);
    const std::string file = path("still.gif");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    std::string convert = TARVEXV_IDENTIFY;
    // The convert path is taken from the identify path by replacing the last "identify", so both
    // are expected in the same folder.
    convert.replace(convert.rfind("identify"), 8, "convert");
    // Raw 8-bit RGB gives 3 bytes per pixel: 5 × 3 pixels × 3 = 45 bytes.
    const std::string rgb = Output(convert + " '" + file + "' -depth 8 rgb:-");
    ASSERT_EQ(rgb.size(), 5u * 3u * 3u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // The source is indexed with the stride (y * 7 + x) and the decoded output with the
            // width (y * 5 + x).
            const tv::GifColour& want = palette[indices[y * 7 + x]];
            const std::size_t i = static_cast<std::size_t>(y * 5 + x) * 3;
            EXPECT_EQ(static_cast<std::uint8_t>(rgb[i]), want.red) << x << "," << y;
            EXPECT_EQ(static_cast<std::uint8_t>(rgb[i + 1]), want.green) << x << "," << y;
            EXPECT_EQ(static_cast<std::uint8_t>(rgb[i + 2]), want.blue) << x << "," << y;
        }
    // %n is the number of frames; a still picture has exactly one.
    EXPECT_EQ(Output(std::string(TARVEXV_IDENTIFY) + " -format '%w %h %n\\n' '" + file + "'"), "5 3 1\n");
}

TEST_F(GifStreamTest, MisuseIsReportedNotWritten)
{
    const std::uint8_t pixels[4] = {0, 1, 1, 0};
    tv::GifImage image;
    image.indices = pixels;
    image.width = 2;
    image.height = 2;
    {
        tv::GifStream gif;
        // Add before Begin fails with a message, and Finish after that fails too.
        EXPECT_FALSE(gif.Add(image));
        EXPECT_FALSE(gif.Error().empty());
        EXPECT_FALSE(gif.Finish());
    }
    {
        tv::GifStream gif;
        EXPECT_FALSE(gif.Begin(0, 10, {}, false));
        EXPECT_FALSE(gif.Error().empty());
    }
    {
        tv::GifStream gif;
        // A 257-colour palette is refused before giflib sees it, with a message naming the 256
        // limit.
        EXPECT_FALSE(gif.Begin(2, 2, std::vector<tv::GifColour>(257), false));
        EXPECT_NE(gif.Error().find("256"), std::string::npos) << gif.Error();
    }
    {   // No palette anywhere: giflib's own error.
        tv::GifStream gif;
        // Begin accepts an empty palette. The failure comes from giflib at Add, and its code is
        // kept through ErrorCode().
        ASSERT_TRUE(gif.Begin(2, 2, {}, false));
        EXPECT_FALSE(gif.Add(image));
        EXPECT_EQ(gif.ErrorCode(), E_GIF_ERR_NO_COLOR_MAP);
        EXPECT_NE(gif.Error().find(GifErrorString(E_GIF_ERR_NO_COLOR_MAP)), std::string::npos) << gif.Error();
        EXPECT_FALSE(gif.Finish());
    }
    {   // An image outside the screen, a transparent index outside the palette.
        tv::GifStream gif;
        ASSERT_TRUE(gif.Begin(2, 2, {{0, 0, 0}, {255, 255, 255}}, true));
        tv::GifImage shifted = image;
        shifted.left = 1;
        // left = 1 with width 2 reaches past the 2-pixel-wide screen.
        EXPECT_FALSE(gif.Add(shifted));
        tv::GifStream other;
        ASSERT_TRUE(other.Begin(2, 2, {{0, 0, 0}, {255, 255, 255}}, true));
        tv::GifImage control = image;
        control.control = true;
        // Index 2 lies outside the two-colour palette.
        control.transparent = 2;
        EXPECT_FALSE(other.Add(control));
        EXPECT_FALSE(other.Error().empty());
    }
}

TEST_F(GifStreamTest, AFileThatRefusesTheBytesGivesTheSystemsReason)
{
    // A stream whose file was closed under it: every write fails.
    const std::string target = path("refused.gif");
    tv::AtomicFile file(target);
    ASSERT_TRUE(file.open());
    tv::GifStream gif(file);
    // discard() closes the file the stream writes to, so the first write in Begin fails with the
    // file's own message and no target file appears.
    file.discard();
    EXPECT_FALSE(gif.Begin(4, 4, {{0, 0, 0}, {1, 1, 1}}, true));
    EXPECT_EQ(gif.Error(), "file not open");
    EXPECT_FALSE(fs::exists(target));
}

} // namespace
