#include "export/animation/GifAnimationWriter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tv {

namespace {

using Colour = GifPalette::Colour;

void Put16(std::vector<std::uint8_t>& out, int value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Places the pivot of [l, r) where it belongs by component `comp` and returns
// that place. Of the pixels equal to the pivot every second one goes to the
// lower side, so that ranges of one colour are still cut near their middle.
std::size_t Partition(std::vector<Colour>& px, std::size_t l, std::size_t r, std::size_t pivot, int comp)
{
    const std::uint8_t v = px[pivot].c[comp];
    std::swap(px[pivot], px[r - 1]);
    std::size_t store = l;
    int equal = 0;
    for (std::size_t i = l; i + 1 < r; ++i) {
        const std::uint8_t c = px[i].c[comp];
        bool lower = c < v;
        if (c == v)
            lower = (++equal % 2) == 0;
        if (lower) {
            std::swap(px[i], px[store]);
            ++store;
        }
    }
    std::swap(px[r - 1], px[store]);
    return store;
}

// Moves into place o the pixel that stands there in ascending order of `comp`.
void Select(std::vector<Colour>& px, std::size_t l, std::size_t r, std::size_t o, int comp)
{
    while (l + 1 < r) {
        const std::size_t q = Partition(px, l, r, l + (r - l) / 2, comp);
        if (o < q)
            r = q;
        else if (o == q)
            return;
        else
            l = q + 1;
    }
}

} // namespace

void GifPalette::Build(std::vector<Colour>& pixels)
{
    entries.fill(Colour{{0, 0, 0}});
    component.fill(0);
    split.fill(0);
    if (!pixels.empty())
        Split(pixels, 0, pixels.size(), 1, 256, 128, 64, 1);
    // Node 128 covers entry 1 alone; it sends the search to entry 1 (entry 0 is skipped).
    component[128] = 0;
    split[128] = 0;
    entries[0] = Colour{{0, 0, 0}};
}

void GifPalette::Split(std::vector<Colour>& px, std::size_t lo, std::size_t hi, int s, int e, int a, int b, int node)
{
    const std::size_t m = hi - lo;
    if (m == 0)
        return;
    if (e == s + 1) {
        unsigned long sum[3] = {0, 0, 0};
        for (std::size_t i = lo; i < hi; ++i)
            for (int k = 0; k < 3; ++k)
                sum[k] += px[i].c[k];
        for (int k = 0; k < 3; ++k)
            entries[static_cast<std::size_t>(s)].c[k] = static_cast<std::uint8_t>((sum[k] + m / 2) / m);
        return;
    }
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (std::size_t i = lo; i < hi; ++i)
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min<int>(low[k], px[i].c[k]);
            high[k] = std::max<int>(high[k], px[i].c[k]);
        }
    const int range[3] = {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
    int comp = 1;
    if (range[0] > range[1] && range[0] > range[2])
        comp = 0;
    else if (range[1] < range[2])
        comp = 2;
    const std::size_t o = static_cast<std::size_t>(a - s) * m / static_cast<std::size_t>(e - s);
    // With o = m (no pixel goes right) there is no o-th pixel: everything goes left.
    if (o < m) {
        Select(px, lo, hi, lo + o, comp);
        component[static_cast<std::size_t>(node)] = static_cast<std::uint8_t>(comp);
        split[static_cast<std::size_t>(node)] = px[lo + o].c[comp];
    }
    Split(px, lo, lo + o, s, a, a - b, b / 2, 2 * node);
    Split(px, lo + o, hi, a, e, a + b, b / 2, 2 * node + 1);
}

int GifPalette::Nearest(const Colour& colour) const
{
    int best = 1000000;
    int choice = 1;
    Search(1, colour, best, choice);
    return choice;
}

void GifPalette::Search(int node, const Colour& colour, int& best, int& choice) const
{
    if (node >= 256) {
        const int entry = node - 256;
        if (entry == 0)
            return;
        const Colour& p = entries[static_cast<std::size_t>(entry)];
        const int d = std::abs(p.c[0] - colour.c[0]) + std::abs(p.c[1] - colour.c[1]) + std::abs(p.c[2] - colour.c[2]);
        if (d < best) {
            best = d;
            choice = entry;
        }
        return;
    }
    const int v = colour.c[component[static_cast<std::size_t>(node)]];
    const int s = split[static_cast<std::size_t>(node)];
    if (v < s) {
        Search(2 * node, colour, best, choice);
        if (s - v < best)
            Search(2 * node + 1, colour, best, choice);
    } else {
        Search(2 * node + 1, colour, best, choice);
        if (v - s < best)
            Search(2 * node, colour, best, choice);
    }
}

namespace {

// Codes packed from the lowest bit up, cut into sub-blocks of 255 bytes.
class CodeWriter {
public:
    void Put(int code, int width)
    {
        accumulator |= static_cast<std::uint32_t>(code) << bits;
        bits += width;
        while (bits >= 8) {
            Byte(static_cast<std::uint8_t>(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
    }
    std::vector<std::uint8_t> Finish()
    {
        if (bits > 0)
            Byte(static_cast<std::uint8_t>(accumulator & 0xFF));
        accumulator = 0;
        bits = 0;
        if (!block.empty())
            Flush();
        out.push_back(0);
        return std::move(out);
    }

private:
    void Byte(std::uint8_t b)
    {
        block.push_back(b);
        if (block.size() == 255)
            Flush();
    }
    void Flush()
    {
        out.push_back(static_cast<std::uint8_t>(block.size()));
        out.insert(out.end(), block.begin(), block.end());
        block.clear();
    }
    std::uint32_t accumulator = 0;
    int bits = 0;
    std::vector<std::uint8_t> block;
    std::vector<std::uint8_t> out;
};

// The string table: (prefix code, next index) -> code, open addressing.
class CodeTable {
public:
    CodeTable() { Clear(); }
    void Clear() { keys.assign(kSize, -1); }
    int Find(int prefix, int index) const
    {
        const long key = Key(prefix, index);
        for (std::size_t h = Hash(key);; h = (h + 1) % kSize) {
            if (keys[h] < 0)
                return -1;
            if (keys[h] == key)
                return codes[h];
        }
    }
    void Add(int prefix, int index, int code)
    {
        const long key = Key(prefix, index);
        std::size_t h = Hash(key);
        while (keys[h] >= 0)
            h = (h + 1) % kSize;
        keys[h] = key;
        codes[h] = static_cast<std::int16_t>(code);
    }

private:
    static constexpr std::size_t kSize = 9973;   // prime, well above the 3838 codes of a table
    static long Key(int prefix, int index) { return (static_cast<long>(prefix) << 8) | index; }
    static std::size_t Hash(long key) { return static_cast<std::size_t>(key) % kSize; }
    std::vector<long> keys;
    std::vector<std::int16_t> codes = std::vector<std::int16_t>(kSize);
};

} // namespace

std::vector<std::uint8_t> GifLzwBlocks(const std::vector<std::uint8_t>& indices)
{
    constexpr int kClear = 256, kEnd = 257, kFirst = 258;
    CodeWriter writer;
    CodeTable table;
    int width = 9;
    int next = kFirst;
    writer.Put(kClear, width);
    if (indices.empty()) {
        writer.Put(kEnd, 9);
        return writer.Finish();
    }
    int p = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int x = indices[i];
        const int known = table.Find(p, x);
        if (known >= 0) {
            p = known;
            continue;
        }
        writer.Put(p, width);
        const int code = next++;
        table.Add(p, x, code);
        if (code == (1 << width))
            ++width;
        if (code == 4095) {
            writer.Put(kClear, width);
            table.Clear();
            next = kFirst;
            width = 9;
        }
        p = x;
    }
    // Decoders stop once they have every pixel; the closing clear and end
    // codes only end the stream.
    writer.Put(p, width);
    writer.Put(kClear, width);
    writer.Put(kEnd, 9);
    return writer.Finish();
}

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
    previous.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    std::vector<std::uint8_t> head = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(head, w);
    Put16(head, h);
    // A global table of two black entries; every frame brings its own.
    head.insert(head.end(), {0xF0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Loop for ever.
    const char app[] = "NETSCAPE2.0";
    head.insert(head.end(), {0x21, 0xFF, 11});
    head.insert(head.end(), app, app + 11);
    head.insert(head.end(), {3, 1, 0, 0, 0});
    return Write(head);
}

bool GifAnimationWriter::AddFrame(const FrameView& frame)
{
    if (!file) {
        error = "file not open";
        return false;
    }
    if (!frame.pixels || frame.width < width || frame.height < height) {
        error = "frame smaller than the clip";
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<Colour> input;
    input.reserve(first ? count : count / 4);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = frame.Row(y);
        const std::uint8_t* stored = &previous[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4];
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + 4 * x;
            const std::uint8_t* s = stored + 4 * x;
            if (first || p[0] != s[0] || p[1] != s[1] || p[2] != s[2])
                input.push_back(Colour{{p[0], p[1], p[2]}});
        }
    }
    GifPalette palette;
    palette.Build(input);
    input = std::vector<Colour>();

    std::vector<std::uint8_t> indices(count);
    std::size_t k = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = frame.Row(y);
        std::uint8_t* stored = &previous[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4];
        for (int x = 0; x < width; ++x, ++k) {
            const std::uint8_t* p = row + 4 * x;
            std::uint8_t* s = stored + 4 * x;
            if (!first && p[0] == s[0] && p[1] == s[1] && p[2] == s[2]) {
                indices[k] = 0;
                continue;
            }
            const int entry = palette.Nearest(Colour{{p[0], p[1], p[2]}});
            const Colour& c = palette.Entry(entry);
            s[0] = c.c[0];
            s[1] = c.c[1];
            s[2] = c.c[2];
            s[3] = static_cast<std::uint8_t>(entry);
            indices[k] = static_cast<std::uint8_t>(entry);
        }
    }
    first = false;

    std::vector<std::uint8_t> out;
    out.reserve(count / 2 + 1024);
    // Do not dispose, index 0 transparent.
    out.insert(out.end(), {0x21, 0xF9, 4, 0x05});
    Put16(out, FrameDelay(frameIndex++, framesPerSecond));
    out.insert(out.end(), {0, 0});
    out.push_back(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, width);
    Put16(out, height);
    out.push_back(0x80 + 8 - 1);
    for (int i = 0; i < 256; ++i) {
        const Colour& c = palette.Entry(i);
        out.insert(out.end(), {c.c[2], c.c[1], c.c[0]});
    }
    out.push_back(8);
    const std::vector<std::uint8_t> data = GifLzwBlocks(indices);
    out.insert(out.end(), data.begin(), data.end());
    if (!Write(out))
        return false;
    ++frames;
    return true;
}

bool GifAnimationWriter::Finish()
{
    if (!file) {
        error = "file not open";
        return false;
    }
    const bool ok = Write({0x3B}) && file->commit();
    if (!ok && error.empty())
        error = file->error();
    file.reset();
    previous.clear();
    return ok;
}

void GifAnimationWriter::Abort()
{
    if (file)
        file->discard();
    file.reset();
    previous.clear();
}

bool GifAnimationWriter::Write(const std::vector<std::uint8_t>& bytes)
{
    if (!file->write(bytes.data(), bytes.size())) {
        error = file->error();
        return false;
    }
    return true;
}

} // namespace tv
