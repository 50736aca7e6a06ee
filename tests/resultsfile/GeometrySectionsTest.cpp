// The geometry and element list sections: start points, directions, labels,
// the element list, tees; where each reader leaves the stream; damaged counts.

#include "model/Plant.h"
#include "tests/support/GeometryTestSupport.h"
#include "tools/writer/GeometryWriter.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tvw;

namespace {

constexpr std::int32_t kSentinel = 77;

// Reads `tag` followed by a HEAD section; the HEAD's system count shows that the
// reader left the stream where the next section starts.
BinFileTables readSection(const char* tag, const ByteWriter& body)
{
    ResultsFileWriter w;
    w.section(tag, body).section("HEAD", headBody(kSentinel, {"S"}));
    BinFileTables t;
    // runModelPass reads every section of the written bytes into t. On failure the tag and the
    // pass's reason are printed, and the tables are still returned for the caller's checks.
    auto r = tvtest::runModelPass(w.bytes(), t);
    EXPECT_TRUE(r.ok) << tag << ": " << r.reason;
    EXPECT_EQ(t.head.systemCount, kSentinel) << tag << ": the next section was not found";
    return t;
}

} // namespace

TEST(BranchGeometry, StartPointsDirectionsLabelsAndEntries)
{
    ResultsFileWriter w;
    // The second point mixes a negative, an exponent and a fraction, so each axis of a double is
    // checked on its own.
    w.section("COOR", coorBody({{1, 2, 3}, {-4.5, 5e3, 0.25}}));
    w.section("DIRV", dirvBody({{1, 0, 0}, {0, 0.6, 0.8}}, 99));  // the record size is ignored
    w.section("NLAB", nlabBody({"10", "ABCDEFGH", "X"}));
    // Entries of 20 bytes: the reader skips 4 after each; then 3 unused integers.
    std::vector<BranchFileEntry> entries = {{1, 0, 0, 1}, {2, 65537, 0, 1}, {3, 65539, 5, 2}, {0, 131073, 1, 0}};
    // Two branches whose start positions are written 1-based as 1, 3, 5, so branch 0 owns entries
    // 0 to 1 and branch 1 owns entries 2 to 3. The trailing 9, 8, 7 are the unused integers the
    // reader must step over.
    w.section("BRCH", brchBody(2, {1, 3, 5}, entries, 20, {9, 8, 7}));
    w.section("HEAD", headBody(kSentinel, {}));
    BinFileTables t;
    ASSERT_TRUE(tvtest::runModelPass(w.bytes(), t).ok);
    // The sentinel is only seen if every reader, BRCH included, stepped over its padding and
    // unused integers exactly.
    EXPECT_EQ(t.head.systemCount, kSentinel);
    const GeometryTables& g = t.geometry;

    // Start points keep full double precision, so EXPECT_DOUBLE_EQ can compare them with the
    // written values.
    ASSERT_EQ(g.startCoordinates.size(), 2u);
    EXPECT_DOUBLE_EQ(g.startCoordinates[1].x, -4.5);
    EXPECT_DOUBLE_EQ(g.startCoordinates[1].y, 5e3);
    EXPECT_DOUBLE_EQ(g.startCoordinates[1].z, 0.25);
    // The count comes from the DIRV records, not from the odd record size of 99 written with them.
    EXPECT_EQ(g.directionCount, 2);
    ASSERT_EQ(g.directions.size(), 2u);
    EXPECT_DOUBLE_EQ(g.directions[1].y, 0.6);
    EXPECT_DOUBLE_EQ(g.directions[1].z, 0.8);

    EXPECT_TRUE(g.hasLabels);
    EXPECT_EQ(g.labelCount, 3);
    EXPECT_EQ(g.labelWidth, 8);
    // A label shorter than the width of 8 ends at its padding.
    EXPECT_EQ(g.nodeLabel(0), "10");
    EXPECT_EQ(g.nodeLabel(1), "ABCDEFGH");  // fills the width: no terminator
    EXPECT_EQ(g.nodeLabel(2), "X");
    // Index 3 is one past the three labels, and -1 is below zero. Both give an empty string
    // instead of reading outside the table.
    EXPECT_EQ(g.nodeLabel(3), "");
    EXPECT_EQ(g.nodeLabel(-1), "");

    EXPECT_TRUE(g.hasBranchList);
    EXPECT_EQ(g.branchCount, 2);
    EXPECT_EQ(g.entryCount, 4);
    // The file's 1-based starts 1, 3, 5 are stored 0-based. That gives branchCount + 1 positions,
    // the last one marking the end of the last branch.
    EXPECT_EQ(g.branchStartPositions, (std::vector<std::int32_t>{0, 2, 4}));
    // Nodes are stored one lower, so the written 1, 2, 3, 0 become 0, 1, 2, -1. A written 0
    // therefore means no node.
    EXPECT_EQ(g.entryNodes, (std::vector<std::int32_t>{0, 1, 2, -1}));
    // Each nonzero code is stored one lower. For example 65539 becomes 65538, which is 1 × 65536 +
    // 2.
    EXPECT_EQ(g.entryCodes, (std::vector<std::int32_t>{0, 65536, 65538, 131072}));
    // The third field is also stored one lower, so 5 becomes 4 and 1 becomes 0.
    EXPECT_EQ(g.entryThird, (std::vector<std::int32_t>{0, 0, 4, 0}));
    // Systems follow the same rule: 1, 1, 2, 0 become 0, 0, 1, -1.
    EXPECT_EQ(g.entrySystems, (std::vector<std::int32_t>{0, 0, 1, -1}));
}

TEST(BranchGeometry, EntryCodesSplitIntoTypeAndTablePosition)
{
    // fileCode is the value as written. type and position are the expected high and low 16-bit
    // halves after the reader lowers the code by one. For example 3 × 65536 becomes 2 × 65536 +
    // 65535, which gives type 2 and position 65535.
    struct Case {
        std::int32_t fileCode;
        std::int16_t type;
        std::uint16_t position;
    } cases[] = {
        {0, 0, 0},                                       // a branch start stays 0
        {1, 0, 0},                                       // 1 becomes 0 as well
        {65539, 1, 2},                                   // a pipe, third record
        {9 * 65536 + 1, 9, 0},                           // the first cold spring
        {2 * 65536 + 65535 + 1, 2, 65535},               // the last position a code can hold
        {static_cast<std::int32_t>(0xffff0001u), -1, 0}, // the high half is signed
    };
    std::vector<BranchFileEntry> entries;
    for (const auto& c : cases)
        entries.push_back({1, c.fileCode, 0, 1});
    // One branch whose 1-based starts 1 and 7 cover all six entries, so each code is read.
    auto t = readSection("BRCH", brchBody(1, {1, 7}, entries));
    ASSERT_EQ(t.geometry.entryCodes.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // c is the stored, already-lowered code, not cases[i].fileCode. The decoding helpers work
        // on stored values.
        std::int32_t c = t.geometry.entryCodes[i];
        EXPECT_EQ(tv::entryType(c), cases[i].type) << cases[i].fileCode;
        EXPECT_EQ(tv::entryPosition(c), cases[i].position) << cases[i].fileCode;
    }
}

// COOR has three start points and BRCH declares two branches. Each section sets branchCount, so
// whichever comes last decides it.
TEST(BranchGeometry, TheBranchCountComesFromTheLastOfCoorAndBrch)
{
    ByteWriter coor = coorBody({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
    ByteWriter brch = brchBody(2, {1, 2, 3}, {{1, 0, 0, 1}, {1, 0, 0, 1}});
    for (bool coorFirst : {true, false}) {
        ResultsFileWriter w;
        if (coorFirst)
            w.section("COOR", coor).section("BRCH", brch);
        else
            w.section("BRCH", brch).section("COOR", coor);
        BinFileTables t;
        ASSERT_TRUE(tvtest::runModelPass(w.bytes(), t).ok);
        // With COOR first, BRCH overwrites the count with 2. With BRCH first, COOR's three points
        // give 3.
        EXPECT_EQ(t.geometry.branchCount, coorFirst ? 2 : 3);
        // The start points themselves are kept whatever the order.
        EXPECT_EQ(t.geometry.startCoordinates.size(), 3u);
    }
}

TEST(BranchGeometry, LabelsAreReadEightCharactersApartWhateverTheWidth)
{
    // A width other than 8 is kept, but labels are taken 8 bytes apart.
    auto t = readSection("NLAB", nlabBody({"AAAA", "BBBB", "CCCC", "DDDD"}, 4));
    EXPECT_EQ(t.geometry.labelWidth, 4);
    // Each label is written in 4 bytes, so the first 8-byte step joins "AAAA" and "BBBB".
    EXPECT_EQ(t.geometry.nodeLabel(0), "AAAABBBB");
    EXPECT_EQ(t.geometry.nodeLabel(1), "CCCCDDDD");
    // Index 2 would start at byte 16, where the four 4-byte labels end, so it reads as empty.
    EXPECT_EQ(t.geometry.nodeLabel(2), "");
}

TEST(Tees, BothTablesGiveZeroBasedNodes)
{
    ResultsFileWriter w;
    // The free text ends in an embedded null that std::string keeps, because its length of 10 is
    // given explicitly.
    w.section("TEES", teesBody({3, 1, 0}, std::string("free text\0", 10), 80));
    w.section("TEE$", tee2Body({5, 2}, 12));
    w.section("HEAD", headBody(kSentinel, {}));
    BinFileTables t;
    ASSERT_TRUE(tvtest::runModelPass(w.bytes(), t).ok);
    // The sentinel shows that both tee readers stopped at the end of their own section, past the
    // free text and the records.
    EXPECT_EQ(t.head.systemCount, kSentinel);
    // TEES nodes are 1-based: 3, 1, 0 become 2, 0, -1.
    EXPECT_EQ(t.geometry.teeNodes, (std::vector<std::int32_t>{2, 0, -1}));
    // TEE$ nodes are lowered the same way: 5, 2 become 4, 1.
    EXPECT_EQ(t.geometry.extraTeeNodes, (std::vector<std::int32_t>{4, 1}));
}

// Each case writes the same tag twice. check sees only what the second body should leave, so
// nothing from the first may survive.
TEST(Sections, ALaterSectionReplacesTheTablesOfAnEarlierOne)
{
    struct Case {
        const char* tag;
        ByteWriter first, second;
        std::function<void(const GeometryTables&)> check;
    };
    NameText names;
    std::int32_t p = names.add("FIRST");
    ExpansionJointFileRecord joint;
    joint.namePosition = p;
    std::vector<Case> cases = {
        {"PIPE", pipeBody({{}, {}, {}}), pipeBody({PipeFileRecord{0, 0, 0, 0, 4.0, 0, 0, 0}}),
         [](const GeometryTables& g) {
             // One pipe replaces the three empty ones, and the default radius is recomputed from
             // it.
             ASSERT_EQ(g.pipes.size(), 1u);
             EXPECT_EQ(g.pipes[0].length, 4.0);
             EXPECT_FLOAT_EQ(g.defaultPipeRadius, 0.8f);
         }},
        {"EXPJ", expjBody({joint}, names.text()), expjBody({{}, {}}, {}, 80),
         [](const GeometryTables& g) {
             // Two empty joint records replace the named one. The names of the first section are
             // dropped, not kept beside them.
             EXPECT_EQ(g.expansionJoints.size(), 2u);
             EXPECT_EQ(g.expansionJointNames, "");
         }},
        {"FLEX", flexBody({{}}, names.text()), flexBody({}, {}, 52),
         [](const GeometryTables& g) {
             EXPECT_TRUE(g.flexibles.empty());
             EXPECT_EQ(g.flexibleNames, "");
         }},
        {"NLAB", nlabBody({"A", "B", "C"}), nlabBody({"Z"}),
         [](const GeometryTables& g) {
             // A single label replaces three, so index 1 now lies past the table.
             EXPECT_EQ(g.labelCount, 1);
             EXPECT_EQ(g.nodeLabel(0), "Z");
             EXPECT_EQ(g.nodeLabel(1), "");
         }},
        {"BRCH", brchBody(2, {1, 2, 3}, {{1, 0, 0, 1}, {1, 0, 0, 1}}), brchBody(1, {1, 2}, {{2, 0, 0, 3}}),
         [](const GeometryTables& g) {
             // The second BRCH has one entry whose written node 2 is stored as 1, and one branch
             // with two start positions.
             EXPECT_EQ(g.entryCount, 1);
             EXPECT_EQ(g.entryNodes, (std::vector<std::int32_t>{1}));
             EXPECT_EQ(g.branchStartPositions.size(), 2u);
         }},
        {"PSEC", psecBody({{168.3f, 7.1f, {}, 1, 0, 1, "A"}}), psecBody({}),
         [](const GeometryTables& g) {
             // An empty PSEC clears the flag as well as the tables.
             EXPECT_TRUE(g.pipeSections.empty());
             EXPECT_FALSE(g.hasPipeSections);
             EXPECT_EQ(g.pipeSectionNames.count, 0);
         }},
        {"TEES", teesBody({1, 2}), teesBody({3}),
         [](const GeometryTables& g) { EXPECT_EQ(g.teeNodes, (std::vector<std::int32_t>{2})); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ResultsFileWriter w;
        w.section(c.tag, c.first).section(c.tag, c.second);
        BinFileTables t;
        ASSERT_TRUE(tvtest::runModelPass(w.bytes(), t).ok);
        c.check(t.geometry);
    }
}

TEST(Sections, DamagedCountsEndThePassWithFailure)
{
    const std::int32_t huge = 0x7fffffff;
    // Writes the counts and then 64 zero bytes. The counts can therefore be read in full, and only
    // their values are damaged.
    auto raw = [](std::initializer_list<std::int32_t> values) {
        ByteWriter b;
        for (auto v : values)
            b.i32(v);
        b.zeros(64);
        return b;
    };
    struct Case {
        const char* name;
        const char* tag;
        ByteWriter body;
    };
    // Each case damages one count of one section type. For example, "too many directions" asks for
    // 100000 records of 24 bytes where only about 64 follow.
    std::vector<Case> cases = {
        {"negative start points", "COOR", raw({-1})},
        {"too many start points", "COOR", raw({huge})},
        {"negative directions", "DIRV", raw({-1, 24})},
        {"too many directions", "DIRV", raw({100000, 24})},
        {"negative label count", "NLAB", raw({-1, 8})},
        {"negative label width", "NLAB", raw({2, -8})},
        {"labels larger than the file", "NLAB", raw({huge, 8})},
        {"negative branch count", "BRCH", raw({-1, 1, 0, 16})},
        {"too many branches", "BRCH", raw({huge, 1})},
        {"negative entry count", "BRCH", raw({0, -3, 1, 16})},
        {"too many entries", "BRCH", raw({0, huge, 1, 16})},
        {"entries with a size of 0 still need 16 bytes each", "BRCH", raw({0, 30, 1, 0})},
        {"negative unused list", "BRCH", raw({0, 0, 1, 16, -1})},
        {"unused list larger than the file", "BRCH", raw({0, 0, 1, 16, huge})},
        {"negative pipe count", "PIPE", raw({-1, 36})},
        {"too many pipes", "PIPE", raw({huge, 36})},
        {"too many pipes with a record size of 0", "PIPE", raw({1000, 0})},
        {"too many bends", "BEND", raw({huge, 56})},
        {"too many reducers", "REDU", raw({huge, 72})},
        {"negative valve names", "VALV", raw({0, 76, -2})},
        {"valve names larger than the file", "VALV", raw({0, 76, huge})},
        {"joint names larger than the file", "EXPJ", raw({0, 84, huge})},
        {"too many rigid elements", "RIGD", raw({huge, 52})},
        {"flexible names larger than the file", "FLEX", raw({0, 56, huge})},
        {"too many beams", "STRU", raw({huge, 36})},
        {"too many cold springs", "CSPR", raw({huge, 28})},
        {"negative cross-section name width", "PSEC", raw({1, 44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1})},
        {"cross-section names larger than the file", "PSEC", raw({1, 44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, huge})},
        {"negative beam sections", "BSEC", raw({-1, 44})},
        {"negative material record size", "MATE", raw({2, -8})},
        {"too many materials", "MATE", raw({huge, 4})},
        {"negative unused material values", "MATE", raw({0, 4, -1})},
        {"material names larger than the file", "MATE", raw({1, 0, 0, huge})},
        {"negative mode count", "OPER", raw({-1, 1, 4})},
        {"negative cell size", "OPER", raw({1, 1, -4})},
        {"mode table larger than the file", "OPER", raw({65536, 65536, 4})},
        {"group names larger than the file", "OPER", raw({0, 1000, 4, 0, huge})},
        {"negative tee count", "TEES", raw({-1, 76})},
        {"tee text larger than the file", "TEES", raw({0, 76, huge})},
        {"too many further tees", "TEE$", raw({huge, 4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsFileWriter w;
        w.section(c.tag, c.body);
        BinFileTables t;
        auto r = tvtest::runModelPass(w.bytes(), t);
        // The pass must fail and name the section whose count was damaged.
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.section, c.tag);

        // The same bytes loaded through Plant must fail too, with DamagedSection as the reported
        // reason.
        Plant model;
        tv::BinFile file(w.bytes());
        EXPECT_FALSE(model.Load(file));
        EXPECT_EQ(model.LastFailure(), LoadFailure::DamagedSection);
    }
}

TEST(Sections, TheOrderOfTheSectionsDoesNotMatter)
{
    const auto bytes = tvw::samplePlantBytes();
    // splitSections gives the file header and each section's bytes, so they can be put back
    // together in any order.
    auto split = tvtest::splitSections(bytes);
    // Many sections ensure that reversing and interleaving produce orders that really differ.
    ASSERT_GT(split.sections.size(), 15u);

    BinFileTables inOrder;
    ASSERT_TRUE(tvtest::runModelPass(bytes, inOrder).ok);
    ASSERT_GT(inOrder.geometry.entryCount, 0);
    // The text description of the in-order tables is the reference every reordering must
    // reproduce.
    const std::string expected = tvtest::describeGeometry(inOrder.geometry);

    // Reversed, and every second section moved to the end.
    std::vector<std::vector<std::vector<std::uint8_t>>> orders;
    orders.emplace_back(split.sections.rbegin(), split.sections.rend());
    // Even-indexed sections first, then odd-indexed ones. With four sections the order is 0, 2, 1,
    // 3.
    std::vector<std::vector<std::uint8_t>> interleaved;
    for (std::size_t i = 0; i < split.sections.size(); i += 2)
        interleaved.push_back(split.sections[i]);
    for (std::size_t i = 1; i < split.sections.size(); i += 2)
        interleaved.push_back(split.sections[i]);
    orders.push_back(interleaved);

    for (const auto& order : orders) {
        // The header always stays first; only the sections after it move.
        std::vector<std::uint8_t> shuffled = split.header;
        for (const auto& s : order)
            shuffled.insert(shuffled.end(), s.begin(), s.end());
        // Same size but different bytes proves the reorder kept every section and changed the
        // order.
        ASSERT_EQ(shuffled.size(), bytes.size());
        ASSERT_NE(shuffled, bytes);
        BinFileTables t;
        ASSERT_TRUE(tvtest::runModelPass(shuffled, t).ok);
        EXPECT_EQ(tvtest::describeGeometry(t.geometry), expected);
        EXPECT_EQ(t.head.systemCount, inOrder.head.systemCount);
    }
}

TEST(Sections, CutOrSpoiledFilesAreReadWithinTheirBytes)
{
    // Every prefix of the sample, and the sample with each byte set to values
    // that make counts negative or huge: the pass must end either way, and the
    // tables it fills must agree with their counts. Run under the sanitizers this
    // also shows that no read leaves the file's bytes.
    const auto bytes = tvw::samplePlantBytes();
    auto consistent = [](const GeometryTables& g) {
        // Each entry table must match entryCount. The label text must be count × width plus one
        // byte, and the directions must match directionCount.
        return g.entryCodes.size() == static_cast<std::size_t>(g.entryCount) &&
               g.entryNodes.size() == g.entryCodes.size() && g.entrySystems.size() == g.entryCodes.size() &&
               (!g.hasLabels || g.labels.size() == static_cast<std::size_t>(g.labelCount) *
                                                      static_cast<std::size_t>(g.labelWidth) + 1) &&
               g.directions.size() == static_cast<std::size_t>(g.directionCount);
    };
    std::size_t failedPasses = 0;
    // Every cut from 16 bytes up to one short of the full file is tried.
    for (std::size_t cut = 16; cut < bytes.size(); ++cut) {
        std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        BinFileTables t;
        if (!tvtest::runModelPass(prefix, t).ok)
            ++failedPasses;
        ASSERT_TRUE(consistent(t.geometry)) << "cut at " << cut;
    }
    // At least one prefix must fail, so the cuts really reach damaged sections rather than all
    // ending cleanly.
    EXPECT_GT(failedPasses, 0u);
    for (std::size_t at = 16; at < bytes.size(); ++at) {
        for (std::uint8_t value : {0xffu, 0x7fu, 0x80u}) {
            auto spoiled = bytes;
            spoiled[at] = value;
            BinFileTables t;
            // Whether the pass succeeds does not matter here; only the consistency of what it
            // filled is checked.
            tvtest::runModelPass(spoiled, t);
            ASSERT_TRUE(consistent(t.geometry)) << "byte " << at << " set to " << int(value);
        }
    }
}
