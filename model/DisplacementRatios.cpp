// Display ratios of the deformed shapes.

#include "model/DisplacementRatios.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tv {

const std::array<DisplayRatio, kRatioCount>& RatioTable()
{
    static const std::array<DisplayRatio, kRatioCount> table{{
        {1000000, 1}, {500000, 1}, {300000, 1}, {200000, 1}, {100000, 1}, {50000, 1}, {30000, 1},
        {20000, 1},   {10000, 1},  {5000, 1},   {3000, 1},   {2000, 1},   {1000, 1},  {800, 1},
        {600, 1},     {500, 1},    {450, 1},    {400, 1},    {350, 1},    {300, 1},   {250, 1},
        {200, 1},     {175, 1},    {150, 1},    {125, 1},    {100, 1},    {75, 1},    {50, 1},
        {40, 1},      {30, 1},     {25, 1},     {20, 1},     {15, 1},     {10, 1},    {7, 1},
        {5, 1},       {3, 1},      {2, 1},      {1, 1},      {1, 2},      {1, 3},     {1, 5},
        {1, 10},      {1, 20},     {1, 30},     {1, 50},     {1, 100},    {1, 200},   {1, 300},
        {1, 500},     {1, 1000},   {1, 2000},   {1, 3000},   {1, 5000},   {1, 10000},
    }};
    return table;
}

std::int32_t AutoRatioIndex(float pixels, bool zeroCase)
{
    // A form that practically does not move skips the search and takes the smallest ratio.
    if (zeroCase && pixels < kResultZero)
        return kZeroFormRatioIndex;
    const auto& table = RatioTable();
    // The table runs from most to least magnifying, so the first entry under the limit is the
    // strongest one that keeps the shape below 30 pixels: pixels = 0.02 gives 40 at 2000:1 and 20
    // at 1000:1, so index 12.
    for (std::int32_t i = 0; i < kRatioCount; ++i) {
        const float shown = static_cast<float>(table[i].numerator) * pixels / static_cast<float>(table[i].denominator);
        if (shown < kRatioPixelLimit)
            return i;
    }
    // Also the answer for a largest value that is not a number.
    return kFallbackRatioIndex;
}

std::int32_t SteppedRatioIndex(std::int32_t index, std::int32_t direction)
{
    // Only the sign of direction counts, and an out-of-range index is first moved onto the table,
    // so a step always lands on a valid entry.
    const std::int32_t step = direction < 0 ? -1 : (direction > 0 ? 1 : 0);
    return std::clamp(std::clamp(index, 0, kRatioCount - 1) + step, 0, kRatioCount - 1);
}

std::string RatioText(std::int32_t index)
{
    // An out-of-range index shows the nearest end entry.
    const DisplayRatio r = RatioTable()[static_cast<std::size_t>(std::clamp(index, 0, kRatioCount - 1))];
    char text[20];
    std::snprintf(text, sizeof text, "%d:%d", r.numerator, r.denominator);
    return text;
}

namespace {

template <class Form> float largestOver(const Form& form, int triplets)
{
    float largest = 0.0f;
    // Values past the last whole position are not read, and an empty form gives 0.
    const std::size_t positions = form.values.size() / Form::kValues;
    for (std::size_t p = 0; p < positions; ++p) {
        const float* v = form.values.data() + p * Form::kValues;
        for (int t = 0; t < triplets; ++t) {
            const float* x = v + 3 * t;
            const float len = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
            // A NaN length fails this test, so it never becomes the largest.
            if (len > largest)
                largest = len;
        }
    }
    return largest;
}

} // namespace

float LargestTranslation(const VectorForm& form) { return largestOver(form, 1); }
float LargestTranslation(const ComplexForm& form) { return largestOver(form, 2); }

} // namespace tv
