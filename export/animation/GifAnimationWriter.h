#pragma once
// Animated GIF clips: a palette of 255 colours per frame by a median split of
// the frame's changed pixels, unchanged pixels left transparent over the frame
// before, and LZW-packed image data.

#include "export/animation/AnimationWriter.h"
#include "fileio/AtomicFile.h"

#include <array>
#include <memory>
#include <vector>

namespace tv {

// The colours of one frame and the tree that finds the nearest of them.
class GifPalette {
public:
    struct Colour {
        std::uint8_t c[3];   // the pixel's bytes 0, 1 and 2 (blue, green, red)
    };
    // Builds entries 1..255 from the pixels (which are reordered). Entry 0 is
    // black and stands for "unchanged"; entries whose range got no pixels stay black.
    void Build(std::vector<Colour>& pixels);
    // The entry nearest to the colour by the sum of the component differences;
    // never 0.
    int Nearest(const Colour& colour) const;
    const Colour& Entry(int i) const { return entries[static_cast<std::size_t>(i)]; }

private:
    void Split(std::vector<Colour>& pixels, std::size_t lo, std::size_t hi, int s, int e, int a, int b, int node);
    void Search(int node, const Colour& colour, int& best, int& choice) const;

    std::array<Colour, 256> entries{};
    std::array<std::uint8_t, 256> component{};
    std::array<std::uint8_t, 256> split{};
};

// LZW coding of 8-bit indices as GIF stores them (minimum code size 8), the
// bytes already cut into sub-blocks and ended by the empty block.
std::vector<std::uint8_t> GifLzwBlocks(const std::vector<std::uint8_t>& indices);

class GifAnimationWriter : public AnimationWriter {
public:
    bool Open(const std::string& path, int width, int height, int framesPerSecond) override;
    bool AddFrame(const FrameView& frame) override;
    bool Finish() override;
    void Abort() override;

    // How long frame `index` (from 0) of a clip of `framesPerSecond` is shown,
    // in the hundredths of a second a GIF counts in: the rounding is carried
    // over so that the clip lasts as long as it was made for, and every frame
    // gets at least one hundredth (players take 0 as "as fast as you like").
    static int FrameDelay(int index, int framesPerSecond);

private:
    bool Write(const std::vector<std::uint8_t>& bytes);

    int framesPerSecond = 50;
    int frameIndex = 0;
    std::unique_ptr<AtomicFile> file;
    // Per pixel the colour it was last given (bytes 0-2) and its index (byte 3).
    std::vector<std::uint8_t> previous;
    bool first = true;
};

} // namespace tv
