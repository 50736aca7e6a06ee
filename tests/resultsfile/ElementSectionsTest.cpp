// The nine element tables: every field at its offset, index conversion, the
// older record layouts, names by position, the default pipe radius.

#include "tests/support/GeometryTestSupport.h"
#include "tools/writer/GeometryWriter.h"

#include <gtest/gtest.h>

using namespace tvw;

namespace {

// Writes one element table section at a time and checks what the model pass stores for it. Some
// fields are kept as written. Some 1-based numbers are turned 0-based, with 0 becoming -1. Names
// are looked up by their position in the section's name text, and the record layout is chosen from
// the record size. Each section is followed by a HEAD whose system count is this sentinel, so
// reading 77 proves the element reader left the file exactly where the next section starts, both
// at the known record size and with extra bytes per record. The last test derives the default pipe
// radius from the PIPE lengths.
constexpr std::int32_t kSentinel = 77;

// Reads `tag` followed by a HEAD section that must be found where it starts.
GeometryTables readSection(const char* tag, const ByteWriter& body)
{
    ResultsFileWriter w;
    w.section(tag, body).section("HEAD", headBody(kSentinel, {"S"}));
    BinFileTables t;
    auto r = tvtest::runModelPass(w.bytes(), t);
    EXPECT_TRUE(r.ok) << tag << ": " << r.reason;
    EXPECT_EQ(t.head.systemCount, kSentinel) << tag << ": the next section was not found";
    return t.geometry;
}

// Record sizes for a table of `known` bytes: exactly, and with bytes after it.
std::vector<std::int32_t> sizesFor(std::int32_t known) { return {known, known + 12}; }

} // namespace

TEST(ElementTables, PipeFieldsAndTheRestOfTheRecordIsSkipped)
{
    // 36 bytes of known fields; the second size adds twelve bytes per record that the reader must
    // step over to reach the next record.
    for (std::int32_t s : sizesFor(36)) {
        SCOPED_TRACE(s);
        auto g = readSection("PIPE", pipeBody({{3, 4, -7, 2, 12.5, 5, 0, 99}, {1, 2, 8, 1, 3.0, 1, 2, 0}}, s));
        ASSERT_EQ(g.pipes.size(), 2u);
        const auto& p = g.pipes[0];
        // From 3 and to 4 are stored as 2 and 3: these numbers become 0-based.
        EXPECT_EQ(p.from, 2);
        EXPECT_EQ(p.to, 3);
        // field8 is kept exactly as written, even when negative.
        EXPECT_EQ(p.field8, -7);
        EXPECT_EQ(p.direction, 1);
        EXPECT_EQ(p.length, 12.5);
        EXPECT_EQ(p.section, 4);
        // Load group 0 becomes -1, while the second pipe's 2 becomes 1.
        EXPECT_EQ(p.loadGroup, -1);
        EXPECT_EQ(p.field32, 99);
        EXPECT_EQ(g.pipes[1].field8, 8);
        EXPECT_EQ(g.pipes[1].length, 3.0);
        EXPECT_EQ(g.pipes[1].loadGroup, 1);
    }
}

TEST(ElementTables, BendFields)
{
    BendFileRecord b;
    b.from = 1;
    b.to = 2;
    b.inDirection = 3;
    b.outDirection = 4;
    b.radius = 304.8;
    b.section = 2;
    b.loadGroup = 1;
    b.unused = {1.5f, 2.5f, 3.5f};
    b.field44 = 44;
    b.kind = 1;
    b.mitreSegments = 3;
    BendFileRecord second = b;
    second.kind = 7;
    second.mitreSegments = 100;
    // 56 bytes of known fields.
    for (std::int32_t s : sizesFor(56)) {
        SCOPED_TRACE(s);
        auto g = readSection("BEND", bendBody({b, second}, s));
        ASSERT_EQ(g.bends.size(), 2u);
        const auto& r = g.bends[0];
        // Directions, section and load group are lowered by one; radius, the three floats,
        // field44, kind and the mitre segment count are kept as written.
        EXPECT_EQ(r.inDirection, 2);
        EXPECT_EQ(r.outDirection, 3);
        EXPECT_EQ(r.radius, 304.8);
        EXPECT_EQ(r.section, 1);
        EXPECT_EQ(r.loadGroup, 0);
        EXPECT_EQ(r.unused[2], 3.5f);
        EXPECT_EQ(r.field44, 44);
        EXPECT_EQ(r.kind, 1);
        EXPECT_EQ(r.mitreSegments, 3);
        // Kind 7 and 100 segments are kept too: reading does not range-check these values.
        EXPECT_EQ(g.bends[1].kind, 7);
        EXPECT_EQ(g.bends[1].mitreSegments, 100);
    }
}

TEST(ElementTables, ReducerLayoutFollowsTheRecordSize)
{
    ReducerFileRecord r;
    r.from = 1;
    r.to = 2;
    r.kind = 1;
    r.direction = 3;
    r.length = 178;
    r.section1 = 1;
    r.section2 = 2;
    r.material = 4;
    r.loadGroup = 0;
    r.field52 = 52;
    r.field56 = 56;
    r.field60 = 6.0f;
    r.eccentricity = 25.5f;
    r.eccentricityDirection = 2;
    ReducerFileRecord second = r;
    second.length = 89;
    second.eccentricity = 10.f;
    second.eccentricityDirection = 5;

    struct Case {
        std::int32_t recordSize;
        bool eccentricity;  // the 72-byte layout
    } cases[] = {{56, false}, {64, false}, {67, false}, {72, true}, {80, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordSize);
        auto g = readSection("REDU", reduBody({r, second}, c.recordSize));
        ASSERT_EQ(g.reducers.size(), 2u);
        const auto& a = g.reducers[0];
        EXPECT_EQ(a.kind, 1);
        EXPECT_EQ(a.direction, 2);
        EXPECT_EQ(a.length, 178);
        // section1, section2 and material are lowered by one, and load group 0 becomes -1.
        EXPECT_EQ(a.section1, 0);
        EXPECT_EQ(a.section2, 1);
        EXPECT_EQ(a.material, 3);
        EXPECT_EQ(a.loadGroup, -1);
        EXPECT_EQ(a.field52, 52);
        EXPECT_EQ(g.reducers[1].length, 89);
        if (c.eccentricity) {
            EXPECT_EQ(a.eccentricity, 25.5f);
            EXPECT_EQ(a.eccentricityDirection, 1);
            EXPECT_EQ(a.field56, 56);
            EXPECT_EQ(g.reducers[1].eccentricityDirection, 4);
        } else {
            // Without the eccentricity fields every record gets eccentricity 0 and direction -1.
            EXPECT_EQ(a.eccentricity, 0.f);
            EXPECT_EQ(a.eccentricityDirection, -1);
            EXPECT_EQ(g.reducers[1].eccentricityDirection, -1);
        }
    }
}

TEST(ElementTables, ValveFieldsAndNames)
{
    NameText names;
    ValveFileRecord v;
    v.from = 4;
    v.to = 5;
    v.flangeEnds = 1;
    v.direction = 2;
    v.length = 356;
    v.section = 3;
    v.material = 2;
    v.loadGroup = 1;
    // The discarded bytes are filled with 0xab; no check reads them, yet the fields after them
    // must still come out right.
    v.discarded.fill(0xab);
    v.actuator = {0.f, 1.f, 0.5f};
    // The record carries the position the name was given in the shared name text.
    v.namePosition = names.add("CV-101");
    v.tail = {-1, 7};
    ValveFileRecord second = v;
    second.flangeEnds = 2;
    second.namePosition = names.add("GV-102");
    // 76 bytes of known fields.
    for (std::int32_t s : sizesFor(76)) {
        SCOPED_TRACE(s);
        auto g = readSection("VALV", valvBody({v, second}, names.text(), s));
        ASSERT_EQ(g.valves.size(), 2u);
        const auto& a = g.valves[0];
        EXPECT_EQ(a.flangeEnds, 1);
        EXPECT_EQ(a.direction, 1);
        EXPECT_EQ(a.length, 356);
        EXPECT_EQ(a.section, 2);
        EXPECT_EQ(a.material, 1);
        EXPECT_EQ(a.loadGroup, 0);
        EXPECT_EQ(a.actuator, (std::array<float, 3>{0.f, 1.f, 0.5f}));
        EXPECT_EQ(a.tail, (std::array<std::int32_t, 2>{-1, 7}));
        // nameAtPosition resolves the stored position against the valve name text read from the
        // section.
        EXPECT_EQ(tv::nameAtPosition(g.valveNames, a.namePosition), "CV-101");
        EXPECT_EQ(tv::nameAtPosition(g.valveNames, g.valves[1].namePosition), "GV-102");
        EXPECT_EQ(g.valves[1].flangeEnds, 2);
    }
}

TEST(ElementTables, NamesAreFoundByPositionAndNeverOutsideTheText)
{
    // Two names, an empty one, then a long name the writer left unterminated.
    const std::string text = std::string("CV-101\0GATE\0\0", 13) + std::string(90, 'L');
    // Positions are 1-based offsets into the 103-byte text. 1 is byte 0 ("CV-101"), 4 is byte 3
    // ("101") and 12 is byte 11, the NUL after GATE. 14 is byte 13, the first of 90 'L's, cut to
    // 80. 100 is byte 99, leaving four 'L's before the end. 0, negatives, 104 and beyond give an
    // empty name.
    struct Case {
        std::int32_t filePosition;
        std::string name;
    } cases[] = {
        {1, "CV-101"},  {4, "101"},   {8, "GATE"},  {12, ""},          // a NUL gives an empty name
        {14, std::string(80, 'L')},   {100, "LLLL"},                   // at most 80; ends at the text end
        {0, ""},        {-5, ""},     {104, ""},    {0x7fffffff, ""},  // none, and outside the text
    };
    std::vector<ValveFileRecord> valves;
    for (const auto& c : cases) {
        ValveFileRecord v;
        v.namePosition = c.filePosition;
        valves.push_back(v);
    }
    auto g = readSection("VALV", valvBody(valves, text));
    // The whole text is kept, unterminated tail included, and lookups stay within its size.
    ASSERT_EQ(g.valveNames.size(), text.size());
    ASSERT_EQ(g.valves.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(tv::nameAtPosition(g.valveNames, g.valves[i].namePosition), cases[i].name)
            << cases[i].filePosition;
}

TEST(ElementTables, ExpansionJointNamesComeWithTheLongerRecord)
{
    NameText names;
    ExpansionJointFileRecord j;
    j.from = 1;
    j.to = 2;
    j.field8 = 8;
    j.direction = 3;
    j.length = 450;
    j.field24 = 2.5f;
    j.section = 2;
    j.loadGroup = 2;
    j.unused.fill(9.f);
    j.namePosition = names.add("EJ-201");
    ExpansionJointFileRecord second = j;
    second.namePosition = names.add("EJ-202");

    // Record sizes below 84, even 83, carry no name position; 84 and above add it and a names text
    // after the records.
    struct Case {
        std::int32_t recordSize;
        bool named;
    } cases[] = {{80, false}, {83, false}, {84, true}, {96, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordSize);
        // Without names the writer writes no trailer; reading one would swallow
        // the next section's tag.
        auto g = readSection("EXPJ", expjBody({j, second}, names.text(), c.recordSize));
        ASSERT_EQ(g.expansionJoints.size(), 2u);
        const auto& a = g.expansionJoints[0];
        EXPECT_EQ(a.field8, 8);
        EXPECT_EQ(a.direction, 2);
        EXPECT_EQ(a.length, 450);
        EXPECT_EQ(a.field24, 2.5f);
        // Direction, section and load group are lowered by one; field8 and field24 are kept.
        EXPECT_EQ(a.section, 1);
        EXPECT_EQ(a.loadGroup, 1);
        EXPECT_EQ(g.expansionJoints[1].length, 450);
        if (c.named) {
            EXPECT_EQ(tv::nameAtPosition(g.expansionJointNames, a.namePosition), "EJ-201");
            EXPECT_EQ(tv::nameAtPosition(g.expansionJointNames, g.expansionJoints[1].namePosition), "EJ-202");
        } else {
            // Without the longer record the position is -1 and the name text stays empty.
            EXPECT_EQ(a.namePosition, -1);
            EXPECT_EQ(g.expansionJoints[1].namePosition, -1);
            EXPECT_EQ(g.expansionJointNames, "");
        }
    }
}

TEST(ElementTables, RigidFields)
{
    for (std::int32_t s : sizesFor(52)) {
        SCOPED_TRACE(s);
        // Fields run from, to, kind, direction, length, section, load group, then five more
        // values. Kind is kept, while direction, section and load group are lowered by one.
        RigidFileRecord r{1, 2, 3, 4, 150, 5, 6, {1, 2, 3, 4, 5}};
        RigidFileRecord second{1, 2, -2, 1, 20, 0, 0, {}};
        auto g = readSection("RIGD", rigdBody({r, second}, s));
        ASSERT_EQ(g.rigids.size(), 2u);
        EXPECT_EQ(g.rigids[0].kind, 3);
        EXPECT_EQ(g.rigids[0].direction, 3);
        EXPECT_EQ(g.rigids[0].length, 150);
        EXPECT_EQ(g.rigids[0].section, 4);
        EXPECT_EQ(g.rigids[0].loadGroup, 5);
        EXPECT_EQ(g.rigids[1].kind, -2);
        // A section of 0 becomes -1.
        EXPECT_EQ(g.rigids[1].section, -1);
    }
}

TEST(ElementTables, FlexibleElementsLayoutNamesAndNegativeLength)
{
    NameText names;
    FlexibleFileRecord f{1, 2, 3, 4, -12.0, {}, 0};
    f.namePosition = names.add("HOSE-1");
    FlexibleFileRecord second{1, 2, 0, 1, 300.0, {}, 0};
    second.namePosition = names.add("HOSE-2");

    // As for expansion joints, 56 bytes and more add a name position and a names text; 52 and 55
    // do not.
    struct Case {
        std::int32_t recordSize;
        bool named;
    } cases[] = {{52, false}, {55, false}, {56, true}, {64, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordSize);
        auto g = readSection("FLEX", flexBody({f, second}, names.text(), c.recordSize));
        ASSERT_EQ(g.flexibles.size(), 2u);
        const auto& a = g.flexibles[0];
        EXPECT_EQ(a.ownSection, 3);  // kept 1-based
        EXPECT_EQ(a.direction, 3);
        // The -12 written above is the case that checks the clamp.
        EXPECT_EQ(a.length, 0.0);    // a negative length becomes 0
        EXPECT_EQ(g.flexibles[1].ownSection, 0);
        EXPECT_EQ(g.flexibles[1].length, 300.0);
        if (c.named) {
            EXPECT_EQ(tv::nameAtPosition(g.flexibleNames, a.namePosition), "HOSE-1");
            EXPECT_EQ(tv::nameAtPosition(g.flexibleNames, g.flexibles[1].namePosition), "HOSE-2");
        } else {
            EXPECT_EQ(a.namePosition, -1);
            EXPECT_EQ(g.flexibleNames, "");
        }
    }
}

TEST(ElementTables, BeamAndColdSpringFields)
{
    // 0 writes records at their known size, 12 adds bytes each reader must skip.
    for (std::int32_t extra : {0, 12}) {
        SCOPED_TRACE(extra);
        // Beam records: 36 bytes of known fields. sectionKind and handed are kept, while
        // direction, section and load group are lowered by one.
        auto beams = readSection("STRU", struBody({{1, 2, 1, 3, 2150.0, 42, 1, 2}, {1, 2, 0, 1, 1000.0, 0, 3, 0}}, 36 + extra));
        ASSERT_EQ(beams.beams.size(), 2u);
        EXPECT_EQ(beams.beams[0].sectionKind, 1);
        EXPECT_EQ(beams.beams[0].direction, 2);
        EXPECT_EQ(beams.beams[0].length, 2150.0);
        EXPECT_EQ(beams.beams[0].handed, 42);
        EXPECT_EQ(beams.beams[0].section, 0);
        EXPECT_EQ(beams.beams[0].loadGroup, 1);
        EXPECT_EQ(beams.beams[1].section, 2);

        // Cold springs: 28 bytes. From and to are lowered by one as well, and section 0 becomes
        // -1.
        auto springs = readSection("CSPR", csprBody({{1, 2, 3, 25.0, 20, 2}, {2, 3, 1, 5.0, 0, 0}}, 28 + extra));
        ASSERT_EQ(springs.coldSprings.size(), 2u);
        EXPECT_EQ(springs.coldSprings[0].from, 0);
        EXPECT_EQ(springs.coldSprings[0].to, 1);
        EXPECT_EQ(springs.coldSprings[0].direction, 2);
        EXPECT_EQ(springs.coldSprings[0].length, 25.0);
        EXPECT_EQ(springs.coldSprings[0].field20, 20);
        EXPECT_EQ(springs.coldSprings[0].section, 1);
        EXPECT_EQ(springs.coldSprings[1].length, 5.0);
        EXPECT_EQ(springs.coldSprings[1].section, -1);
    }
}

TEST(ElementTables, DefaultPipeRadiusIsATenthOfShortestPlusLongest)
{
    // Radius is 0.1 * (shortest + longest), with the shortest tracked from 99999 and the longest
    // from -99999. Without PIPE it stays 99999. An empty PIPE gives 0.1 * (99999 - 99999) = 0.
    // Lengths 2 to 10 give 0.1 * 12 = 1.2, and a single 5 gives 0.1 * (5 + 5) = 1.0.
    struct Case {
        const char* name;
        std::vector<double> lengths;
        bool writePipes;
        float radius;
    } cases[] = {
        {"no PIPE section", {}, false, 99999.0f},
        {"empty PIPE section", {}, true, 0.0f},
        {"lengths 2 to 10", {4.0, 2.0, 10.0, 7.0}, true, 1.2f},
        {"one length", {5.0}, true, 1.0f},
        // The tracking starts at 99999 and -99999: longer pipes do not move the smallest.
        {"all beyond the start values", {200000.0, 300000.0}, true, static_cast<float>(0.1 * (99999.0 + 300000.0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PipeFileRecord> pipes;
        for (double l : c.lengths)
            pipes.push_back({1, 2, 0, 1, l, 1, 0, 0});
        ResultsFileWriter w;
        if (c.writePipes)
            w.section("PIPE", pipeBody(pipes));
        BinFileTables t;
        ASSERT_TRUE(tvtest::runModelPass(w.bytes(), t).ok);
        EXPECT_FLOAT_EQ(t.geometry.defaultPipeRadius, c.radius);
    }
}
