#pragma once
// The stress classes: the scale values of the shown stress case (largest value,
// lower bound, element holding the largest value) and the class colours of the
// relative and the calculated view. Plain data and arithmetic, no drawing.

#include "model/ResultElements.h"
#include "model/ResultSets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tv {

using StressRgb = std::array<float, 3>;

// The program-wide options of the stress view (the stresses dialog sets them).
struct StressOptions {
    bool overstressedOnly = false;
    bool jacket = false;       // jacket pipes and bends are coloured too
    bool calculated = false;   // calculated values instead of ratios to the allowable stress
};

// Kinds 1, 2 and 4, with the jacket option also 10 and 12.
bool StressConsideredType(std::int32_t type, bool jacket);

// Value k (0 begin, 1 end, 2 middle) of a record: the stress itself or its ratio
// to the allowable stress (slot 3).
float StressValue(const StressRecord& record, int k, bool calculated);

struct StressScale {
    float max = 1.0f;               // M; never below 1
    float min = 0.0f;               // m; 0.999 x the largest value when that was below 1
    std::int32_t maxElement = 0;    // index + 1 of the element holding the largest value, 0 none
    bool calculated = false;

    // The 4-class relative scheme applies (the largest ratio stayed below 1).
    bool FourClass() const;
    // The calculated classes are steps of m (M = 2 with m set) instead of steps of M - 1.
    bool CalculatedByMin() const;
};

// Scans the considered elements' records of `table`. Values that are not finite
// (a zero allowable stress) do not enter the scale.
StressScale ComputeStressScale(const ResultElementAccess& elements, const StressRecords& records,
                               std::int32_t table, const StressOptions& options);

// Class index of a value: 0..3 in the 4-class scheme, 0..9 otherwise; -1 when the
// value keeps the element's previous colour (a negative value in the 10-class
// relative scheme).
int RelativeClass(float v, const StressScale& scale);
int CalculatedClass(float v, const StressScale& scale);
// The class of a value in the scale's own view (relative or calculated).
int StressClass(float v, const StressScale& scale);

// Colours of the classes, in order.
const std::vector<StressRgb>& RelativeFourClassColours();
const std::vector<StressRgb>& RelativeTenClassColours();
const std::vector<StressRgb>& CalculatedClassColours();
// The colour of class `k` in the scale's view and scheme.
StressRgb StressClassColour(int k, const StressScale& scale);

// The safety-factor range of a case: From and To, -1 where not given.
using StressRange = std::pair<float, float>;
// A value lies in the range: above From when only From is given, below To when
// only To is given, between the two otherwise.
bool InStressRange(float v, const StressRange& range);

} // namespace tv
