#include "model/tables/TableFormats.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <sstream>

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
    // The table's formats are "%-W.Pf" and "%-.Pf". The text is built in the C
    // locale: the process locale (a Russian one writes ",") must not change the
    // numbers that are copied out or read back for the row colours.
    int width = 0;
    int precision = 6;
    const char* p = format;
    if (*p == '%')
        ++p;
    const bool left = *p == '-';
    if (left)
        ++p;
    while (*p >= '0' && *p <= '9')
        width = width * 10 + (*p++ - '0');
    if (*p == '.') {
        ++p;
        precision = 0;
        while (*p >= '0' && *p <= '9')
            precision = precision * 10 + (*p++ - '0');
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(precision) << value;
    std::string text = out.str();
    if (static_cast<int>(text.size()) < width)
        text.insert(left ? text.size() : 0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace tv
