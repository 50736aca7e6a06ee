#pragma once
// The accepted range of every numeric setting that has one, shared by the
// Settings dialog (what it lets the user confirm) and the loader (what it
// keeps from the file), so that whatever the dialog saves comes back as saved.

#include <cstdint>

namespace tv {

struct SettingRange {
    const char* valueName;  // the stored value
    std::int32_t lowest;
    std::int32_t highest;
    std::int32_t fallback;  // what the loader takes for a stored value out of range

    constexpr bool holds(std::int64_t v) const { return v >= lowest && v <= highest; }
    constexpr std::int32_t orFallback(std::int64_t v) const
    {
        return holds(v) ? static_cast<std::int32_t>(v) : fallback;
    }
};

// Degrees per rotation step; the dialog offers one combo item per degree.
inline constexpr SettingRange kRotateAngleRange{"RotateAngle", 1, 10, 5};
inline constexpr SettingRange kPipeSidesRange{"Count edges for pipe", 4, 360, 36};
inline constexpr SettingRange kBendSegmentsRange{"Count bend segments", 2, 50, 18};
// "DMAX": the largest extra-data block read from a results file.
inline constexpr SettingRange kExtraDataSizeRange{"Maximum ExtraData Size", 1, 65535, 400};
// Whole widths in the dialog; stored in thousandths. A stored width below the
// range loads as the lowest, one above as the highest.
inline constexpr SettingRange kLineWidthRange{"LineWidth", 1, 10, 1};

inline constexpr const SettingRange* kSettingRanges[] = {&kRotateAngleRange, &kPipeSidesRange, &kBendSegmentsRange,
                                                         &kExtraDataSizeRange, &kLineWidthRange};

} // namespace tv
