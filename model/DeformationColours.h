#pragma once
// The colour scale of the deformed tubes and of their legend: 15 anchor colours
// from dark blue to purple, interpolated for a position out of n, and the 16
// class colours the stepped gradient uses.

#include <array>
#include <cstdint>

namespace tv {

using Rgb8 = std::array<std::uint8_t, 3>;

constexpr int kGradientClasses = 16;

enum GradientMode : int { GradientNone = 0, GradientStepped = 1, GradientSmooth = 2 };

// The colour of position i out of n (n = 0 gives a fixed dark blue).
Rgb8 ScaleColour(std::int32_t i, std::int32_t n);
// Class colour 0..15 (clamped).
Rgb8 ClassColour(int cls);
// The colour of value v against the form's largest value M in gradient mode
// 1 (stepped) or 2 (smooth). M about zero or v not a number give class 0.
Rgb8 GradientColour(float v, float M, int mode);
// The same as floats 0..1, in the form the tube buffer's value colours take.
void GradientColourFloat(float v, float M, bool smooth, float rgb[3]);

} // namespace tv
