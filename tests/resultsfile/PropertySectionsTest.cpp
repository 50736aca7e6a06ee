// Cross-sections, beam sections, materials, operating modes and load groups.

#include "tests/support/GeometryTestSupport.h"
#include "tools/writer/GeometryWriter.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace tvw;

namespace {

// A system count written into the trailing HEAD section to show the tested reader stopped at its
// end.
constexpr std::int32_t kSentinel = 77;

// Returns only the geometry tables, after checking that the pass succeeded and that the following
// HEAD was found.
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

} // namespace

TEST(PipeSections, FieldsJacketFlagNamesAndExtremes)
{
    // The first float is halved into the radius. The first integer is stored one lower as the
    // material, so 2 becomes 1, and the third integer is the jacket.
    PipeSectionFileRecord a{168.3f, 7.1f, {1, 2, 3, 4, 5, 6}, 2, -9, 1, "DN150"};
    PipeSectionFileRecord b{60.3f, 3.9f, {}, 0, 0, 5, "DN50-JKT"};  // fills the width of 8
    struct Case {
        std::int32_t recordSize;
        bool jacketRead;
    } cases[] = {{40, false}, {43, false}, {44, true}, {60, true}};
    // Records of 40 and 43 bytes are too short to hold the jacket, so it stays 0. From 44 bytes on
    // it is read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordSize);
        auto g = readSection("PSEC", psecBody({a, b}, 8, c.recordSize));
        ASSERT_EQ(g.pipeSections.size(), 2u);
        EXPECT_EQ(g.pipeSections[0].radius, 168.3f * 0.5f);
        EXPECT_EQ(g.pipeSections[0].wallThickness, 7.1f);
        EXPECT_EQ(g.pipeSections[0].material, 1);
        EXPECT_EQ(g.pipeSections[1].radius, 60.3f * 0.5f);
        // b's material of 0 is stored as -1.
        EXPECT_EQ(g.pipeSections[1].material, -1);
        EXPECT_EQ(g.pipeSections[0].jacket, c.jacketRead ? 1 : 0);
        EXPECT_EQ(g.pipeSections[1].jacket, c.jacketRead ? 5 : 0);
        EXPECT_EQ(g.pipeSectionNames.name(0), "DN150");
        EXPECT_EQ(g.pipeSectionNames.name(1), "DN50-JKT");
        EXPECT_EQ(g.pipeSectionNames.name(2), "");
        EXPECT_EQ(g.pipeSectionNames.name(-1), "");
        EXPECT_TRUE(g.hasPipeSections);
        // The largest extent is 1.5 times the largest radius: 1.5 × 84.15. The smallest is 0.5
        // times the smallest radius: 0.5 × 30.15.
        EXPECT_EQ(g.largestSectionExtent, 1.5f * (168.3f * 0.5f));
        EXPECT_EQ(g.smallestSectionExtent, 0.5f * (60.3f * 0.5f));
    }
}

TEST(PipeSections, NoneReadOrAnEmptyTableLeavesTheExtremesAtTheirStart)
{
    for (bool write : {false, true}) {
        SCOPED_TRACE(write);
        ResultsFileWriter w;
        if (write)
            w.section("PSEC", psecBody({}));
        BinFileTables t;
        ASSERT_TRUE(tvtest::runModelPass(w.bytes(), t).ok);
        EXPECT_FALSE(t.geometry.hasPipeSections);
        // Without pipe sections the extremes keep their starting values, FLT_MIN and FLT_MAX.
        EXPECT_EQ(t.geometry.largestSectionExtent, FLT_MIN);
        EXPECT_EQ(t.geometry.smallestSectionExtent, FLT_MAX);
    }
}

TEST(BeamSections, NineRealsMaterialShapeAndNames)
{
    // The first integer becomes the material one lower, so 3 becomes 2. The second is the shape,
    // kept as written.
    BeamSectionFileRecord a{{7810, 1, 2, 3, 5.696e7f, 2.003e7f, 4, 200, 190}, 3, 1, "HEB200"};
    BeamSectionFileRecord b{{100, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 2, "FLAT"};
    // 44 bytes hold the nine reals and two integers exactly. 52 adds 8 bytes the reader must step
    // over.
    for (std::int32_t s : {44, 52}) {
        SCOPED_TRACE(s);
        auto g = readSection("BSEC", bsecBody({a, b}, 12, s));
        ASSERT_EQ(g.beamSections.size(), 2u);
        const auto& r = g.beamSections[0];
        EXPECT_EQ(r.reals, a.reals);
        EXPECT_EQ(r.reals[BeamSectionRecord::Area], 7810.f);
        EXPECT_EQ(r.reals[BeamSectionRecord::I1], 5.696e7f);
        EXPECT_EQ(r.reals[BeamSectionRecord::I2], 2.003e7f);
        EXPECT_EQ(r.reals[BeamSectionRecord::Height], 200.f);
        EXPECT_EQ(r.reals[BeamSectionRecord::Width], 190.f);
        EXPECT_EQ(r.material, 2);
        EXPECT_EQ(r.shape, 1);
        // b's material of 0 is stored as -1.
        EXPECT_EQ(g.beamSections[1].material, -1);
        EXPECT_EQ(g.beamSections[1].shape, 2);
        EXPECT_EQ(g.beamSectionNames.name(0), "HEB200");
        EXPECT_EQ(g.beamSectionNames.name(1), "FLAT");
    }
}

TEST(Materials, RecordsAndTheIntegerListAreSkippedAndTheNamesKept)
{
    std::vector<MaterialFileRecord> mats = {{"P265GH", {7.85e-6f, 2.1e5f, 0.3f}}, {"S235JR", {1, 2, 3, 4}}};
    struct Case {
        std::int32_t recordSize;
        std::vector<std::int32_t> extra;
    } cases[] = {{16, {}}, {12, {1, 2, 3}}, {0, {5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordSize);
        auto g = readSection("MATE", mateBody(mats, c.recordSize, c.extra, 10));
        EXPECT_EQ(g.materialNames.count, 2);
        EXPECT_EQ(g.materialNames.name(0), "P265GH");
        EXPECT_EQ(g.materialNames.name(1), "S235JR");
    }
}

TEST(OperatingModes, LoadGroupNamesAndCounts)
{
    // Three modes and two load groups, with six flags, one for each mode and group.
    auto g = readSection("OPER", operBody({"Operating", "Sustained", "Test"}, {"PIPING", "STEEL"},
                                          {1, 1, 0, 1, 1, 0}, 12, 7));
    EXPECT_EQ(g.modeCount, 3);
    EXPECT_EQ(g.loadGroupCount, 2);
    EXPECT_EQ(g.loadGroupNames.count, 2);
    EXPECT_EQ(g.loadGroupNames.name(0), "PIPING");
    EXPECT_EQ(g.loadGroupNames.name(1), "STEEL");

    // An empty OPER gives zero counts of both.
    auto none = readSection("OPER", operBody({}, {}));
    EXPECT_EQ(none.modeCount, 0);
    EXPECT_EQ(none.loadGroupCount, 0);
}
