#pragma once
// The number formats of the results table by precision level (0..3).

#include <string>

namespace tv {

struct TableFormats {
    const char* comboText;
    const char* displacement;  // displacements and accelerations
    const char* stress;
    const char* ratio;
};

constexpr int kPrecisionLevels = 4;

// Levels outside 0..3 are taken as the nearest one.
const TableFormats& TableFormatsFor(int precisionLevel);
// The right double-click's step: 0 -> 1 -> 2 -> 3 -> 0.
int NextPrecisionLevel(int precisionLevel);

// One number through a format of the table ("%-W.Pf" or "%-.Pf"), always with a
// decimal point, whatever the process locale.
std::string FormatNumber(const char* format, double value);

// The formats of the tee rows, whatever the precision level.
inline constexpr const char* kTeeStressFormat = "%-.2f";
inline constexpr const char* kTeeAllowableFormat = "%-.1f";
inline constexpr const char* kTeeRatioFormat = "%-.3f";

} // namespace tv
