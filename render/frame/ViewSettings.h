#pragma once
// The stored settings the view and its frame renderer read (their defaults are
// those of a fresh settings record). The application fills this from the settings store.

#include <array>
#include <cstdint>

namespace tv {

struct ViewSettings {
    int rotationStep = 5;            // "Angle of rotation", 1..10 degrees
    bool offscreenDrawing = false;   // draw mode: false OpenGL, true off-screen ("GDI")
    bool correctAxisLabels = true;
    bool showInternalNodes = false;
    bool boldLabels = false;
    bool caps = true;
    std::uint32_t backgroundColour = 0x00FFFFFF;   // red in the low byte
    std::uint32_t lineModelColour = 0x00000000;
    std::uint32_t labelColour = 0x004C4CCC;        // red 204, green 76, blue 76
    std::array<float, 3> labelShift{0.0f, 0.0f, 0.0f};
};

// A stored colour (red in the low byte) as three channels in 0..1.
inline std::array<float, 3> ColourChannels(std::uint32_t colour)
{
    return {static_cast<float>(colour & 0xFF) / 255.0f, static_cast<float>((colour >> 8) & 0xFF) / 255.0f,
            static_cast<float>((colour >> 16) & 0xFF) / 255.0f};
}

}  // namespace tv
