// The deformation colour scale.

#include "model/DeformationColours.h"

#include "model/ResultSets.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

// ScaleColour blends between neighbouring entries of this table, whose positions run 0..14 of a
// 0..15 scale.
constexpr int kAnchors = 15;
constexpr std::array<std::array<int, 3>, kAnchors> kAnchor{{
    {45, 0, 170}, {70, 70, 255}, {70, 155, 250}, {65, 215, 230}, {92, 222, 180},
    {2, 242, 116}, {5, 255, 5}, {105, 205, 15}, {185, 210, 25}, {215, 165, 25},
    {205, 40, 25}, {230, 30, 60}, {205, 20, 135}, {170, 0, 160}, {131, 0, 131},
}};

Rgb8 rgb(int r, int g, int b)
{
    // Clamping keeps blended or out-of-range channel values inside a byte instead of letting them
    // wrap.
    auto c = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return {c(r), c(g), c(b)};
}

// Doubles that are too large for an int become the far end of the scale.
std::int32_t truncated(double v)
{
    // The negated test also sends a NaN to the low end, because every comparison with NaN is
    // false.
    if (!(v > -2.0e9))
        return -2000000000;
    if (v > 2.0e9)
        return 2000000000;
    return static_cast<std::int32_t>(v);
}

} // namespace

Rgb8 ScaleColour(std::int32_t i, std::int32_t n)
{
    if (n == 0)
        return rgb(48, 0, 170);
    // x runs from 0 to 15 across the scale: i = 8, n = 16 gives x = 7.5, so c = 7, f = 0.5, and
    // the colour lies halfway between anchors 7 and 8.
    const float x = static_cast<float>(i) / static_cast<float>(n) * 15.0f;
    // Positions past either end take the nearer end of the scale.
    if (!(x >= 0.0f))
        return rgb(kAnchor[0][0], kAnchor[0][1], kAnchor[0][2]);
    const int c = x >= 15.0f ? 15 : static_cast<int>(x);
    const float f = x - static_cast<float>(c);
    // A position that lands on an anchor, within the zero tolerance, takes that anchor unblended.
    if (f <= kResultZero && c < kAnchors)
        return rgb(kAnchor[c][0], kAnchor[c][1], kAnchor[c][2]);
    // From x = 14 upward there is no next anchor, so the top colour is returned without blending.
    if (c + 1 > kAnchors - 1)
        return rgb(131, 0, 131);
    int ch[3];
    for (int k = 0; k < 3; ++k)
        ch[k] = kAnchor[c][k] + static_cast<int>(static_cast<float>(kAnchor[c + 1][k] - kAnchor[c][k]) * f);
    return rgb(ch[0], ch[1], ch[2]);
}

Rgb8 ClassColour(int cls)
{
    // Class k sits at x = k * 15 / 16, so the 16 classes spread over the scale; class 15 gives x =
    // 14.06, which takes the top colour.
    return ScaleColour(std::clamp(cls, 0, kGradientClasses - 1), kGradientClasses);
}

Rgb8 GradientColour(float v, float M, int mode)
{
    if (std::fabs(M) < kResultZero || std::isnan(v) || std::isnan(M))
        return ClassColour(0);
    // Scaling by 10000 keeps four decimals of v and M through the integer position: v = 0.5, M = 2
    // gives 5000 of 20000, so x = 3.75.
    if (mode == GradientSmooth)
        return ScaleColour(truncated(static_cast<double>(v) * 10000.0), truncated(static_cast<double>(M) * 10000.0));
    // Shares are capped at 1, so v = M and anything larger fall in class 15; ClassColour clamps
    // negative shares to class 0.
    const float share = std::min(v / M, 1.0f);
    return ClassColour(truncated(static_cast<double>(share) * 15.0));
}

void GradientColourFloat(float v, float M, bool smooth, float out[3])
{
    const Rgb8 c = GradientColour(v, M, smooth ? GradientSmooth : GradientStepped);
    for (int k = 0; k < 3; ++k)
        out[k] = static_cast<float>(c[k]) / 255.0f;
}

} // namespace tv
