#pragma once
// Raw tables of the geometry and element sections, as the readers fill them.
// Index fields are already 0-based (a 0 in the file, meaning none, is -1 here
// unless the field says "0 kept"); nothing here has been range-checked, so every
// user of an index checks it against the table it points into.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Three float64 values as the file stores them, x then y then z.
struct GeoVec3 {
    double x = 0, y = 0, z = 0;
};
static_assert(sizeof(GeoVec3) == 24, "COOR and DIRV triples are read in one piece");

// PIPE: straight pipe runs.
struct PipeRecord {
    std::int32_t from = -1, to = -1;  // not used
    std::int32_t field8 = 0;          // as read; not used
    std::int32_t direction = -1;      // into directions
    double length = 0;
    std::int32_t section = -1;        // into PSEC
    std::int32_t loadGroup = -1;      // into the OPER load-group names
    std::int32_t field32 = 0;         // as read; not used
};

// BEND: bends; the element direction is the incoming one.
struct BendRecord {
    std::int32_t from = -1, to = -1;     // not used
    std::int32_t inDirection = -1;       // into directions
    std::int32_t outDirection = -1;      // into directions
    double radius = 0;
    std::int32_t section = -1;           // into PSEC
    std::int32_t loadGroup = -1;         // into the OPER load-group names
    std::array<float, 3> unused{};
    std::int32_t field44 = 0;            // as read; not used
    std::int32_t kind = 0;               // bend kind, as read
    std::int32_t mitreSegments = 0;      // as read
};

// REDU: reducers. The 56-byte layout has no eccentricity: 0 and no direction.
struct ReducerRecord {
    std::int32_t from = -1, to = -1;     // not used
    std::int32_t kind = 0;               // 1 eccentric, anything else concentric
    std::int32_t direction = -1;         // into directions
    double length = 0;
    std::int32_t section1 = -1;          // inlet, into PSEC
    std::int32_t section2 = -1;          // outlet, into PSEC
    std::int32_t material = -1;          // into MATE
    std::int32_t loadGroup = -1;         // into the OPER load-group names
    std::array<float, 3> unused{};
    std::int32_t field52 = 0;            // as read; not used
    std::int32_t field56 = 0;            // as read; not used
    float field60 = 0;                   // not used
    float eccentricity = 0;
    std::int32_t eccentricityDirection = -1;  // into directions
};

// VALV: valves; the name is at namePosition in valveNames.
struct ValveRecord {
    std::int32_t from = -1, to = -1;     // not used
    std::int32_t flangeEnds = 0;         // 0 both, 1 inlet only, other outlet only
    std::int32_t direction = -1;         // into directions
    double length = 0;
    std::int32_t section = -1;           // into PSEC
    std::int32_t material = -1;          // into MATE
    std::int32_t loadGroup = -1;         // into the OPER load-group names
    std::array<float, 3> actuator{};     // actuator direction
    std::int32_t namePosition = -1;      // byte offset into valveNames
    std::array<std::int32_t, 2> tail{};  // as read; not used
};

// EXPJ: expansion joints; name position -1 in the older record without it.
struct ExpansionJointRecord {
    std::int32_t from = -1, to = -1;     // not used
    std::int32_t field8 = 0;             // as read; not used
    std::int32_t direction = -1;         // into directions
    double length = 0;
    float field24 = 0;                   // not used
    std::int32_t section = -1;           // into PSEC
    std::int32_t loadGroup = -1;         // into the OPER load-group names
    std::int32_t namePosition = -1;      // byte offset into expansionJointNames
};

// RIGD: rigid elements.
struct RigidRecord {
    std::int32_t from = -1, to = -1;     // not used
    std::int32_t kind = 0;               // rigid kind, as read
    std::int32_t direction = -1;         // into directions
    double length = 0;
    std::int32_t section = -1;           // into PSEC
    std::int32_t loadGroup = -1;         // into the OPER load-group names
};

// FLEX: flexible elements.
struct FlexibleRecord {
    std::int32_t from = -1, to = -1;     // not used
    std::int32_t ownSection = 0;         // 1-based into PSEC as read; 0 none
    std::int32_t direction = -1;         // into directions
    double length = 0;                   // never negative
    std::int32_t namePosition = -1;      // byte offset into flexibleNames
};

// STRU: beams.
struct BeamRecord {
    std::int32_t from = -1, to = -1;     // not used
    std::int32_t sectionKind = 0;        // 1: section is into BSEC; else into PSEC
    std::int32_t direction = -1;         // into directions
    double length = 0;
    std::int32_t handed = 0;             // as read; handed to the beam element
    std::int32_t section = -1;           // into BSEC or PSEC by sectionKind
    std::int32_t loadGroup = -1;         // into the OPER load-group names
};

// CSPR: cold springs.
struct ColdSpringRecord {
    std::int32_t from = -1, to = -1;     // not used
    std::int32_t direction = -1;         // into directions
    double length = 0;                   // the cut length
    std::int32_t field20 = 0;            // as read; not used
    std::int32_t section = -1;           // into PSEC
};

// PSEC: pipe cross-sections.
struct PipeSectionRecord {
    float radius = 0;                    // half the outside diameter
    float wallThickness = 0;
    std::int32_t material = -1;          // into MATE
    std::int32_t jacket = 0;             // non-zero: the section is a jacket; 0 in the 40-byte layout
};

// BSEC: beam sections. reals holds A, three unused values, I1, I2, an unused
// value, H and W, in that order.
struct BeamSectionRecord {
    enum Real { Area = 0, I1 = 4, I2 = 5, Height = 7, Width = 8 };
    std::array<float, 9> reals{};
    std::int32_t material = -1;          // into MATE
    std::int32_t shape = 0;              // section shape flag, as read
};

// A name table: count entries of `width` bytes, with one NUL after the last.
struct NameTable {
    std::int32_t count = 0;
    std::int32_t width = 0;
    std::vector<char> bytes;

    // Entry k up to its first NUL or the width; empty for a k outside the table.
    std::string_view name(std::int32_t k) const
    {
        if (k < 0 || k >= count || width <= 0)
            return {};
        std::size_t start = static_cast<std::size_t>(k) * static_cast<std::size_t>(width);
        if (start >= bytes.size())
            return {};
        std::size_t n = 0;
        while (n < static_cast<std::size_t>(width) && start + n < bytes.size() && bytes[start + n] != '\0')
            ++n;
        return std::string_view(bytes.data() + start, n);
    }
};

struct GeometryTables {
    // NLAB: label table of labelCount entries of labelWidth bytes (NUL added after the last).
    bool hasLabels = false;
    std::int32_t labelCount = 0;
    std::int32_t labelWidth = 0;
    std::vector<char> labels;

    // BRCH: branches and the ordered element list (E entries). branchCount is
    // also set by COOR: the section read last decides it.
    bool hasBranchList = false;  // the element-code array exists
    std::int32_t branchCount = 0;
    std::int32_t entryCount = 0;
    std::vector<std::int32_t> branchStartPositions;  // B + 1 values, index -1
    std::vector<std::int32_t> entryNodes;            // into the labels
    std::vector<std::int32_t> entryCodes;            // 0 kept: 0 starts a branch
    std::vector<std::int32_t> entryThird;            // 0 kept; not used
    std::vector<std::int32_t> entrySystems;          // into the HEAD piping systems

    // COOR: one start point per branch, taken in order at each branch start.
    std::vector<GeoVec3> startCoordinates;
    // DIRV
    std::int32_t directionCount = 0;
    std::vector<GeoVec3> directions;

    // Element tables; the position in a table is the low 16 bits of an entry code.
    std::vector<PipeRecord> pipes;
    std::vector<BendRecord> bends;
    std::vector<ReducerRecord> reducers;
    std::vector<ValveRecord> valves;
    std::string valveNames;  // trailer text, looked up with nameAtPosition
    std::vector<ExpansionJointRecord> expansionJoints;
    std::string expansionJointNames;
    std::vector<RigidRecord> rigids;
    std::vector<FlexibleRecord> flexibles;
    std::string flexibleNames;
    std::vector<BeamRecord> beams;
    std::vector<ColdSpringRecord> coldSprings;

    // PSEC
    std::vector<PipeSectionRecord> pipeSections;
    NameTable pipeSectionNames;
    bool hasPipeSections = false;  // a PSEC section with at least one record was read
    float largestSectionExtent = 1.17549435e-38f;   // largest 1.5 x radius
    float smallestSectionExtent = 3.40282347e+38f;  // smallest 0.5 x radius

    // BSEC
    std::vector<BeamSectionRecord> beamSections;
    NameTable beamSectionNames;

    // MATE: only the names are kept; their count is the number of materials.
    NameTable materialNames;

    // OPER
    std::int32_t modeCount = 0;
    std::int32_t loadGroupCount = 0;
    NameTable loadGroupNames;

    // TEES, then TEE$: the tee nodes, into the labels.
    std::vector<std::int32_t> teeNodes;
    std::vector<std::int32_t> extraTeeNodes;

    // Radius of every element when the file has no cross-sections; PIPE sets it
    // to a tenth of the sum of its smallest and largest length.
    float defaultPipeRadius = 99999.0f;

    // The label of a node: the 8 characters at node x 8, ending at the first NUL.
    // Empty for a node outside the table.
    std::string_view nodeLabel(std::int32_t node) const
    {
        if (node < 0 || labels.empty())
            return {};
        std::size_t start = static_cast<std::size_t>(node) * 8;
        std::size_t end = labels.size() - 1;  // the added NUL is not part of any label
        if (start >= end)
            return {};
        std::size_t n = 0;
        while (n < 8 && start + n < end && labels[start + n] != '\0')
            ++n;
        return std::string_view(labels.data() + start, n);
    }
};

namespace tv {

// Element types of a BRCH entry code (after the reader's conversion): the high
// 16 bits as a signed number; 0 starts a branch, 1..9 are the element tables.
enum BranchEntryType : std::int16_t {
    EntryBranchStart = 0,
    EntryPipe = 1,
    EntryBend = 2,
    EntryReducer = 3,
    EntryValve = 4,
    EntryExpansionJoint = 5,
    EntryRigid = 6,
    EntryFlexible = 7,
    EntryBeam = 8,
    EntryColdSpring = 9,
};

inline std::int16_t entryType(std::int32_t code)
{
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(code) >> 16);
}
// 0-based position of the entry's record in its type's table.
inline std::uint16_t entryPosition(std::int32_t code)
{
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(code) & 0xffffu);
}

// The name at byte offset `position` of a trailer text: up to the next NUL, at
// most 80 characters. Empty for a position outside the text.
inline std::string_view nameAtPosition(const std::string& text, std::int32_t position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= text.size())
        return {};
    std::size_t start = static_cast<std::size_t>(position);
    std::size_t n = 0;
    while (n < 80 && start + n < text.size() && text[start + n] != '\0')
        ++n;
    return std::string_view(text.data() + start, n);
}

} // namespace tv
