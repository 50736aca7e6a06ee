// The clip writers read back by independent readers: ffprobe for AVI files,
// ffmpeg and ImageMagick for animated GIFs (which giflib writes); and what a
// cancelled or failing export leaves on disk.

#include "export/animation/AviAnimationWriter.h"
#include "export/animation/ClipPlan.h"
#include "export/animation/GifAnimationWriter.h"
#include "tests/export/CommandOutput.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <cstring>

#include <dlfcn.h>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// A picture of 4-byte pixels (blue, green, red, unused), rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
    Picture(int w, int h) : width(w), height(h), bytes(static_cast<std::size_t>(w) * h * 4, 0) {}
    void Set(int x, int y, int r, int g, int b)
    {
        std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
        p[0] = static_cast<std::uint8_t>(b);
        p[1] = static_cast<std::uint8_t>(g);
        p[2] = static_cast<std::uint8_t>(r);
    }
    std::array<int, 3> Rgb(int x, int y) const
    {
        const std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[2], p[1], p[0]};
    }
    tv::FrameView View() const { return {bytes.data(), width, height, static_cast<std::ptrdiff_t>(width) * 4}; }
};

// A dark background with a coloured bar that moves with the frame number, and
// a smooth gradient so that the frame has more than 256 colours.
Picture MovingBar(int w, int h, int frame)
{
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.Set(x, y, 20 + x * 200 / w, 30 + y * 150 / h, 60);
    const int left = (frame * 7) % (w - 10);
    for (int y = h / 3; y < 2 * h / 3; ++y)
        for (int x = left; x < left + 10; ++x)
            p.Set(x, y, 250, 240, 10);
    return p;
}

class ClipWritersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tarvexv-clip-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string path(const std::string& name) const { return (fs::path(folder) / name).string(); }
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})); }
    static std::string get(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string folder;
};

TEST_F(ClipWritersTest, AnAviClipIsReadBackByFfprobeWithItsCodecSizeRateAndKeyFrames)
{
    struct Case {
        int width, height, fps, frames;
        int expectWidth, expectHeight;
    };
    const Case cases[] = {
        {403, 301, 20, 9, 400, 300},   // cut down to multiples of 4
        {64, 48, 25, 3, 64, 48},
        {7, 5, 1, 1, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string file = path("clip.avi");
        tv::AviAnimationWriter writer;
        ASSERT_TRUE(writer.Open(file, c.width, c.height, c.fps)) << writer.Error();
        EXPECT_EQ(writer.Width(), c.expectWidth);
        EXPECT_EQ(writer.Height(), c.expectHeight);
        for (int i = 0; i < c.frames; ++i)
            ASSERT_TRUE(writer.AddFrame(MovingBar(c.width, c.height, i).View())) << writer.Error();
        ASSERT_TRUE(writer.Finish()) << writer.Error();
        EXPECT_EQ(entries(), 1u);

        const std::string out = Output(std::string(TARVEXV_FFPROBE) +
                                    " -v error -count_frames -select_streams v:0 -show_streams -show_frames"
                                    " -show_entries stream=codec_name,width,height,r_frame_rate,nb_read_frames:"
                                    "frame=key_frame -of json '" + file + "'");
        const nlohmann::json probe = nlohmann::json::parse(out, nullptr, false);
        ASSERT_FALSE(probe.is_discarded()) << out;
        ASSERT_EQ(probe["streams"].size(), 1u) << out;
        const auto& stream = probe["streams"][0];
        EXPECT_EQ(stream["codec_name"], "msvideo1");
        EXPECT_EQ(stream["width"], c.expectWidth);
        EXPECT_EQ(stream["height"], c.expectHeight);
        EXPECT_EQ(stream["r_frame_rate"], std::to_string(c.fps) + "/1");
        EXPECT_EQ(stream["nb_read_frames"], std::to_string(c.frames));
        ASSERT_EQ(probe["frames"].size(), static_cast<std::size_t>(c.frames));
        for (const auto& frame : probe["frames"])
            EXPECT_EQ(frame["key_frame"], 1);
        fs::remove(file);
    }
}

TEST_F(ClipWritersTest, TheAviFrameShowsThePictureInItsColours)
{
    // Top half red, bottom half blue: a decoder must see them where they were.
    Picture p(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            y < 16 ? p.Set(x, y, 255, 0, 0) : p.Set(x, y, 0, 0, 255);
    const std::string file = path("colours.avi");
    tv::AviAnimationWriter writer;
    ASSERT_TRUE(writer.Open(file, 32, 32, 10));
    ASSERT_TRUE(writer.AddFrame(p.View()));
    ASSERT_TRUE(writer.Finish());
    // ffmpeg comes with ffprobe.
    std::string ffmpeg = TARVEXV_FFPROBE;
    ffmpeg.replace(ffmpeg.rfind("ffprobe"), 7, "ffmpeg");
    const std::string raw = Output(ffmpeg + " -v error -i '" + file + "' -frames:v 1 -f rawvideo -pix_fmt rgb24 -");
    ASSERT_EQ(raw.size(), 32u * 32u * 3u);
    auto at = [&raw](int x, int y, int k) { return static_cast<unsigned char>(raw[(y * 32 + x) * 3 + k]); };
    EXPECT_GT(at(5, 5, 0), 240);
    EXPECT_LT(at(5, 5, 2), 10);
    EXPECT_LT(at(5, 25, 0), 10);
    EXPECT_GT(at(5, 25, 2), 240);
}

TEST_F(ClipWritersTest, WithoutItsVideoModuleTheAviWriterSaysWhyAndWritesNothing)
{
    const std::string notALibrary = path("not-a-module.so");
    std::ofstream(notALibrary) << "not a library";
    // A library that is there but is not the program's: giflib, which the
    // tests link (the C library's functions may be the sanitizers' own, in
    // the test program itself).
    Dl_info info{};
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(&DGifCloseFile), &info), 0);
    ASSERT_NE(info.dli_fname, nullptr);
    const std::string foreign = info.dli_fname;
    ASSERT_NE(foreign.find(".so"), std::string::npos) << foreign;
    struct Case {
        std::vector<std::string> places;
        std::string reason;
    } const cases[] = {
        {{path("missing/libtarvexv-avi.so")}, "it is neither beside the program nor in its helpers' folder"},
        {{notALibrary}, notALibrary},
        {{foreign}, foreign + ": not the program's video module"},
    };
    Picture p(32, 32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places.front());
        const std::string file = path("no-module.avi");
        tv::AviAnimationWriter writer(c.places);
        EXPECT_FALSE(writer.Open(file, 32, 32, 10));
        EXPECT_NE(writer.Error().find("the video module libtarvexv-avi.so cannot be loaded"), std::string::npos)
            << writer.Error();
        EXPECT_NE(writer.Error().find(c.reason), std::string::npos) << writer.Error();
        EXPECT_FALSE(writer.AddFrame(p.View()));
        EXPECT_EQ(writer.Error(), "the clip is not open");
        EXPECT_FALSE(writer.Finish());
        writer.Abort();
        EXPECT_FALSE(fs::exists(file));
    }
}

// The frames of a GIF as independent decoders read them, w x h pixels each.
using Frames = std::vector<std::vector<std::uint8_t>>;

Frames Split(const std::string& raw, std::size_t frameBytes)
{
    Frames frames;
    for (std::size_t at = 0; frameBytes > 0 && at + frameBytes <= raw.size(); at += frameBytes)
        frames.emplace_back(raw.begin() + static_cast<std::ptrdiff_t>(at),
                            raw.begin() + static_cast<std::ptrdiff_t>(at + frameBytes));
    if (frameBytes == 0 || raw.size() % frameBytes != 0)
        frames.clear();
    return frames;
}

// What a player shows, frame by frame (each image laid over the picture
// before, transparent pixels keeping it), by ffmpeg's decoder: RGB.
Frames ShownFrames(const std::string& file, int w, int h)
{
    std::string ffmpeg = TARVEXV_FFPROBE;
    ffmpeg.replace(ffmpeg.rfind("ffprobe"), 7, "ffmpeg");
    return Split(Output(ffmpeg + " -v error -i '" + file + "' -fps_mode passthrough -f rawvideo -pix_fmt rgb24 -"),
                 static_cast<std::size_t>(w) * h * 3);
}

// Each image itself, by ImageMagick: RGBA, alpha 0 where it is transparent.
Frames OwnFrames(const std::string& file, int w, int h)
{
    std::string convert = TARVEXV_IDENTIFY;
    convert.replace(convert.rfind("identify"), 8, "convert");
    return Split(Output(convert + " '" + file + "' -depth 8 rgba:-"), static_cast<std::size_t>(w) * h * 4);
}

// The values of `key` in ImageMagick's verbose report on the file, one a frame
// (a key of the file, as Iterations, is repeated for every frame).
std::vector<std::string> Verbose(const std::string& file, const std::string& key)
{
    std::istringstream lines(Output(std::string(TARVEXV_IDENTIFY) + " -verbose '" + file + "'"));
    std::vector<std::string> values;
    std::string line;
    const std::string prefix = "  " + key + ": ";
    while (std::getline(lines, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            values.push_back(line.substr(prefix.size()));
    return values;
}

int Difference(const std::array<int, 3>& want, const std::uint8_t* got)
{
    return std::abs(want[0] - got[0]) + std::abs(want[1] - got[1]) + std::abs(want[2] - got[2]);
}

TEST_F(ClipWritersTest, AGifClipDecodesToItsFramesWithTheirDelayAndSize)
{
    const int w = 120, h = 90, count = 6;
    std::vector<Picture> pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back(MovingBar(w, h, i));
    const std::string file = path("clip.gif");
    tv::GifAnimationWriter writer;
    ASSERT_TRUE(writer.Open(file, w, h, 25)) << writer.Error();
    for (const Picture& p : pictures)
        ASSERT_TRUE(writer.AddFrame(p.View())) << writer.Error();
    ASSERT_TRUE(writer.Finish()) << writer.Error();

    // What a viewer shows is each frame within the palette's quantisation:
    // giflib's quantiser cuts components to 5 bits, and this gradient's some
    // 500 cells of them share 255 entries.
    const Frames shown = ShownFrames(file, w, h);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                worst = std::max(worst, Difference(pictures[k].Rgb(x, y), &shown[k][(static_cast<std::size_t>(y) * w + x) * 3]));
        EXPECT_LE(worst, 48);
    }

    // The images themselves: the first covers the picture, the later ones
    // leave transparent what did not change and was shown exactly (of this
    // gradient a few hundred pixels; of the view's plain background, most).
    const Frames own = OwnFrames(file, w, h);
    ASSERT_EQ(own.size(), static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < own.size(); ++k) {
        std::size_t transparent = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i)
            transparent += own[k][i * 4 + 3] == 0;
        if (k == 0)
            EXPECT_EQ(transparent, 0u);
        else
            EXPECT_GT(transparent, 100u) << "frame " << k;
    }

    // ImageMagick agrees on the frames, the delay and the size; each frame has
    // a palette of its own (the screen's has two entries), stays in place when
    // the next comes, and the clip repeats for ever.
    const std::string info =
        Output(std::string(TARVEXV_IDENTIFY) + " -format '%T %W %H %w %h %D\\n' '" + file + "'");
    std::istringstream lines(info);
    std::string line;
    int frames = 0;
    while (std::getline(lines, line)) {
        EXPECT_EQ(line, "4 120 90 120 90 None");
        ++frames;
    }
    EXPECT_EQ(frames, count);
    EXPECT_EQ(Verbose(file, "Colormap entries"), std::vector<std::string>(count, "256"));
    const std::vector<std::string> loops = Verbose(file, "Iterations");
    ASSERT_FALSE(loops.empty());
    EXPECT_EQ(loops[0], "0") << "repeated for ever";
}

// A clip plays as long as it was made for: the frames' delays, as ImageMagick
// reads them, add up to the clip's time in hundredths of a second.
TEST_F(ClipWritersTest, AGifClipPlaysAtItsFrameRate)
{
    struct Case {
        int fps;
        const char* delays;  // identify's %T of the six frames
    } cases[] = {
        {20, "5 5 5 5 5 5"},
        {30, "3 4 3 3 4 3"},
        {7, "14 15 14 14 14 15"},
        {200, "1 1 1 1 1 1"},  // never 0, which players take as "at once"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        const std::string file = path("rate.gif");
        tv::GifAnimationWriter writer;
        ASSERT_TRUE(writer.Open(file, 40, 30, c.fps)) << writer.Error();
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(writer.AddFrame(MovingBar(40, 30, i).View())) << writer.Error();
        ASSERT_TRUE(writer.Finish()) << writer.Error();
        std::string delays = Output(std::string(TARVEXV_IDENTIFY) + " -format '%T ' '" + file + "'");
        while (!delays.empty() && delays.back() == ' ')
            delays.pop_back();
        EXPECT_EQ(delays, c.delays);
    }
}

TEST_F(ClipWritersTest, AnUnchangedPixelIsTransparentOnlyWhereItsPaletteColourWasExact)
{
    // Two identical frames: a pixel whose colour the first palette held exactly
    // is left transparent; the others are quantised again.
    Picture p(40, 30);
    std::mt19937 random(7);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            x < 20 ? p.Set(x, y, 200, 10, 10) : p.Set(x, y, random() % 256, random() % 256, random() % 256);
    const std::string file = path("same.gif");
    tv::GifAnimationWriter writer;
    ASSERT_TRUE(writer.Open(file, 40, 30, 25));
    ASSERT_TRUE(writer.AddFrame(p.View()));
    ASSERT_TRUE(writer.AddFrame(p.View()));
    ASSERT_TRUE(writer.Finish());
    const Frames own = OwnFrames(file, 40, 30);
    ASSERT_EQ(own.size(), 2u);
    int exact = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * 40 + x) * 4;
            ASSERT_EQ(own[0][i + 3], 255);
            const bool same = Difference(p.Rgb(x, y), &own[0][i]) == 0;
            exact += same;
            EXPECT_EQ(own[1][i + 3] == 0, same) << x << "," << y;
        }
    // The plain red half is held exactly and so is transparent in the second
    // frame; most random colours are not.
    EXPECT_EQ(own[1][3], 0);
    EXPECT_GE(exact, 20 * 30);
    EXPECT_LT(exact, 40 * 30);
    // And a player shows the second frame as the first.
    const Frames shown = ShownFrames(file, 40, 30);
    ASSERT_EQ(shown.size(), 2u);
    for (std::size_t i = 0; i < 40u * 30u; ++i) {
        if (own[1][i * 4 + 3] == 0) {
            ASSERT_EQ(Difference({shown[0][i * 3], shown[0][i * 3 + 1], shown[0][i * 3 + 2]}, &shown[1][i * 3]), 0)
                << i;
        }
    }
}

TEST_F(ClipWritersTest, EveryFrameOfAGifClipHasAPaletteOfItsOwn)
{
    // Each frame has 225 colours of two components of its own (red and green,
    // green and blue, red and blue), in steps of 8: 675 in all, which no palette of
    // 256 holds, while each frame's own palette holds its colours exactly.
    const int w = 64, h = 48;
    std::vector<Picture> pictures(3, Picture(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = (y * w + x) % 225;
            const int a = 4 + 8 * (i % 15), b = 4 + 8 * (i / 15);
            pictures[0].Set(x, y, a, b, 0);
            pictures[1].Set(x, y, 0, a, b);
            pictures[2].Set(x, y, b, 0, a);
        }
    const std::string file = path("palettes.gif");
    tv::GifAnimationWriter writer;
    ASSERT_TRUE(writer.Open(file, w, h, 10));
    for (const Picture& p : pictures)
        ASSERT_TRUE(writer.AddFrame(p.View())) << writer.Error();
    ASSERT_TRUE(writer.Finish()) << writer.Error();
    const Frames shown = ShownFrames(file, w, h);
    ASSERT_EQ(shown.size(), pictures.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                worst = std::max(worst, Difference(pictures[k].Rgb(x, y), &shown[k][(static_cast<std::size_t>(y) * w + x) * 3]));
        EXPECT_EQ(worst, 0) << "frame " << k;
    }
}

TEST_F(ClipWritersTest, ALargeGifClipFrameDecodesWhole)
{
    // Enough noise to fill giflib's code table many times over, and a frame
    // wider than a GIF sub-block.
    const int w = 700, h = 100;
    Picture noise(w, h);
    std::mt19937 random(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = static_cast<int>(random() % 8) * 32;
            noise.Set(x, y, v, 255 - v, (x * 3) & 255);
        }
    const std::string file = path("large.gif");
    tv::GifAnimationWriter writer;
    ASSERT_TRUE(writer.Open(file, w, h, 10));
    ASSERT_TRUE(writer.AddFrame(noise.View()));
    ASSERT_TRUE(writer.AddFrame(MovingBar(w, h, 1).View()));
    ASSERT_TRUE(writer.Finish()) << writer.Error();
    const Frames shown = ShownFrames(file, w, h);
    ASSERT_EQ(shown.size(), 2u);
    const Frames own = OwnFrames(file, w, h);
    ASSERT_EQ(own.size(), 2u);
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i)
        ASSERT_EQ(own[0][i * 4 + 3], 255) << "the noise covers the picture, pixel " << i;
    // The last frame is seen whole.
    const Picture last = MovingBar(w, h, 1);
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            worst = std::max(worst, Difference(last.Rgb(x, y), &shown[1][(static_cast<std::size_t>(y) * w + x) * 3]));
    EXPECT_LE(worst, 48);
}

TEST_F(ClipWritersTest, ACancelledOrFailingExportLeavesTheOldFileAndNoTemporaryFile)
{
    using Make = std::function<std::unique_ptr<tv::AnimationWriter>()>;
    const std::pair<const char*, Make> writers[] = {
        {"clip.avi", [] { return std::make_unique<tv::AviAnimationWriter>(); }},
        {"clip.gif", [] { return std::make_unique<tv::GifAnimationWriter>(); }},
    };
    for (const auto& [name, make] : writers) {
        SCOPED_TRACE(name);
        const std::string target = path(name);
        std::ofstream(target, std::ios::binary) << "old clip";

        {   // Cancelled after some frames.
            auto writer = make();
            ASSERT_TRUE(writer->Open(target, 64, 48, 20)) << writer->Error();
            ASSERT_TRUE(writer->AddFrame(MovingBar(64, 48, 0).View()));
            writer->Abort();
            EXPECT_EQ(get(target), "old clip");
            EXPECT_EQ(entries(), 1u);
        }
        {   // Abandoned without a word (the writer goes away mid-clip).
            auto writer = make();
            ASSERT_TRUE(writer->Open(target, 64, 48, 20));
            ASSERT_TRUE(writer->AddFrame(MovingBar(64, 48, 0).View()));
        }
        EXPECT_EQ(get(target), "old clip");
        EXPECT_EQ(entries(), 1u);

        {   // The disk fills up: a file size limit makes the writes fail.
            struct rlimit old {};
            getrlimit(RLIMIT_FSIZE, &old);
            auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = old;
            small.rlim_cur = 20000;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            auto writer = make();
            bool ok = writer->Open(target, 320, 240, 20);
            for (int i = 0; i < 40 && ok; ++i)
                ok = writer->AddFrame(MovingBar(320, 240, i).View());
            if (ok)
                ok = writer->Finish();
            else
                writer->Abort();
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
            EXPECT_FALSE(ok);
            // The system's own reason, as a full disk would give "No space
            // left on device", not a reason made up on the way.
            EXPECT_NE(writer->Error().find(std::strerror(EFBIG)), std::string::npos) << writer->Error();
            EXPECT_EQ(writer->Error().find(std::strerror(EIO)), std::string::npos) << writer->Error();
        }
        EXPECT_EQ(get(target), "old clip");
        EXPECT_EQ(entries(), 1u);
        fs::remove(target);
    }
}

TEST_F(ClipWritersTest, AFolderThatTakesNoFileGivesAnErrorAndWritesNothing)
{
    tv::AviAnimationWriter avi;
    EXPECT_FALSE(avi.Open(path("missing/clip.avi"), 64, 48, 20));
    EXPECT_NE(avi.Error().find("AVI Engine failed to initialize"), std::string::npos) << avi.Error();
    tv::GifAnimationWriter gif;
    EXPECT_FALSE(gif.Open(path("missing/clip.gif"), 64, 48, 20));
    EXPECT_FALSE(gif.Error().empty());
    EXPECT_EQ(entries(), 0u);
}

} // namespace
