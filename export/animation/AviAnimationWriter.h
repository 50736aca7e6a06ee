#pragma once
// AVI clips with one video stream in Microsoft Video 1 (every frame a key
// frame), written through the platform's video libraries into a temporary file
// that takes the target's name only when the clip is complete.

#include "export/animation/AnimationWriter.h"

#include <memory>

namespace tv {

class AviAnimationWriter : public AnimationWriter {
public:
    AviAnimationWriter();
    ~AviAnimationWriter() override;

    // The frame size is rounded down to multiples of 4 (the encoder works on
    // 4 x 4 blocks).
    bool Open(const std::string& path, int width, int height, int framesPerSecond) override;
    bool AddFrame(const FrameView& frame) override;
    bool Finish() override;
    void Abort() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace tv
