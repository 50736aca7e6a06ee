/*
 * Builds what is handed to the jet-force module: the data file's text from JetForceParameters, the
 * rupture area, the file-name pattern, and the module's path and arguments. Numbers are formatted
 * with std::to_chars, so no locale can change the decimal point. Each choice is written as a fixed
 * word picked by its index.
 */
#include "export/jetforce/JetForceData.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tv {

namespace {

constexpr double kTiny = 2.220446049250313e-16;

// printf's "%g" (six significant digits, shortest form) without the locale.
std::string G(double value)
{
    char text[64];
    // General format with six significant digits, as "%g" gives: 1234567 becomes "1.23457e+06" and
    // 0.5 becomes "0.5".
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, r.ptr);
}

std::string RightAligned(const std::string& text, std::size_t width)
{
    // A text wider than its field is kept whole, which lengthens the line rather than cutting the
    // value.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string OneLineName(std::string name)
{
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    return name;
}

const char* Word(int index, std::initializer_list<const char*> words)
{
    // Any index outside the list, negative or past the end, gives "Error" instead of reading past
    // the words.
    if (index < 0 || index >= static_cast<int>(words.size()))
        return "Error";
    return *(words.begin() + index);
}

} // namespace

double RuptureArea(double diameter, double wallThickness, int rupture)
{
    // The checks are written as negated comparisons, so NaN dimensions are rejected too.
    if (!(diameter > kTiny) || !(wallThickness > kTiny) || rupture < 0 || rupture > JetForceParameters::Crack)
        return 0;
    const double d = diameter - 2 * wallThickness;
    // Example: D = 100 and s = 5 give d = 90. A crack gives 90 × 0.5 × 5 = 225; any other rupture
    // gives 8100 × π/4 ≈ 6361.7251, which is kept as 6361.725.
    const double area = rupture == JetForceParameters::Crack ? d * 0.5 * wallThickness : d * d * 0.7853981633974483;
    // Thousandths cut toward zero; held in 64 bits, so large pipes keep their area.
    const double thousandths = std::trunc(area * 1000);
    // The bound keeps the value inside the 64-bit integer range before the cast; beyond it the
    // area counts as 0.
    if (!std::isfinite(thousandths) || std::fabs(thousandths) > 9.0e15)
        return 0;
    return static_cast<double>(static_cast<std::int64_t>(thousandths)) * 0.001;
}

const char* PhaseWord(int phase) { return Word(phase, {"ST", "WT"}); }
const char* RuptureWord(int rupture) { return Word(rupture, {"BC_UNLIM", "BC_LIM", "BL", "CR"}); }
const char* LimiterWord(int limiter) { return Word(limiter, {"YES", "NO"}); }
const char* BleedWord(int bleed) { return Word(bleed, {"BS", "SS"}); }

std::string JetForceDataLine(const JetForceParameters& p)
{
    const std::string fields[] = {
        RightAligned(OneLineName(p.nodeId), 9),
        RightAligned(G(p.diameter), 10),
        RightAligned(G(p.wallThickness), 8),
        RightAligned(G(p.length), 10),
        RightAligned(std::to_string(p.bends), 5),
        RightAligned(PhaseWord(p.phase), 5),
        RightAligned(G(p.pressure), 10),
        RightAligned(G(p.temperature), 8),
        RightAligned(G(p.steamQuality), 8),
        RightAligned(std::string("'") + RuptureWord(p.rupture) + "'", 7),
        RightAligned(G(0), 10),
        RightAligned(std::string("'") + LimiterWord(p.limiter) + "'", 7),
        RightAligned(G(p.outflowArea), 10),
        RightAligned(G(p.targetDistance), 10),
        RightAligned(BleedWord(p.bleed), 7),
        RightAligned(G(p.endsGap), 10),
    };
    // The sixteen fields are joined by one blank each. ruptureArea is not among them, and the
    // eleventh field is always written as 0.
    std::string line;
    for (const std::string& f : fields) {
        if (!line.empty())
            line += ' ';
        line += f;
    }
    return line;
}

std::string JetForceDataFile(const JetForceParameters& p)
{
    const std::string end = "\r\r\n";
    return "1" + end + JetForceDataLine(p) + end;
}

std::string JetForceDataFilePattern(const std::string& folder)
{
    if (folder.empty() || folder.size() >= 4096)
        return {};
    std::string base = folder;
    // A folder that already ends in either separator gets none added; "/tmp" becomes
    // "/tmp/zelt_calcXXXXXX.dat".
    if (base.back() != '/' && base.back() != '\\')
        base += '/';
    return base + "zelt_calcXXXXXX.dat";
}

std::string JetForceModulePath(const std::string& programFolder, const std::string& stored)
{
    // The stored path is written with backslashes (its default is a Windows
    // path); they are folder separators here too.
    std::string modulePath = stored;
    for (char& c : modulePath)
        if (c == '\\')
            c = '/';
    // Example: "bin\\module.exe" becomes "bin/module.exe", which is relative and so is joined to
    // the program's folder. "C:\\bin\\module.exe" contains ":" and is kept as "C:/bin/module.exe".
    if (modulePath.find(':') != std::string::npos || (!modulePath.empty() && modulePath.front() == '/'))
        return modulePath;
    std::string folder = programFolder;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return folder + modulePath;
}

std::vector<std::string> JetForceModuleArguments(const std::string& dataFile) { return {"-i", dataFile, "-rf"}; }

} // namespace tv
