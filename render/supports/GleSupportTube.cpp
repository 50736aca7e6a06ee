// The supports' tube extruder backed by GLE's poly-cone through GlePolyCone.

#include "render/gle/GlePolyCone.h"
#include "render/supports/SupportGl.h"

#include <memory>

namespace tv {

namespace {

// Room for the longest run a support hands over (a coil of 72 points) with margin;
// the wrapper draws and restarts a run that fills it.
constexpr int kTubeCapacity = 128;

class GleSupportTube : public SupportTube {
public:
    explicit GleSupportTube(int colourClass) : buffer(kTubeCapacity, colourClass) {}
    void AddPoint(float x, float y, float z, int shapeClass, float radius) override
    {
        buffer.AddPoint(x, y, z, shapeClass, radius);
    }
    void Flush() override { buffer.Flush(); }

private:
    GlePolyCone buffer;
};

} // namespace

std::unique_ptr<SupportTube> makeSupportTube(int colourClass)
{
    return std::make_unique<GleSupportTube>(colourClass);
}

} // namespace tv
