#pragma once
// Display ratios of the deformed shapes: the table of 55 exaggeration ratios,
// the automatic choice from the largest displacement in screen pixels, and the
// steps of Alt++ / Alt+-. What each form is shown at is the display choice's
// (display/FormView.h).

#include "model/ResultSets.h"

#include <array>
#include <cstdint>
#include <string>

namespace tv {

struct DisplayRatio {
    std::int32_t numerator;
    std::int32_t denominator;
};

constexpr std::int32_t kRatioCount = 55;
// Ratio 1:3, taken when no entry brings the shape under the pixel limit.
constexpr std::int32_t kFallbackRatioIndex = 40;
// Ratio 1:10000, taken for a form that does not move at all.
constexpr std::int32_t kZeroFormRatioIndex = 54;
// A shape drawn at its ratio moves less than this many pixels.
constexpr float kRatioPixelLimit = 30.0f;

// Index 0 magnifies most (1000000:1), index 54 least (1:10000).
const std::array<DisplayRatio, kRatioCount>& RatioTable();

// The index for a form whose largest displacement is `pixels` screen pixels at
// ratio 1. `zeroCase`: a form below the zero test takes 1:10000 (complex forms
// do not get it).
std::int32_t AutoRatioIndex(float pixels, bool zeroCase = true);
// `index` moved by `direction` (-1 up, +1 down) and clamped to the table.
std::int32_t SteppedRatioIndex(std::int32_t index, std::int32_t direction);
// "%d:%d" of an entry.
std::string RatioText(std::int32_t index);

// The largest length of a translation over the positions of a form: the first
// triplet of each position for displacement-like forms, both triplets (real and
// imaginary) for complex forms. Values that are not numbers are passed over.
float LargestTranslation(const VectorForm& form);
float LargestTranslation(const ComplexForm& form);

} // namespace tv
