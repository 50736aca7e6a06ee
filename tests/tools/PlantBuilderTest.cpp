// The plant builder writes files whose tables point where they should, and the
// sample plant made with it loads.

#include "model/Plant.h"
#include "tests/support/GeometryTestSupport.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

using namespace tvw;

namespace {

// Runs the model pass over the bytes into fresh tables. A failed pass is reported as a non-fatal
// failure naming the section and reason, and the tables are still returned, so later checks can
// report more problems.
BinFileTables read(const std::vector<std::uint8_t>& bytes)
{
    BinFileTables t;
    auto r = tvtest::runModelPass(bytes, t);
    EXPECT_TRUE(r.ok) << r.section << ": " << r.reason;
    return t;
}

// The sign test comes first and short-circuits, so a negative index such as -1 never reaches the
// cast to size_t.
bool inside(std::int32_t index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// Every index the file holds points into its table; returns the problems found.
std::vector<std::string> danglingIndices(const BinFileTables& t)
{
    const GeometryTables& g = t.geometry;
    std::vector<std::string> bad;
    // Collects the label of each failed condition. A label repeats once per failing record, so the
    // result's length counts failures, not kinds.
    auto check = [&](bool ok, const std::string& what) {
        if (!ok)
            bad.push_back(what);
    };
    const auto dirs = g.directions.size();
    const auto secs = g.pipeSections.size();
    const auto groups = static_cast<std::size_t>(g.loadGroupCount);
    const auto mats = static_cast<std::size_t>(g.materialNames.count);
    const auto labels = static_cast<std::size_t>(g.labelCount);
    // -1 marks an absent reference. Any other value must fall inside the table.
    auto optional = [](std::int32_t i, std::size_t n) { return i == -1 || inside(i, n); };

    // The entryCount test guards the read of entryCodes[0]. An element list must open with a
    // branch start.
    check(g.entryCount > 0 && tv::entryType(g.entryCodes[0]) == tv::EntryBranchStart, "first entry");
    std::size_t branchStarts = 0;
    // Indexed by entry type. Slot 0 belongs to branch starts, which have no record table. Types 1
    // to 9 map in order to pipes, bends, reducers, valves, expansion joints, rigids, flexibles,
    // beams and cold springs.
    const std::size_t tableSizes[] = {0, g.pipes.size(), g.bends.size(), g.reducers.size(), g.valves.size(),
                                      g.expansionJoints.size(), g.rigids.size(), g.flexibles.size(),
                                      g.beams.size(), g.coldSprings.size()};
    // entryNodes and entrySystems are indexed alongside entryCodes, so they must be at least as
    // long.
    for (std::size_t i = 0; i < g.entryCodes.size(); ++i) {
        std::int16_t type = tv::entryType(g.entryCodes[i]);
        check(inside(g.entryNodes[i], labels), "entry node");
        check(inside(g.entrySystems[i], static_cast<std::size_t>(t.head.systemCount)), "entry system");
        if (type == 0) {
            ++branchStarts;
            continue;
        }
        // The range test short-circuits before tableSizes[type], so an unknown type never indexes
        // past the array.
        check(type >= 1 && type <= 9 && tv::entryPosition(g.entryCodes[i]) < tableSizes[type], "entry code");
    }
    check(branchStarts == static_cast<std::size_t>(g.branchCount), "branch count");
    // Each branch start needs exactly one start coordinate.
    check(g.startCoordinates.size() == branchStarts, "start points");

    for (const auto& r : g.pipes)
        check(inside(r.direction, dirs) && inside(r.section, secs) && optional(r.loadGroup, groups), "pipe");
    for (const auto& r : g.bends)
        check(inside(r.inDirection, dirs) && inside(r.outDirection, dirs) && inside(r.section, secs), "bend");
    for (const auto& r : g.reducers)
        check(inside(r.direction, dirs) && inside(r.section1, secs) && inside(r.section2, secs) &&
                  inside(r.material, mats) && optional(r.eccentricityDirection, dirs),
              "reducer");
    for (const auto& r : g.valves)
        check(inside(r.direction, dirs) && inside(r.section, secs) && inside(r.material, mats) &&
                  !tv::nameAtPosition(g.valveNames, r.namePosition).empty(),
              "valve");
    for (const auto& r : g.expansionJoints)
        check(inside(r.direction, dirs) && inside(r.section, secs) &&
                  !tv::nameAtPosition(g.expansionJointNames, r.namePosition).empty(),
              "expansion joint");
    for (const auto& r : g.rigids)
        check(inside(r.direction, dirs) && inside(r.section, secs), "rigid");
    // ownSection is one-based, and 0 means the flexible has no section of its own. For example, 3
    // refers to pipeSections[2].
    for (const auto& r : g.flexibles)
        check(inside(r.direction, dirs) && (r.ownSection == 0 || inside(r.ownSection - 1, secs)) &&
                  !tv::nameAtPosition(g.flexibleNames, r.namePosition).empty(),
              "flexible");
    // A beam with sectionKind 1 indexes the beam sections. Any other kind indexes the pipe
    // cross-sections.
    for (const auto& r : g.beams)
        check(inside(r.direction, dirs) && inside(r.section, r.sectionKind == 1 ? g.beamSections.size() : secs),
              "beam");
    for (const auto& r : g.coldSprings)
        check(inside(r.direction, dirs) && inside(r.section, secs), "cold spring");
    for (const auto& r : g.pipeSections)
        check(inside(r.material, mats), "cross-section material");
    for (const auto& r : g.beamSections)
        check(inside(r.material, mats), "beam section material");
    for (auto n : g.teeNodes)
        check(inside(n, labels), "tee");
    for (auto n : g.extraTeeNodes)
        check(inside(n, labels), "further tee");
    return bad;
}

// One branch: a pipe, a 90-degree bend, two more pipes along the same line, a valve.
PlantLayout smallPlant()
{
    PlantLayout p;
    p.systems = {"SYS"};
    p.materials = {"STEEL"};
    p.sections = {{"S1", 0.2f, 0.01f, "STEEL", false}};
    p.loadGroups = {"G"};
    PlantBranch b;
    b.startNode = "10";
    b.start = {1, 2, 3};
    // The two last pipes share direction (0, 1, 0) with the bend's outlet, so the writer can store
    // it once.
    b.elements = {
        plantPipe("20", {2, 0, 0}, 2.0, "S1"),  // not a unit vector: written normalised
        plantBend("30", {1, 0, 0}, {0, 1, 0}, 1.5, "S1"),
        plantPipe("40", {0, 1, 0}, 4.0, "S1"),
        plantPipe("50", {0, 1, 0}, 1.0, "S1"),
        plantValve("60", {0, 1, 0}, 0.5, "S1", "V1"),
    };
    p.branches = {b};
    return p;
}

} // namespace

TEST(PlantBuilder, WritesTheElementListWithOneBasedCodes)
{
    PlantBuilder builder(smallPlant());
    const auto& e = builder.entries();
    // Six entries: one branch start and five elements. Each code is type × 65536 plus a one-based
    // position within its table. Entry 4, the third pipe, is 1 × 65536 + 3 = 65539. Entry 5, the
    // first valve, is 4 × 65536 + 1.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].code, 0);
    EXPECT_EQ(e[1].code, 65537);      // first pipe
    EXPECT_EQ(e[2].code, 2 * 65536 + 1);
    EXPECT_EQ(e[4].code, 65539);      // third pipe
    EXPECT_EQ(e[5].code, 4 * 65536 + 1);
    EXPECT_EQ(builder.labels(), (std::vector<std::string>{"10", "20", "30", "40", "50", "60"}));
    // nodeIndex is one-based: "40" is the fourth label. An unknown label gives 0 rather than
    // throwing.
    EXPECT_EQ(builder.nodeIndex("40"), 4);
    EXPECT_EQ(builder.nodeIndex("99"), 0);

    auto t = read(builder.bytes());
    const GeometryTables& g = t.geometry;
    EXPECT_EQ(danglingIndices(t), std::vector<std::string>{});
    EXPECT_EQ(g.entryCount, 6);
    EXPECT_EQ(tv::entryType(g.entryCodes[4]), tv::EntryPipe);
    // The reader's entryPosition is zero-based, so the third pipe, written as 3, reads back as 2.
    EXPECT_EQ(tv::entryPosition(g.entryCodes[4]), 2);
    // pipes[2] is the last pipe, to node 50, with length 1.0.
    EXPECT_EQ(g.pipes[2].length, 1.0);
    // (2, 0, 0) is normalised and then shared with the bend: two directions in all.
    ASSERT_EQ(g.directions.size(), 2u);
    EXPECT_EQ(g.directions[0].x, 1.0);
    EXPECT_EQ(g.pipes[0].direction, 0);
    EXPECT_EQ(g.bends[0].inDirection, 0);
    EXPECT_EQ(g.bends[0].outDirection, 1);
    EXPECT_EQ(g.pipes[1].direction, 1);
    EXPECT_EQ(g.pipes[2].direction, 1);
    EXPECT_EQ(tv::nameAtPosition(g.valveNames, g.valves[0].namePosition), "V1");
    // The valve gets no material of its own. Index 0 is STEEL, reached through section S1.
    EXPECT_EQ(g.valves[0].material, 0);  // taken from the cross-section
}

// Positions accumulate along the branch from (1, 2, 3). Pipe 20 adds 2 in x, giving (3, 2, 3). The
// bend adds 1.5 in x and 1.5 in y, giving (4.5, 3.5, 3). Pipe 40 adds 4 in y, giving 7.5. Pipe 50
// adds 1, giving 8.5. The 0.5 valve then ends at 9.0.
TEST(PlantBuilder, PlacesNodesAlongTheBranch)
{
    PlantBuilder builder(smallPlant());
    struct Case {
        const char* node;
        Triple at;
    } cases[] = {
        {"10", {1, 2, 3}},
        {"20", {3, 2, 3}},
        {"30", {4.5, 3.5, 3}},  // a 90-degree bend of radius 1.5: one radius along each direction
        {"40", {4.5, 7.5, 3}},
        {"60", {4.5, 9.0, 3}},
    };
    for (const auto& c : cases) {
        Triple p = builder.nodePosition(c.node);
        EXPECT_NEAR(p.x, c.at.x, 1e-9) << c.node;
        EXPECT_NEAR(p.y, c.at.y, 1e-9) << c.node;
        EXPECT_NEAR(p.z, c.at.z, 1e-9) << c.node;
    }
    // Unlike nodeIndex, nodePosition throws for an unknown label.
    EXPECT_THROW(builder.nodePosition("nowhere"), std::invalid_argument);
}

// Each case breaks exactly one reference in an otherwise valid layout. Every such reference is
// checked when the builder is constructed.
TEST(PlantBuilder, RejectsNamesThatAreNotInTheirTables)
{
    struct Case {
        const char* name;
        void (*spoil)(PlantLayout&);
    } cases[] = {
        {"cross-section", [](PlantLayout& p) { p.branches[0].elements[0].section = "S9"; }},
        {"load group", [](PlantLayout& p) { p.branches[0].elements[0].loadGroup = "G9"; }},
        {"material", [](PlantLayout& p) { p.sections[0].material = "GOLD"; }},
        {"system", [](PlantLayout& p) { p.branches[0].system = 3; }},
    };
    for (const auto& c : cases) {
        PlantLayout p = smallPlant();
        c.spoil(p);
        // The braces make this a temporary. With parentheses, the statement would parse as a
        // declaration of a variable named p.
        EXPECT_THROW(PlantBuilder{p}, std::invalid_argument) << c.name;
    }
}

TEST(PlantBuilder, AddedSectionsFollowTheGeometry)
{
    PlantBuilder builder(smallPlant());
    ByteWriter body;
    body.i32(42);
    builder.addSection("ZZZZ", body);
    // splitSections cuts the written file into its tagged sections, in file order.
    auto split = tvtest::splitSections(builder.bytes());
    ASSERT_FALSE(split.sections.empty());
    const auto& last = split.sections.back();
    EXPECT_EQ(std::string(last.begin(), last.begin() + 4), "ZZZZ");
    // The four-byte body of 42 plus 12 bytes of section framing, tag included.
    EXPECT_EQ(last.size(), 12u + 4u);
    const auto& first = split.sections.front();
    // Added sections go after everything already written, so HEAD stays first.
    EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "HEAD");
}

TEST(Sample, HoldsEveryKindOfElementAndLoads)
{
    // The sample is built in memory here, not read from the bundled file.
    const auto bytes = samplePlantBytes();
    auto t = read(bytes);
    const GeometryTables& g = t.geometry;
    EXPECT_EQ(danglingIndices(t), std::vector<std::string>{});
    EXPECT_FALSE(g.pipes.empty());
    EXPECT_FALSE(g.reducers.empty());
    EXPECT_GE(g.valves.size(), 2u);
    EXPECT_FALSE(g.expansionJoints.empty());
    EXPECT_FALSE(g.rigids.empty());
    EXPECT_FALSE(g.flexibles.empty());
    EXPECT_FALSE(g.beams.empty());
    EXPECT_FALSE(g.coldSprings.empty());
    EXPECT_FALSE(g.teeNodes.empty());
    EXPECT_FALSE(g.extraTeeNodes.empty());
    EXPECT_GT(g.branchCount, 1);
    bool mitred = false, smooth = false;
    for (const auto& b : g.bends) {
        // Bend kinds 1, 5 and 6 count as mitred only with 1 to 99 segments. Kind 0 is a smooth
        // bend.
        mitred = mitred || ((b.kind == 1 || b.kind == 5 || b.kind == 6) && b.mitreSegments >= 1 && b.mitreSegments <= 99);
        smooth = smooth || b.kind == 0;
    }
    EXPECT_TRUE(mitred);
    EXPECT_TRUE(smooth);
    EXPECT_TRUE(g.hasPipeSections);
    bool jacket = false;
    for (const auto& s : g.pipeSections)
        jacket = jacket || s.jacket != 0;
    EXPECT_TRUE(jacket);

    Plant model;
    tv::BinFile file(bytes);
    EXPECT_TRUE(model.Load(file));
    // The loaded model counts one element per entry, with branch starts included.
    EXPECT_EQ(model.ElementCount(), g.entryCount);
}
