/*
 * Sorts stress results into colour classes. ComputeStressScale scans elements of the considered
 * types and finds the largest of the first three values of each record. These are ratios to the
 * fourth value unless calculated values are asked for, and the largest sets the scale's bounds.
 * RelativeClass or CalculatedClass then maps a value to a class index against that scale.
 * StressClassColour turns the index into a colour from the matching palette, and InStressRange
 * filters values by an optional range.
 */
#include "model/StressScale.h"

#include <cmath>

namespace tv {

namespace {

constexpr float kZero = kResultZero;

} // namespace

bool StressConsideredType(std::int32_t type, bool jacket)
{
    return type == 1 || type == 2 || type == 4 || (jacket && (type == 10 || type == 12));
}

float StressValue(const StressRecord& record, int k, bool calculated)
{
    if (k < 0 || k > 2)
        return 0.0f;
    // Index 3 of the record is the divisor for ratios. A zero divisor gives inf or NaN, which the
    // scan drops through its isfinite test.
    return calculated ? record[k] : record[k] / record[3];
}

// True when max is 1, which is the case whenever the largest value was below 1, or when min is at
// or near 0.
bool StressScale::FourClass() const { return std::fabs(max - 1.0f) < kZero || min <= kZero; }

// Holds only when max is 2 and min is above the zero threshold.
bool StressScale::CalculatedByMin() const { return std::fabs(max - 2.0f) < kZero && min > kZero; }

StressScale ComputeStressScale(const ResultElementAccess& elements, const StressRecords& records,
                               std::int32_t table, const StressOptions& options)
{
    StressScale scale;
    scale.calculated = options.calculated;
    float largest = 0.0f;
    std::int32_t holder = -1;
    const std::int32_t n = elements.Count();
    for (std::int32_t i = 0; i < n; ++i) {
        if (!StressConsideredType(elements.Type(i), options.jacket))
            continue;
        // An element without a record counts as 0.
        const StressRecord* r = records.At(i, table);
        if (!r)
            continue;
        for (int k = 0; k < 3; ++k) {
            const float v = StressValue(*r, k, options.calculated);
            if (std::isfinite(v) && v > largest) {
                largest = v;
                holder = i;
            }
        }
    }
    // maxElement is 1-based, and it is 0 when no value above 0 was found.
    scale.maxElement = holder + 1;
    // Below 1 the maximum is pinned to 1 and min is set just under the largest value. Example:
    // largest 0.5 gives max 1 and min 0.4995. From 1 upward, max is the largest value and min is
    // 0.
    if (largest < 1.0f) {
        scale.max = 1.0f;
        scale.min = 0.999f * largest;
    } else {
        scale.max = largest;
        scale.min = 0.0f;
    }
    return scale;
}

int RelativeClass(float v, const StressScale& s)
{
    if (s.FourClass()) {
        if (v >= 0.0f && v <= 0.33f)
            return 0;
        if (v > 0.33f && v <= 0.66f)
            return 1;
        if (v > 0.66f && v < 1.0f)
            return 2;
        return 3;  // 1 and above, negative, not a number
    }
    // In the ten-class scheme a negative value gives -1. Example with max = 3, so d = 0.4: 0.5
    // gives class 2, 1.2 gives class 5, 2.0 gives class 7 because it is below 2.2, and 2.7 gives
    // class 9.
    if (v < 0.0f)
        return -1;
    const float lower[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 5; ++k)
        if (v < lower[k])
            return k;
    const float d = (s.max - 1.0f) * 0.2f;
    for (int k = 1; k <= 4; ++k)
        if (v < 1.0f + static_cast<float>(k) * d)
            return 4 + k;
    return 9;
}

int CalculatedClass(float v, const StressScale& s)
{
    if (s.CalculatedByMin()) {
        // Classes are tenths of min. Example: min 50 gives c = 5, so 12 falls in class 2; negative
        // values fail every test and fall through to 9.
        const float c = 0.1f * s.min;
        if (v >= 0.0f && v < c)
            return 0;
        for (int k = 1; k <= 8; ++k)
            if (v >= static_cast<float>(k) * c && v < static_cast<float>(k + 1) * c)
                return k;
        return 9;
    }
    // Otherwise the bounds start at 1 and step by a tenth of max - 1. Example: max 11 gives b = 1,
    // so class 0 covers 0 up to 2.
    const float b = 0.1f * (s.max - 1.0f);
    auto bound = [&](int k) { return 1.0f + static_cast<float>(k) * b; };
    if (v >= 0.0f && v < bound(1))
        return 0;
    for (int k = 1; k <= 3; ++k)
        if (v >= bound(k) && v < bound(k + 1))
            return k;
    // From the fifth class on the upper bounds belong to the class.
    for (int k = 4; k <= 8; ++k)
        if (v >= bound(k) && v <= bound(k + 1))
            return k;
    return 9;
}

int StressClass(float v, const StressScale& s) { return s.calculated ? CalculatedClass(v, s) : RelativeClass(v, s); }

// Each palette is built once on first use and returned by reference.
const std::vector<StressRgb>& RelativeFourClassColours()
{
    static const std::vector<StressRgb> c{
        {0.75f, 0.7f, 0.55f}, {1.0f, 0.92f, 0.0f}, {1.0f, 0.55f, 0.0f}, {0.7f, 0.05f, 0.05f}};
    return c;
}

const std::vector<StressRgb>& RelativeTenClassColours()
{
    static const std::vector<StressRgb> c{
        {0.086f, 0.11f, 0.98f}, {0.0f, 0.5f, 0.75f}, {0.0f, 0.85f, 0.0f}, {0.49f, 0.575f, 0.19f},
        {1.0f, 1.0f, 0.25f},    {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.5f},  {1.0f, 0.0f, 1.0f},
        {1.0f, 0.0f, 0.5f},     {1.0f, 0.0f, 0.0f}};
    return c;
}

const std::vector<StressRgb>& CalculatedClassColours()
{
    static const std::vector<StressRgb> c{
        {0.086f, 0.11f, 0.98f}, {0.0f, 0.5f, 0.75f}, {0.0f, 0.75f, 0.0f}, {0.75f, 0.75f, 0.0f},
        {1.0f, 1.0f, 0.25f},    {1.0f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.5f},  {1.0f, 0.0f, 1.0f},
        {1.0f, 0.0f, 0.5f},     {1.0f, 0.0f, 0.0f}};
    return c;
}

StressRgb StressClassColour(int k, const StressScale& s)
{
    const std::vector<StressRgb>& colours =
        s.calculated ? CalculatedClassColours() : (s.FourClass() ? RelativeFourClassColours() : RelativeTenClassColours());
    // Indices outside the palette, such as -1 from RelativeClass, get the last colour.
    if (k < 0 || static_cast<std::size_t>(k) >= colours.size())
        return colours.back();
    return colours[static_cast<std::size_t>(k)];
}

bool InStressRange(float v, const StressRange& range)
{
    // A bound counts as set only when it is positive, which matches the -1 used for unset fields.
    // With neither bound set, nothing is in range. Example: {2, -1} accepts 2 and above.
    const bool hasFrom = range.first > 0.0f;
    const bool hasTo = range.second > 0.0f;
    if (hasFrom && v < range.first)
        return false;
    if (hasTo && v > range.second)
        return false;
    return (hasFrom || hasTo) && !std::isnan(v);
}

} // namespace tv
