/*
 * Drives the result animations: each display mode maps to a timer id, and the frame period shrinks
 * as the model grows. The frame tables, the ratio swing and the time-history counter each advance
 * one frame per step. Prepare builds a frame table and must come before Step, and it resets the
 * walk only when the frame count changes. Start sets up the ratio swing before its steps.
 */
#include "model/FormAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tv {

int AnimationTimerId(int mode)
{
    switch (mode) {
    case 1: return kDisplacementAnimationTimer;
    case 2: return kEigenAnimationTimer;
    case 3: return kComplexAnimationTimer;
    case 4: return kTimeHistoryAnimationTimer;
    case 6: return kAccelerationAnimationTimer;
    default: return 0;
    }
}

int AnimationPeriodMs(int elementCount)
{
    if (elementCount > 500)
        return 5;
    if (elementCount <= 250)
        return 15;
    return 10;
}

void FormsAnimationParam::Prepare(int n)
{
    // At least two frames keep a above zero: n = 5 gives a = 2 and factors -1, -0.5, 0, 0.5, 1.
    n = std::max(n, 2);
    if (n == frames)
        return;
    frames = n;
    factors.resize(static_cast<std::size_t>(n));
    const float a = static_cast<float>(n - 1) / 2.0f;
    for (int j = 0; j < n; ++j)
        factors[j] = (static_cast<float>(j) - a) / a;
    current = 0;
    direction = 1;
}

void FormsAnimationParam::Step()
{
    if (frames < 2)
        return;
    // At either end the walk turns and steps back at once, so each end frame is shown once per
    // swing: with 3 frames the order is 0, 1, 2, 1, 0, 1.
    if (direction > 0) {
        if (current < frames - 1) {
            ++current;
        } else {
            direction = -1;
            --current;
        }
    } else {
        if (current > 0) {
            --current;
        } else {
            direction = 1;
            ++current;
        }
    }
}

float FormsAnimationParam::Factor() const
{
    return current >= 0 && current < frames ? factors[current] : 1.0f;
}

void CfresAnimationParam::Prepare(int n)
{
    n = std::max(n, 1);
    if (n == frames)
        return;
    frames = n;
    phases.resize(static_cast<std::size_t>(n));
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    // The phases stop short of 360 degrees, which would repeat phase 0: n = 4 gives 0, 90, 180 and
    // 270 degrees.
    for (int j = 0; j < n; ++j)
        phases[j] = static_cast<double>(j) * 360.0 / n * kDegree;
    current = 0;
}

void CfresAnimationParam::Step()
{
    if (frames > 0)
        current = (current + 1) % frames;
}

double CfresAnimationParam::Phase() const
{
    return current >= 0 && current < frames ? phases[current] : 0.0;
}

void RatioSwing::Start(std::int32_t ratioIndex, float r)
{
    savedIndex = ratioIndex;
    upper = r;
    ratio = r;
    step = r / 15.0f;
    direction = -1;
}

void RatioSwing::Step()
{
    if (direction < 0) {
        ratio -= step;
        // The turn comes on the first step at or below 1, so the lowest ratio may fall a little
        // under 1.
        if (ratio <= 1.0f)
            direction = 1;
    } else {
        ratio += step;
        if (ratio >= upper)
            direction = -1;
    }
}

std::string RatioSwing::Text() const
{
    const double whole = std::trunc(static_cast<double>(ratio));
    if (!(whole > 0.0))
        return " 1:1";
    char text[32];
    std::snprintf(text, sizeof text, " %.0f:1", std::min(whole, 2.0e9));
    return text;
}

std::int32_t NextTimeHistoryFrame(std::int32_t current, std::int32_t first, std::int32_t last, std::int32_t step,
                                  bool& wrapped)
{
    wrapped = false;
    // The sum is taken in 64 bits so a current near the int32 limit cannot overflow, and a step
    // below 1 counts as 1: current 8, step 3, last 10 gives 11, which wraps to first.
    const std::int64_t next = static_cast<std::int64_t>(current) + std::max<std::int32_t>(step, 1);
    if (next > last) {
        wrapped = true;
        return first;
    }
    return static_cast<std::int32_t>(next);
}

} // namespace tv
