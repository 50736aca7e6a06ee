// Readers of the support and load sections: record layouts old and new, names
// by position, the seismic-groups flag, and where each reader leaves the stream.

#include "resultsfile/ModelSections.h"
#include "tools/writer/ResultsFileWriter.h"
#include "tools/writer/SupportWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>
#include "resultsfile/SectionTags.h"

using tvw::ByteWriter;
using tvw::ResultsFileWriter;

namespace {

// Runs the model pass over the sections after the header.
tv::ModelPassResult pass(const ResultsFileWriter& w, BinFileTables& t)
{
    // Offset 16 skips the header that precedes the first section tag, so ReadModelSections starts
    // on a tag. The tables go into the caller's t, so a test can still inspect them when the
    // result is not ok.
    tv::BinFile file(w.bytes());
    file.seek(16, tv::BinFile::Origin::Begin);
    return tv::ReadModelSections(t, file);
}

// Reads one section followed by a HEAD section whose system count shows that
// the next tag was found where it should be.
BinFileTables readThenHead(const std::string& tag, const ByteWriter& body, std::optional<std::int32_t> length = {})
{
    // The HEAD section written after the tested one acts as a sentinel. Its system count of 42
    // only reaches t.head if the tested reader left the stream exactly at the next tag. length is
    // passed to section unchanged.
    ResultsFileWriter w;
    w.section(tag, body, length).section("HEAD", tvw::headBody(42, {"S"}));
    BinFileTables t;
    auto r = pass(w, t);
    EXPECT_TRUE(r.ok) << tag << ": " << r.reason;
    // A reader that stopped short of its body, or ran past it, would read the wrong bytes as the
    // next tag. The pass would then either fail or leave the system count at something other than
    // 42.
    EXPECT_EQ(t.head.systemCount, 42) << tag << ": the next section was not found after it";
    return t;
}

// The data every seismic support record has, written through each section's writer.
struct Common {
    // Only the fields that every seismic record type shares. as<R> copies them into each kind's
    // own record type.
    std::int32_t node;
    std::int32_t seismic;
    std::string name;
};

// One row per seismic support section. write builds a body for the given records at a chosen
// record size, and table picks that kind's table out of BinFileTables, so one loop can run the
// same checks on every kind.
struct SeismicSection {
    const char* tag;
    int known;  // record size of the current layout
    std::function<ByteWriter(const std::vector<Common>&, std::int32_t)> write;
    std::function<const SeismicRecordTable&(const BinFileTables&)> table;
};

// Builds a default-constructed R from each Common, so any field beyond node, seismic and name
// keeps whatever R's default is.
template <class R>
std::vector<R> as(const std::vector<Common>& cs)
{
    std::vector<R> out;
    for (const auto& c : cs) {
        R r;
        r.node = c.node;
        r.seismic = c.seismic;
        r.name = c.name;
        out.push_back(r);
    }
    return out;
}

// Eight sections, each paired with its writer and the table its reader fills. The sizes are the
// records of the current layout, from 24 bytes for RODH up to 132 for DAMP.
std::vector<SeismicSection> seismicSections()
{
    return {
        {"ANCH", 48, [](auto& cs, auto s) { return tvw::anchorBody(as<tvw::AnchorRecord>(cs), s); },
         [](const BinFileTables& t) -> const SeismicRecordTable& { return t.supports.anchors; }},
        {"RSTR", 36, [](auto& cs, auto s) { return tvw::restraintBody(as<tvw::RestraintRecord>(cs), s); },
         [](const BinFileTables& t) -> const SeismicRecordTable& { return t.supports.restraints; }},
        {"SPRH", 56, [](auto& cs, auto s) { return tvw::springBody(as<tvw::SpringRecord>(cs), s); },
         [](const BinFileTables& t) -> const SeismicRecordTable& { return t.supports.springs; }},
        {"RODH", 24, [](auto& cs, auto s) { return tvw::rodHangerBody(as<tvw::RodHangerRecord>(cs), s); },
         [](const BinFileTables& t) -> const SeismicRecordTable& { return t.supports.rodHangers; }},
        {"STRT", 44, [](auto& cs, auto s) { return tvw::strutBody(as<tvw::DirectedRecord>(cs), s); },
         [](const BinFileTables& t) -> const SeismicRecordTable& { return t.supports.struts; }},
        {"DAMP", 132, [](auto& cs, auto s) { return tvw::damperBody(as<tvw::DamperRecord>(cs), s); },
         [](const BinFileTables& t) -> const SeismicRecordTable& { return t.supports.dampers; }},
        {"SNUB", 56, [](auto& cs, auto s) { return tvw::snubberBody(as<tvw::DirectedRecord>(cs), s); },
         [](const BinFileTables& t) -> const SeismicRecordTable& { return t.supports.snubbers; }},
        {"DGAP", 36, [](auto& cs, auto s) { return tvw::gapBody(as<tvw::GapRecord>(cs), s); },
         [](const BinFileTables& t) -> const SeismicRecordTable& { return t.supports.gaps; }},
    };
}

} // namespace

// Each kind is read at its known size and at 12 bytes more, so the reader must step by the record
// size given in the file and skip trailing bytes it does not know.
TEST(SeismicSupportSections, NodesSeismicValuesAndNamesAtEveryRecordSize)
{
    const std::vector<Common> records = {{4, -3, "A-100"}, {0, 0, ""}, {11, 7, "SECOND NAME"}};
    for (const auto& sec : seismicSections()) {
        for (int extra : {0, 12}) {
            // For example, ANCH is tried with S = 48 and S = 60, and RODH with 24 and 36.
            const std::int32_t s = sec.known + extra;
            BinFileTables t = readThenHead(sec.tag, sec.write(records, s));
            const SeismicRecordTable& tab = sec.table(t);
            SCOPED_TRACE(std::string(sec.tag) + " S=" + std::to_string(s));
            ASSERT_EQ(tab.count, 3);
            EXPECT_EQ(tab.recordSize, s);
            EXPECT_EQ(tab.node, (std::vector<std::int32_t>{4, 0, 11}));
            EXPECT_EQ(tab.seismic, (std::vector<std::int32_t>{-3, 0, 7}));
            // Name positions are 0-based offsets into the name text. "A-100" takes bytes 0 to 4
            // and its NUL byte 5, so "SECOND NAME" starts at 6. The empty name gets -1 instead of
            // a position.
            EXPECT_EQ(tab.namePos, (std::vector<std::int32_t>{0, -1, 6}));
            EXPECT_TRUE(tab.names.present);
            EXPECT_EQ(tab.names.nameAt(tab.namePos[0]), "A-100");
            EXPECT_EQ(tab.names.nameAt(tab.namePos[1]), "");
            EXPECT_EQ(tab.names.nameAt(tab.namePos[2]), "SECOND NAME");
        }
    }
}

// Only seismic values of -2 or lower set the flag; -1, 0 and 5 leave it off. The first record
// always has 0, so the second record alone decides the outcome.
TEST(SeismicSupportSections, SeismicGroupsFlagComesFromValuesBelowMinusOne)
{
    struct Case {
        std::int32_t seismic;
        bool flag;
    } values[] = {{-2, true}, {-40, true}, {-1, false}, {0, false}, {5, false}};
    for (const auto& sec : seismicSections()) {
        for (const auto& v : values) {
            BinFileTables t = readThenHead(sec.tag, sec.write({{1, 0, "X"}, {2, v.seismic, "Y"}}, sec.known));
            // Struts carry a seismic value, but their records do not raise the category.
            bool expected = v.flag && std::string(sec.tag) != "STRT";
            EXPECT_EQ(t.supports.seismicGroups(), expected) << sec.tag << " " << v.seismic;
        }
    }
}

TEST(SeismicSupportSections, KindSpecificFields)
{
    // Anchors: support-as-anchor switch as read.
    {
        BinFileTables t = readThenHead("ANCH", tvw::anchorBody({{1, 0, 0, "A"}, {2, 0, 5, "B"}}));
        EXPECT_EQ(t.supports.anchors.supportAsAnchor, (std::vector<std::int32_t>{0, 5}));
    }
    // Restraints: type, direction forms and sense as stored in the file.
    {
        std::vector<tvw::RestraintRecord> rs = {
            {1, 0, 3, 0, 1, "SLIDE"}, {2, 0, 3, 0, 2, ""},  {3, 0, 1, 4, 0, ""},
            {4, 0, 6, -3, 3, ""},     {5, 0, 7, 2, 9, "G"}, {6, 0, 5, -1, -4, ""},
        };
        BinFileTables t = readThenHead("RSTR", tvw::restraintBody(rs));
        const auto& r = t.supports.restraints;
        EXPECT_EQ(r.type, (std::vector<std::int32_t>{3, 3, 1, 6, 7, 5}));
        EXPECT_EQ(r.direction, (std::vector<std::int32_t>{0, 0, 4, -3, 2, -1}));
        EXPECT_EQ(r.sense, (std::vector<std::int32_t>{1, 2, 0, 3, 9, -4}));
    }
    // Springs: count and side, and the five spring values (the second selects
    // variable or constant).
    {
        std::vector<tvw::SpringRecord> ss = {
            {1, 0, 1, {1.5f, 200.0f, 3, 4, 5}, "H1"}, {2, 0, 2, {1, 0.0f, 3, 4, 5}, ""},
            {3, 0, -1, {1, 7.0f, 3, 4, 5}, ""},       {4, 0, -2, {9, 0.0f, 8, 7, 6.5f}, "S4"},
        };
        // 60 is four bytes over the known SPRH size of 56, so the spring values are also checked
        // with an unknown tail present.
        BinFileTables t = readThenHead("SPRH", tvw::springBody(ss, 60));
        const auto& s = t.supports.springs;
        EXPECT_EQ(s.countSide, (std::vector<std::int32_t>{1, 2, -1, -2}));
        ASSERT_EQ(s.springData.size(), 4u);
        EXPECT_EQ(s.springData[0], (std::array<float, 5>{1.5f, 200.0f, 3, 4, 5}));
        EXPECT_EQ(s.springData[1][1], 0.0f);
        EXPECT_EQ(s.springData[2][1], 7.0f);
        EXPECT_EQ(s.springData[3], (std::array<float, 5>{9, 0.0f, 8, 7, 6.5f}));
    }
    // Rod hangers: rod count as read.
    {
        BinFileTables t = readThenHead("RODH", tvw::rodHangerBody({{1, 0, 1, ""}, {2, 0, 2, ""}, {3, 0, -1, ""}}));
        EXPECT_EQ(t.supports.rodHangers.rodCount, (std::vector<std::int32_t>{1, 2, -1}));
    }
    // Struts: direction into DIRV and the last three values.
    {
        // The second strut gives {} for its values; only the first strut's values are checked.
        BinFileTables t = readThenHead("STRT", tvw::strutBody({{1, 0, 3, {1.25f, -2.0f, 3.5f}, "ST"}, {2, 0, -1, {}, ""}}));
        const auto& s = t.supports.struts;
        EXPECT_EQ(s.direction, (std::vector<std::int32_t>{3, -1}));
        EXPECT_EQ(s.values[0], (std::array<float, 3>{1.25f, -2.0f, 3.5f}));
    }
    // Dampers: seismic switch.
    {
        // The seismic values -2 and -3 are there only to show that the seismic switch is a
        // separate field, read as 1 and 0.
        BinFileTables t = readThenHead("DAMP", tvw::damperBody({{1, -2, 1, ""}, {2, -3, 0, ""}}));
        EXPECT_EQ(t.supports.dampers.seismicSwitch, (std::vector<std::int32_t>{1, 0}));
    }
    // Gaps: direction into DIRV.
    {
        BinFileTables t = readThenHead("DGAP", tvw::gapBody({{1, 0, 0, ""}, {2, 0, 6, ""}}));
        EXPECT_EQ(t.supports.gaps.direction, (std::vector<std::int32_t>{0, 6}));
    }
}

// The three trailing values are read only when the record is at least the current 56 bytes. At 44
// and 50 they stay zero, so the 50-byte case shows that room for part of the values is not enough.
TEST(SnubberSection, OlderRecordsHaveNoValues)
{
    const std::vector<tvw::DirectedRecord> rs = {{1, 0, 2, {0.5f, 1.5f, 2.5f}, "SN1"}, {3, -2, 0, {4, 5, 6}, "SN2"}};
    struct Case {
        std::int32_t recordSize;
        bool values;
    } cases[] = {{56, true}, {64, true}, {44, false}, {50, false}};
    for (const auto& c : cases) {
        BinFileTables t = readThenHead("SNUB", tvw::snubberBody(rs, c.recordSize));
        const auto& s = t.supports.snubbers;
        SCOPED_TRACE(c.recordSize);
        ASSERT_EQ(s.count, 2);
        EXPECT_EQ(s.direction, (std::vector<std::int32_t>{2, 0}));
        EXPECT_EQ(s.node, (std::vector<std::int32_t>{1, 3}));
        EXPECT_EQ(s.names.nameAt(s.namePos[1]), "SN2");
        // In the older layouts the reader fills the three values with zeros rather than leaving
        // them unset.
        EXPECT_EQ(s.values[1], c.values ? (std::array<float, 3>{4, 5, 6}) : (std::array<float, 3>{0, 0, 0}));
    }
}

// The records have types 1, 2 and 1, so two are type 1. Names and their positions come only from
// records of 16 bytes or more. At 12 bytes there is no name text, and every position is -1.
TEST(MovementIndicatorSection, CountsTypeOneRecordsAndReadsNamesOnlyFromNewRecords)
{
    const std::vector<tvw::ToutRecord> rs = {{1, 3, "T1"}, {2, 4, "T2"}, {1, 5, ""}};
    struct Case {
        std::int32_t recordSize;
        bool names;
    } cases[] = {{16, true}, {20, true}, {12, false}};
    for (const auto& c : cases) {
        BinFileTables t = readThenHead("TOUT", tvw::toutBody(rs, c.recordSize));
        const auto& m = t.supports.tout;
        SCOPED_TRACE(c.recordSize);
        EXPECT_EQ(m.count, 3);
        EXPECT_EQ(m.typeOneCount, 2);
        EXPECT_EQ(m.type, (std::vector<std::int32_t>{1, 2, 1}));
        EXPECT_EQ(m.node, (std::vector<std::int32_t>{3, 4, 5}));
        EXPECT_EQ(m.names.present, c.names);
        if (c.names) {
            EXPECT_EQ(m.names.nameAt(m.namePos[0]), "T1");
            EXPECT_EQ(m.names.nameAt(m.namePos[1]), "T2");
            EXPECT_EQ(m.namePos[2], -1);
        } else {
            EXPECT_EQ(m.namePos, (std::vector<std::int32_t>{-1, -1, -1}));
        }
        // TOUT is the only section in this file, so the support count is just its type-1 count of
        // 2.
        EXPECT_EQ(t.supports.supportRecordCount(), 2);
    }
}

// Whether the name text is present depends only on whether the writer appended it. Name positions
// are read only from records of 24 bytes or more, even when no text follows, as the 24-byte case
// without names shows.
TEST(WeldSection, OlderRecordsHaveNoNameAndTheTextFollowsOnlyWhenTheBodyIsLonger)
{
    const std::vector<tvw::WeldRecord> rs = {{2, "W-1"}, {7, "W-2"}};
    struct Case {
        std::int32_t recordSize;
        bool withNames;
        bool namePositions;
    } cases[] = {
        {24, true, true}, {28, true, true}, {20, true, false}, {20, false, false},
        {16, false, false}, {12, false, false}, {12, true, false}, {24, false, true},
    };
    for (const auto& c : cases) {
        BinFileTables t = readThenHead("WLDS", tvw::weldBody(rs, c.recordSize, c.withNames));
        const auto& w = t.supports.welds;
        SCOPED_TRACE(std::to_string(c.recordSize) + (c.withNames ? " with names" : " without names"));
        EXPECT_EQ(w.node, (std::vector<std::int32_t>{2, 7}));
        EXPECT_EQ(w.names.present, c.withNames);
        // "W-1" plus its NUL takes 4 bytes, so the second name starts at offset 4.
        const std::vector<std::int32_t> expectedPos = c.namePositions ? std::vector<std::int32_t>{0, 4}
                                                                       : std::vector<std::int32_t>{-1, -1};
        EXPECT_EQ(w.namePos, expectedPos);
        if (c.withNames && c.namePositions) {
            EXPECT_EQ(w.names.nameAt(w.namePos[1]), "W-2");
        }
    }
}

// Weights are tried at 20 and 28 bytes, forces at 32 and 40. In each case the three values come
// from the end of the known record, not from the end of the longer one.
TEST(LoadSections, WeightsAndForcesTakeTheirLastThreeValues)
{
    const std::vector<tvw::ValueLoadRecord> rs = {{0, {1.0f, 2.0f, 3.0f}}, {9, {-4.5f, 0.0f, 1e6f}}};
    for (int extra : {0, 8}) {
        BinFileTables w = readThenHead("WGHT", tvw::weightBody(rs, 20 + extra));
        BinFileTables f = readThenHead("FORC", tvw::forceBody(rs, 32 + extra));
        for (const ValueLoadTable* tab : {&w.supports.weights, &f.supports.forces}) {
            EXPECT_EQ(tab->node, (std::vector<std::int32_t>{0, 9}));
            ASSERT_EQ(tab->values.size(), 2u);
            EXPECT_EQ(tab->values[0], (std::array<float, 3>{1.0f, 2.0f, 3.0f}));
            EXPECT_EQ(tab->values[1], (std::array<float, 3>{-4.5f, 0.0f, 1e6f}));
        }
    }
}

TEST(LoadSections, SecondForceTableReadsNamesAndTheClosingList)
{
    // The second force table is read at 168 bytes, 8 over its known 160. The closing list {7, 8,
    // 9} follows the names, and the HEAD check confirms the reader consumed it.
    BinFileTables t = readThenHead("DFRC", tvw::massForceBody({{3, 1, "M1"}, {4, -1, ""}, {5, 0, "MASS"}}, {7, 8, 9}, 168));
    const auto& m = t.supports.massForces;
    EXPECT_EQ(m.node, (std::vector<std::int32_t>{3, 4, 5}));
    EXPECT_EQ(m.direction, (std::vector<std::int32_t>{1, -1, 0}));
    EXPECT_EQ(m.names.nameAt(m.namePos[0]), "M1");
    EXPECT_EQ(m.namePos[1], -1);
    EXPECT_EQ(m.names.nameAt(m.namePos[2]), "MASS");
}

// The group names sit in fields width bytes wide. With width 6, "GROUP2" fills its field and is
// read whole. With width 4 it is cut to "GROU", so the expected value is the first width
// characters. Indexes 3 and -1 lie outside the three groups and give "".
TEST(SeismicGroupSection, GroupNamesFromTheNameTable)
{
    struct Case {
        std::int32_t width;
        std::int32_t blockSize;
        std::vector<std::int32_t> list;
    } cases[] = {{32, 8, {}}, {6, 0, {1, 2, 3}}, {4, 12, {5}}};
    for (const auto& c : cases) {
        BinFileTables t = readThenHead(tv::kSeismicGroupsTag, tvw::seismicGroupBody({"GR-1", "GROUP2", ""}, c.width, c.blockSize, c.list));
        const auto& g = t.supports.seismicGroupNames;
        SCOPED_TRACE(c.width);
        EXPECT_TRUE(g.present);
        EXPECT_EQ(g.groupCount, 3);
        EXPECT_EQ(g.nameAt(0), "GR-1");
        // A name as wide as its field has no NUL of its own.
        EXPECT_EQ(g.nameAt(1), std::string("GROUP2").substr(0, static_cast<std::size_t>(c.width)));
        EXPECT_EQ(g.nameAt(2), "");
        EXPECT_EQ(g.nameAt(3), "");
        EXPECT_EQ(g.nameAt(-1), "");
    }
}

// The last field of each record is a 1-based position in the name text, and 0 means no name. The
// text is the 100 L's plus one NUL. So 101 is that NUL, 102 is one past the end, and 51 is index
// 50, which leaves 50 L's.
TEST(SupportNames, PositionsOutsideTheTextGiveNoNameAndNamesStopAt80Bytes)
{
    const std::string longName(100, 'L');
    std::vector<tvw::AnchorRecord> rs = {
        {1, 0, 0, longName},
        {2, 0, 0, "", 0},      // position 0: none
        {3, 0, 0, "", 102},    // just past the end of the text
        {4, 0, 0, "", 100000}, // far outside
        {5, 0, 0, "", -7},     // negative
        {6, 0, 0, "", 101},    // the NUL that ends the long name: an empty name
        {7, 0, 0, "", 51},     // inside the long name
    };
    BinFileTables t = readThenHead("ANCH", tvw::anchorBody(rs));
    const auto& a = t.supports.anchors;
    ASSERT_EQ(a.names.text.size(), 101u);
    // The 100-byte name is cut to 80 characters when read.
    EXPECT_EQ(a.names.nameAt(a.namePos[0]), std::string(80, 'L'));
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(a.names.nameAt(a.namePos[i]), "") << i;
    EXPECT_EQ(a.names.nameAt(a.namePos[6]), std::string(50, 'L'));
}

// A repeated section replaces its table instead of adding to it. The new anchor table has one
// record, and the -5 that raised the seismic-groups flag is gone. The 12-byte TOUT with a type-2
// record gives no type-1 count and no names.
TEST(SupportSections, LaterSectionReplacesTheEarlier)
{
    ResultsFileWriter w;
    w.section("ANCH", tvw::anchorBody({{1, -5, 0, "OLD"}, {2, 0, 0, ""}, {3, 0, 0, ""}}))
        .section("TOUT", tvw::toutBody({{1, 1, "A"}, {1, 2, "B"}}))
        .section("ANCH", tvw::anchorBody({{9, 0, 1, "NEW"}}))
        .section("TOUT", tvw::toutBody({{2, 1, ""}}, 12));
    BinFileTables t;
    ASSERT_TRUE(pass(w, t).ok);
    const auto& a = t.supports.anchors;
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a.node, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(a.names.nameAt(a.namePos[0]), "NEW");
    EXPECT_FALSE(t.supports.seismicGroups());
    EXPECT_EQ(t.supports.tout.typeOneCount, 0);
    EXPECT_FALSE(t.supports.tout.names.present);
    EXPECT_EQ(t.supports.supportRecordCount(), 1);
}

// Every support and load section is written once, so each table adds its records to the total.
// RSTR has two records, and only one of the two TOUT records is type 1.
TEST(SupportSections, SupportRecordCountAddsEveryTable)
{
    ResultsFileWriter w;
    w.section("TOUT", tvw::toutBody({{1, 0, ""}, {3, 0, ""}}))
        .section("WGHT", tvw::weightBody({{0, {}}}))
        .section("FORC", tvw::forceBody({{0, {}}, {1, {}}}))
        .section("ANCH", tvw::anchorBody({{0, 0, 0, ""}}))
        .section("WLDS", tvw::weldBody({{0, ""}}))
        .section("SPRH", tvw::springBody({{0, 0, 1, {}, ""}}))
        .section("RODH", tvw::rodHangerBody({{0, 0, 1, ""}}))
        .section("STRT", tvw::strutBody({{0, 0, 0, {}, ""}}))
        .section("DAMP", tvw::damperBody({{0, 0, 1, ""}}))
        .section("SNUB", tvw::snubberBody({{0, 0, 0, {}, ""}}))
        .section("DGAP", tvw::gapBody({{0, 0, 0, ""}}))
        .section("DFRC", tvw::massForceBody({{0, 0, ""}}))
        .section("RSTR", tvw::restraintBody({{0, 0, 1, 0, 0, ""}, {1, 0, 7, 0, 0, ""}}));
    BinFileTables t;
    ASSERT_TRUE(pass(w, t).ok);
    // One type-1 indicator, 1 weight, 2 forces, 9 single records, 2 restraints.
    EXPECT_EQ(t.supports.supportRecordCount(), 1 + 1 + 2 + 9 + 2);
}

// For each section, every damaged body must make the pass fail and name that section's tag in
// r.section.
TEST(SupportSections, DamagedCountsFailThePassCleanly)
{
    // Every table section of this group with a count the file cannot hold, a
    // negative count, or a name text longer than the file.
    struct Section {
        const char* tag;
        int known;
        bool names;
    } sections[] = {
        {"TOUT", 16, true},  {"WGHT", 20, false}, {"FORC", 32, false}, {"ANCH", 48, true}, {"RSTR", 36, true},
        {"SPRH", 56, true},  {"RODH", 24, true},  {"STRT", 44, true},  {"DAMP", 132, true}, {"SNUB", 56, true},
        {"DGAP", 36, true},  {"DFRC", 160, true}, {"WLDS", 24, true},
    };
    for (const auto& s : sections) {
        std::vector<std::pair<std::string, ByteWriter>> cases;
        ByteWriter negative;
        // A count of -1, then the known record size, then 64 zero bytes, so the data runs out only
        // if the count is believed.
        negative.i32(-1).i32(s.known).zeros(64);
        cases.push_back({"negative count", negative});
        ByteWriter huge;
        huge.i32(0x7fffffff).i32(s.known).zeros(64);
        cases.push_back({"huge count", huge});
        ByteWriter hugeRecord;
        // Two records of 0x7ffffff0 bytes each: the count is small, but the record size alone is
        // more than the file holds.
        hugeRecord.i32(2).i32(0x7ffffff0).zeros(64);
        cases.push_back({"huge record size", hugeRecord});
        if (s.names) {
            ByteWriter text;
            // One zero-filled record of the known size, then a name text length of 5000 with only
            // the two bytes "AB" after it.
            text.i32(1).i32(s.known).zeros(static_cast<std::size_t>(s.known)).i32(5000).text("AB");
            cases.push_back({"name text longer than the file", text});
        }
        for (const auto& c : cases) {
            ResultsFileWriter w;
            w.section(s.tag, c.second);
            BinFileTables t;
            auto r = pass(w, t);
            EXPECT_FALSE(r.ok) << s.tag << ": " << c.first;
            EXPECT_EQ(r.section, s.tag) << s.tag << ": " << c.first;
        }
    }
}

// The body is four 32-bit integers: group count, block size, list count and name width, then 32
// zero bytes. Each case damages one of them. The last case is 0x10000 groups of 0x10000 bytes,
// 2^32 in all, which is too large for a 32-bit product.
TEST(SupportSections, DamagedSeismicGroupSectionFailsThePass)
{
    struct Case {
        const char* name;
        std::int32_t groups, blockSize, listCount, width;
    } cases[] = {
        {"negative group count", -1, 4, 0, 8},
        {"negative block size", 2, -4, 0, 8},
        {"huge block", 2, 0x7fffffff, 0, 8},
        {"negative list count", 1, 0, -3, 8},
        {"negative name width", 2, 0, 0, -8},
        {"huge names", 0x10000, 0, 0, 0x10000},
    };
    for (const auto& c : cases) {
        ByteWriter b;
        b.i32(c.groups).i32(c.blockSize).i32(c.listCount).i32(c.width).zeros(32);
        ResultsFileWriter w;
        w.section(tv::kSeismicGroupsTag, b);
        BinFileTables t;
        auto r = pass(w, t);
        EXPECT_FALSE(r.ok) << c.name;
    }
}

TEST(SupportSections, ExtremeFileIndicesAreKeptOutOfRange)
{
    // The smallest int32 as a node or direction must not overflow when made 0-based.
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    ByteWriter b;
    b.i32(1).i32(44);
    // The fields come to 4+4+4+4+20+4+4 = 44 bytes, one strut record. Node, direction and the name
    // position are the lowest int32.
    b.i32(lowest).i32(0).i32(0).i32(lowest).zeros(20).i32(lowest).i32(0);
    b.countedText("");
    BinFileTables t = readThenHead("STRT", b);
    const auto& s = t.supports.struts;
    ASSERT_EQ(s.count, 1);
    // Turning a 1-based index into a 0-based one by subtracting 1 would wrap the lowest int32 to
    // the highest. These checks require the result to stay below -1.
    EXPECT_LT(s.node[0], -1);
    EXPECT_LT(s.direction[0], -1);
    EXPECT_EQ(s.names.nameAt(s.namePos[0]), "");
}
