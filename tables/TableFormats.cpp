#include "tables/TableFormats.h"

#include <algorithm>
#include <cstdio>

namespace tv {

namespace {

const TableFormats kFormats[kPrecisionLevels] = {
    {"    Minimum", "%-10.2f", "%-.1f", "%-.3f"},
    {"    Medium", "%-10.4f", "%-.2f", "%-.4f"},
    {"    Large", "%-10.6f", "%-.4f", "%-.6f"},
    {"    Maximum", "%-10.8f", "%-.6f", "%-.8f"},
};

} // namespace

const TableFormats& TableFormatsFor(int precisionLevel)
{
    return kFormats[std::clamp(precisionLevel, 0, kPrecisionLevels - 1)];
}

int NextPrecisionLevel(int precisionLevel)
{
    return (std::clamp(precisionLevel, 0, kPrecisionLevels - 1) + 1) % kPrecisionLevels;
}

std::string FormatNumber(const char* format, double value)
{
    // The formats above are fixed-point with at most 8 decimals; a huge value
    // still fits the buffer because snprintf cuts it, and the size tells us.
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(n));
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

} // namespace tv
