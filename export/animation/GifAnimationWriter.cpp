#include "export/animation/GifAnimationWriter.h"

#include <gif_lib.h>

#include <algorithm>

namespace tv {

namespace {

// Entry 0 of every frame's palette stands for "unchanged" (transparent); the
// quantiser's colours are entries 1 to 255.
constexpr int kColours = 255;

// The changed pixels of a frame, one component a list (red, green, blue).
struct Changed {
    std::vector<GifByteType> red, green, blue;
    void Reserve(std::size_t n)
    {
        red.reserve(n);
        green.reserve(n);
        blue.reserve(n);
    }
    void Add(const std::uint8_t* bgr)
    {
        blue.push_back(bgr[0]);
        green.push_back(bgr[1]);
        red.push_back(bgr[2]);
    }
    std::size_t Size() const { return red.size(); }
};

// giflib's median cut of the pixels into at most 255 boxes (on colours cut to
// 5 bits a component), each pixel's entry in `entries` (from 1). Each entry's
// colour is the mean of its pixels in full 8 bits: giflib's own palette
// colours are means of the 5-bit cells, a few steps darker than the picture,
// and rarely exact, so that unchanged pixels would be drawn again every frame.
bool Quantise(Changed& pixels, std::vector<std::uint8_t>& entries, std::vector<GifColour>& palette)
{
    const std::size_t n = pixels.Size();
    palette.assign(256, GifColour{});
    entries.assign(n, 0);
    if (n == 0)
        return true;
    GifColorType map[256] = {};
    int size = kColours;
    if (GifQuantizeBuffer(static_cast<unsigned>(n), 1, &size, pixels.red.data(), pixels.green.data(),
                          pixels.blue.data(), entries.data(), map) != GIF_OK)
        return false;
    std::vector<unsigned long long> sum(static_cast<std::size_t>(kColours) * 4, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (entries[i] >= kColours)
            return false;
        unsigned long long* s = &sum[static_cast<std::size_t>(entries[i]) * 4];
        s[0] += pixels.red[i];
        s[1] += pixels.green[i];
        s[2] += pixels.blue[i];
        ++s[3];
        ++entries[i];
    }
    for (std::size_t e = 0; e < static_cast<std::size_t>(kColours); ++e) {
        const unsigned long long* s = &sum[e * 4];
        if (!s[3])
            continue;
        auto mean = [&s](int k) { return static_cast<std::uint8_t>((s[k] + s[3] / 2) / s[3]); };
        palette[e + 1] = GifColour{mean(0), mean(1), mean(2)};
    }
    return true;
}

} // namespace

int GifAnimationWriter::FrameDelay(int index, int framesPerSecond)
{
    const long long fps = std::max(framesPerSecond, 1);
    const auto end = [fps](long long frame) { return (200 * frame + fps) / (2 * fps); };  // 100 frame / fps, rounded
    const long long delay = end(index + 1LL) - end(index);
    return static_cast<int>(std::clamp<long long>(delay, 1, 0xFFFF));
}

bool GifAnimationWriter::Open(const std::string& path, int w, int h, int fps)
{
    framesPerSecond = fps;
    frameIndex = 0;
    Abort();
    error.clear();
    frames = 0;
    first = true;
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF) {
        error = "frame size out of range";
        return false;
    }
    width = w;
    height = h;
    file = std::make_unique<AtomicFile>(path);
    if (!file->open()) {
        error = file->error();
        file.reset();
        return false;
    }
    previous.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, 0);
    stream = std::make_unique<GifStream>(*file);
    // A screen palette of two black entries (every frame brings its own), and
    // the clip repeated for ever.
    if (!stream->Begin(w, h, {GifColour{}, GifColour{}}, true)) {
        error = stream->Error();
        Abort();
        return false;
    }
    return true;
}

bool GifAnimationWriter::AddFrame(const FrameView& frame)
{
    if (!stream) {
        error = "file not open";
        return false;
    }
    if (!frame.pixels || frame.width < width || frame.height < height) {
        error = "frame smaller than the clip";
        return false;
    }
    // A pixel is changed when it differs from the colour it was last shown in,
    // so that a colour the palette missed is drawn again, nearer, in the next
    // frame; the others stay transparent, and so the clip small.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto changed = [this](const std::uint8_t* pixel, const std::uint8_t* shown) {
        return first || pixel[0] != shown[0] || pixel[1] != shown[1] || pixel[2] != shown[2];
    };
    auto shownRow = [this](int y) { return &previous[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3]; };
    Changed pixels;
    pixels.Reserve(first ? count : count / 4);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = frame.Row(y);
        const std::uint8_t* shown = shownRow(y);
        for (int x = 0; x < width; ++x)
            if (changed(row + 4 * x, shown + 3 * x))
                pixels.Add(row + 4 * x);
    }
    GifImage image;
    std::vector<std::uint8_t> entries;
    if (!Quantise(pixels, entries, image.palette)) {
        error = "GIF: the frame's colours could not be reduced to a palette";
        return false;
    }
    pixels = Changed();

    std::vector<std::uint8_t> indices(count, 0);
    std::size_t k = 0, next = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = frame.Row(y);
        std::uint8_t* shown = shownRow(y);
        for (int x = 0; x < width; ++x, ++k) {
            std::uint8_t* s = shown + 3 * x;
            if (!changed(row + 4 * x, s))
                continue;
            const std::uint8_t entry = entries[next++];
            const GifColour& c = image.palette[entry];
            s[0] = c.blue;
            s[1] = c.green;
            s[2] = c.red;
            indices[k] = entry;
        }
    }
    first = false;

    image.indices = indices.data();
    image.width = width;
    image.height = height;
    image.control = true;
    image.delay = FrameDelay(frameIndex++, framesPerSecond);
    image.transparent = 0;
    if (!stream->Add(image)) {
        error = stream->Error();
        return false;
    }
    ++frames;
    return true;
}

bool GifAnimationWriter::Finish()
{
    if (!stream) {
        error = "file not open";
        return false;
    }
    bool ok = stream->Finish();
    if (!ok)
        error = stream->Error();
    stream.reset();
    if (ok && !file->commit()) {
        ok = false;
        error = file->error();
    }
    file.reset();
    previous.clear();
    return ok;
}

void GifAnimationWriter::Abort()
{
    stream.reset();
    if (file)
        file->discard();
    file.reset();
    previous.clear();
}

} // namespace tv
