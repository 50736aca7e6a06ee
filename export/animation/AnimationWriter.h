#pragma once
// The common face of the clip writers (AVI and animated GIF): frames go in one
// after another, and the file appears under its name only when Finish succeeds.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tv {

// One frame: rows from the top, 4 bytes a pixel in the order blue, green, red,
// and one byte that is ignored (the memory layout of a 32-bit RGB image on a
// little-endian machine).
struct FrameView {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;   // bytes from one row to the next

    const std::uint8_t* Row(int y) const { return pixels + stride * y; }
};

class AnimationWriter {
public:
    virtual ~AnimationWriter() = default;
    // Starts the file. The writer's frame size may be smaller than asked (the
    // AVI writer rounds it down to multiples of 4): see Width() and Height().
    // False (with Error()) when nothing can be written.
    virtual bool Open(const std::string& path, int width, int height, int framesPerSecond) = 0;
    // Adds one frame; a frame larger than the writer's size is cut at the right
    // and bottom, a smaller one is refused.
    virtual bool AddFrame(const FrameView& frame) = 0;
    // Ends the stream and puts the file in place; an existing file of the name
    // is replaced only now. False (with Error()) when any step failed, and
    // then an existing file stays as it was.
    virtual bool Finish() = 0;
    // Drops everything written; an existing file stays as it was.
    virtual void Abort() = 0;

    int Width() const { return width; }
    int Height() const { return height; }
    int FramesWritten() const { return frames; }
    const std::string& Error() const { return error; }

protected:
    int width = 0;
    int height = 0;
    int frames = 0;
    std::string error;
};

} // namespace tv
