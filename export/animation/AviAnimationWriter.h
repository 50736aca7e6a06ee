#pragma once
// AVI clips with one video stream in Microsoft Video 1 (every frame a key
// frame), written through the platform's video libraries into a temporary file
// that takes the target's name only when the clip is complete. The libraries
// are used from the program's video module (libtarvexv-avi.so, in the
// program's helpers' folders), loaded when the writer opens its first clip: starting the program
// does not load them and the hundred libraries they bring.

#include "export/animation/AnimationWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace tv {

class AviAnimationWriter : public AnimationWriter {
public:
    AviAnimationWriter();
    // Looks for the module at these paths only, in turn (for the tests of a
    // missing or foreign module).
    explicit AviAnimationWriter(std::vector<std::string> modulePlaces);
    ~AviAnimationWriter() override;

    // The frame size is rounded down to multiples of 4 (the encoder works on
    // 4 x 4 blocks).
    bool Open(const std::string& path, int width, int height, int framesPerSecond) override;
    bool AddFrame(const FrameView& frame) override;
    bool Finish() override;
    void Abort() override;

private:
    // Takes the encoder's size, frame count and error.
    void Mirror();
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The video module the writer would load: the first of its places that holds
// a file; empty when none does.
std::string FindAviModule();

} // namespace tv
