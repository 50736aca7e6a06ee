// The jet-force module's input: rupture areas, the data line and file (one
// record line whatever the node ID holds), the file's name pattern and where
// the module is found.

#include "export/jetforce/JetForceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <functional>
#include <sstream>

namespace {

using P = tv::JetForceParameters;

TEST(JetForceData, RuptureAreasAreCutToThousandths)
{
    struct Case {
        double d, s;
        int type;
        double area;
    };
    // A type the function does not know (7), or a zero diameter or wall thickness, gives area 0.
    const Case cases[] = {
        {219, 8, P::CircumferentialUnlimited, 32365.472},
        {219, 8, P::Longitudinal, 32365.472},
        {219, 8, P::Crack, 812},
        {219, 0, P::Crack, 0},
        {0, 8, P::CircumferentialLimited, 0},
        {219, 8, 7, 0},
        // Beyond the 32-bit thousandths: the area is still right.
        {2000, 10, P::CircumferentialUnlimited, 3079074.959},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tv::RuptureArea(c.d, c.s, c.type), c.area, 1e-6) << c.d << " " << c.s << " " << c.type;
}

TEST(JetForceData, TheDataLineHasItsFieldsInTheirWidths)
{
    // The baseline record; each case copies it and changes only what its lambda sets.
    P p;
    p.nodeId = "120";
    p.diameter = 219;
    p.wallThickness = 8;
    p.length = 12345.678;
    p.bends = 3;
    p.phase = P::Steam;
    p.pressure = 7.5;
    p.temperature = 285;
    p.steamQuality = 0.95;
    p.rupture = P::CircumferentialLimited;
    p.limiter = P::LimiterYes;
    p.outflowArea = 1500.25;
    p.bleed = P::OneSide;
    p.targetDistance = 2000;
    p.endsGap = 12.5;

    struct Case {
        const char* name;
        std::function<void(P&)> change;
        const char* line;
    };
    // Fields are right-aligned in fixed widths. Kind fields become labels, and an index outside
    // the known ones becomes "Error". A node ID longer than its width of 9 is not cut; it pushes
    // the rest of the line right. The length 12345.678 appears as 12345.7, and 1e-7 as "1e-07".
    const Case cases[] = {
        {"steam, limited break", [](P&) {},
         "      120        219        8    12345.7     3    ST        7.5      285     0.95 'BC_LIM'          0   'YES'"
         "    1500.25       2000      SS       12.5"},
        {"water crack", [](P& q) { q.phase = P::Water; q.rupture = P::Crack; q.limiter = P::LimiterNo; q.bleed = P::BothSides; },
         "      120        219        8    12345.7     3    WT        7.5      285     0.95    'CR'          0    'NO'"
         "    1500.25       2000      BS       12.5"},
        {"indices out of range", [](P& q) { q.phase = 5; q.rupture = -1; q.limiter = 2; q.bleed = 9; },
         "      120        219        8    12345.7     3 Error        7.5      285     0.95 'Error'          0 'Error'"
         "    1500.25       2000   Error       12.5"},
        {"long name and small numbers", [](P& q) { q.nodeId = "NODE-123456"; q.pressure = 1e-7; q.length = 0; },
         "NODE-123456        219        8          0     3    ST      1e-07      285     0.95 'BC_LIM'          0   'YES'"
         "    1500.25       2000      SS       12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P q = p;
        c.change(q);
        EXPECT_EQ(tv::JetForceDataLine(q), c.line);
    }
}

TEST(JetForceData, TheFileHasTwoLinesEndingInCrCrLfWhateverTheLocale)
{
    P p;
    p.nodeId = "7";
    p.diameter = 57.5;
    // A locale with a decimal comma must not reach the file.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // If ru_RU is not installed the locale stays unchanged, and the check runs in the current
    // locale.
    std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
    const std::string file = tv::JetForceDataFile(p);
    std::setlocale(LC_NUMERIC, saved.c_str());
    // Both lines end in CR CR LF; the first line is the single record count "1".
    EXPECT_EQ(file.substr(0, 4), "1\r\r\n");
    EXPECT_EQ(file.substr(file.size() - 3), "\r\r\n");
    // The search for "57.5" together with the absence of any comma shows the decimal point did not
    // follow the locale.
    EXPECT_NE(file.find("      57.5 "), std::string::npos) << file;
    EXPECT_EQ(file.find(','), std::string::npos);
}

TEST(JetForceData, ANodeIdWithControlCharactersStaysOneLineAndOneField)
{
    P p;
    p.diameter = 219;
    // Each byte below 0x20, and 0x7f, becomes "_". CR and LF are replaced one each, so "12\r\n34"
    // becomes "12__34". UTF-8 bytes pass unchanged.
    const std::pair<const char*, const char*> ids[] = {
        {"12\r\n34", "12__34"}, {"12\n", "12_"}, {"\r12", "_12"}, {"1\t2\x7f", "1_2_"}, {"\x1b[2J", "_[2J"},
        {"Узел-1", "Узел-1"},
    };
    for (const auto& [id, written] : ids) {
        SCOPED_TRACE(id);
        p.nodeId = id;
        const std::string file = tv::JetForceDataFile(p);
        const std::string line = tv::JetForceDataLine(p);
        // The file is "1" and the record, each ended by CR CR LF, and nothing else.
        EXPECT_EQ(file, "1\r\r\n" + line + "\r\r\n");
        // Counting control bytes in the line checks that no replacement was missed anywhere.
        EXPECT_EQ(std::count_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }), 0);
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        EXPECT_EQ(first, written);
        // Sixteen fields, as for any plain node ID.
        std::size_t count = 1;
        for (std::string f; fields >> f;)
            ++count;
        // Whitespace splitting still finds 16 fields, so no ID above adds or merges a field.
        EXPECT_EQ(count, 16u);
    }
}

TEST(JetForceData, TheFileNamePatternIsInTheTemporaryFolder)
{
    EXPECT_EQ(tv::JetForceDataFilePattern("/tmp/x"), "/tmp/x/zelt_calcXXXXXX.dat");
    // A trailing slash on the folder is not doubled.
    EXPECT_EQ(tv::JetForceDataFilePattern("/tmp/x/"), "/tmp/x/zelt_calcXXXXXX.dat");
    EXPECT_EQ(tv::JetForceDataFilePattern(""), "");
    // An empty folder, or one 4096 characters long, gives an empty pattern.
    EXPECT_EQ(tv::JetForceDataFilePattern(std::string(4096, 'a')), "");
}

TEST(JetForceData, TheModuleIsFoundBesideTheProgramUnlessItsPathIsAbsolute)
{
    const std::pair<const char*, const char*> cases[] = {
        {"..\\UTILS\\ZELT\\Zelt.exe", "/opt/tv/bin/../UTILS/ZELT/Zelt.exe"},
        {"zelt", "/opt/tv/bin/zelt"},
        {"C:\\Zelt\\Zelt.exe", "C:/Zelt/Zelt.exe"},
        {"/usr/local/bin/zelt", "/usr/local/bin/zelt"},
    };
    for (const auto& [stored, full] : cases)
        EXPECT_EQ(tv::JetForceModulePath("/opt/tv/bin", stored), full) << stored;
    // A path containing a space stays one argument, between "-i" and "-rf".
    EXPECT_EQ(tv::JetForceModuleArguments("/tmp/a b.dat"), (std::vector<std::string>{"-i", "/tmp/a b.dat", "-rf"}));
}

} // namespace
