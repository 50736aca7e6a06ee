#pragma once
// Animated GIF clips: a palette of 255 colours per frame, made by giflib's
// quantiser from the frame's changed pixels, unchanged pixels left
// transparent over the frame before; the file is written by GifStream (giflib).

#include "export/animation/AnimationWriter.h"
#include "export/gif/GifStream.h"
#include "fileio/AtomicFile.h"

#include <memory>
#include <vector>

namespace tv {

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
    int framesPerSecond = 50;
    int frameIndex = 0;
    std::unique_ptr<AtomicFile> file;
    std::unique_ptr<GifStream> stream;   // writes to `file`
    // Per pixel the colour it was last shown in (blue, green, red).
    std::vector<std::uint8_t> previous;
    bool first = true;
};

} // namespace tv
