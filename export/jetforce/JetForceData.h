#pragma once
// The data handed to the jet-force module: the rupture parameters of one node,
// the rupture area rule, the two-line data file, the pattern of the file's
// name in the temporary folder and where the module is found.

#include <cstdint>
#include <string>
#include <vector>

namespace tv {

// A candidate node of the rupture: the ends of the selected segment.
struct JetForceNode {
    std::string name;
    double diameter = 0;        // external, mm
    double wallThickness = 0;   // mm
};

struct JetForceParameters {
    enum Phase { Steam = 0, Water = 1 };
    enum Rupture { CircumferentialUnlimited = 0, CircumferentialLimited = 1, Longitudinal = 2, Crack = 3 };
    enum Limiter { LimiterYes = 0, LimiterNo = 1 };
    enum Bleed { BothSides = 0, OneSide = 1 };

    std::string nodeId;
    double diameter = 0;
    double wallThickness = 0;
    double length = 0;
    int bends = 0;            // 0..50
    int phase = Steam;
    double pressure = 0;      // gauge, MPa
    double temperature = 0;
    double steamQuality = 0;
    int rupture = CircumferentialUnlimited;
    double ruptureArea = 0;   // shown, not written
    int limiter = LimiterNo;
    double outflowArea = 0;
    int bleed = BothSides;
    double targetDistance = 0;
    double endsGap = 0;
};

constexpr int kMaxJetForceBends = 50;

// The cross-section a rupture opens, mm², cut to thousandths: a crack d x s / 2,
// any other type the inner circle (d = D - 2s). 0 when D or s is not positive
// or the type is unknown.
double RuptureArea(double diameter, double wallThickness, int rupture);

// The words written for the choices; "Error" for an index out of range.
const char* PhaseWord(int phase);
const char* RuptureWord(int rupture);
const char* LimiterWord(int limiter);
const char* BleedWord(int bleed);

// The data line (without the line end): the fields right-aligned in their
// widths, numbers in the shortest "%g" form with a dot whatever the locale.
// A control character of the node ID (a CR or LF in a label read from the
// file) is written as "_": the record stays one line, and the name stays one
// field, which a blank would split since blanks separate the fields.
std::string JetForceDataLine(const JetForceParameters& p);

// The whole file: "1" and the data line, each line ending in CR CR LF (the
// bytes the module has always been given).
std::string JetForceDataFile(const JetForceParameters& p);

// The pattern of the data file's name in the folder, "zelt_calcXXXXXX.dat",
// whose X's the temporary file puts a free name in. Empty when the folder is
// empty or 4096 characters or longer.
std::string JetForceDataFilePattern(const std::string& folder);

// The module's full path: a path with a ":" or starting at the root is taken
// as it is, any other is taken relative to the program's folder. Backslashes
// are folder separators.
std::string JetForceModulePath(const std::string& programFolder, const std::string& modulePath);

// The module's arguments: -i, the data file's full name, -rf.
std::vector<std::string> JetForceModuleArguments(const std::string& dataFile);

// The selection's totals for the dialog: the summed length and the bends.
struct JetForceSelection {
    JetForceNode start;
    JetForceNode end;
    double length = 0;
    int bends = 0;
};

} // namespace tv
