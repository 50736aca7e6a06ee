// Building the supports: the order and class of every section's records, the
// data each support takes from the element it is attached to, and records that
// cannot be attached.

#include "tests/model/SupportBuildFixture.h"

#include "geometry/supports/Supports.h"

#include <cstring>

using namespace tvw;
using tvtest::axesPlant;
using tvtest::classesOf;
using tvtest::loadPlant;
using tvtest::nodeOf;

namespace {

std::string labelOf(const SupportBase& s)
{
    std::string out;
    for (const char16_t* c = s.Label(); *c; ++c)
        out += static_cast<char>(*c);
    return out;
}

} // namespace

TEST(SupportBuild, EverySectionInBuildOrderWithItsCommonData)
{
    PlantBuilder b(axesPlant());
    const std::int32_t n = nodeOf(b, "20");
    // Added in another order than the builder creates them: the file order of
    // the sections must not matter.
    b.addSection("RSTR", restraintBody({{n, 0, 1, 0, 0, "R1"}}));
    b.addSection("DFRC", massForceBody({{n, 0, "M1"}}));
    b.addSection("DGAP", gapBody({{n, 0, 1, "G1"}}));
    b.addSection("SNUB", snubberBody({{n, 0, 1, {}, "SN1"}}));
    b.addSection("DAMP", damperBody({{n, 0, 1, "D1"}}));
    b.addSection("STRT", strutBody({{n, 0, 1, {}, "ST1"}}));
    b.addSection("RODH", rodHangerBody({{n, 0, 1, "RH1"}}));
    b.addSection("SPRH", springBody({{n, 0, 1, {1, 5, 0, 0, 0}, "H1"}}));
    b.addSection("WLDS", weldBody({{n, "W1"}}));
    b.addSection("ANCH", anchorBody({{n, 0, 0, "A1"}}));
    b.addSection("FORC", forceBody({{n, {1, 2, 3}}}));
    b.addSection("WGHT", weightBody({{n, {4, 5, 6}}}));
    b.addSection("TOUT", toutBody({{1, n, "T1"}}));
    auto m = loadPlant(b);

    const std::vector<std::string> expected = {"ToutSpt", "ForceSpt", "ForceBINSpt", "AncerSpt", "WeldSpt",
                                               "HangerSpt", "RodhSpt", "StrtSpt", "DamperSpt", "SnabSpt",
                                               "GapSpt", "MassSpt", "RstrSpt"};
    ASSERT_EQ(classesOf(*m), expected);
    const std::uint32_t kinds[] = {0x1124, 0x1113, 0x1115, 0x1111, 0x1123, 0x1114, 0x1119,
                                   0x1125, 0x1112, 0x1118, 0x1116, 0x1115, 0x1122};
    const char* names[] = {"T1", "", "", "A1", "W1", "H1", "RH1", "ST1", "D1", "SN1", "G1", "M1", "R1"};
    for (std::int32_t i = 0; i < m->SupportCount(); ++i) {
        const SupportBase& s = *m->Support(i);
        SCOPED_TRACE(expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(s.Index(), i);
        EXPECT_EQ(s.KindCode(), kinds[i]);
        EXPECT_EQ(s.Name(), names[i]);
        EXPECT_EQ(labelOf(s), "20");
        EXPECT_SVEC_NEAR(s.Position(), 2, 0, 0);
        EXPECT_FALSE(s.RigidMark());
        // Every kind except the movement indicator and the first force builds a symbol.
        if (i != 0 && i != 2) {
            EXPECT_GT(s.Mesh().vertexCount(), 0);
        }
    }
    // Weights take the largest size measure at the node (a diameter), the others the radius.
    EXPECT_FLOAT_EQ(m->Support(1)->Size(), 0.2f);
    EXPECT_FLOAT_EQ(m->Support(3)->Size(), 0.1f);
    EXPECT_SVEC_NEAR(static_cast<ForceSpt*>(m->Support(1))->Values(), 4, 5, 6);
    const auto* force = static_cast<tv::ForceLoad*>(m->Support(2));
    EXPECT_SVEC_NEAR(force->Values(), 1, 2, 3);
    EXPECT_FALSE(force->HasResult());
    EXPECT_FALSE(static_cast<tv::ForceLoad*>(m->Support(11))->HasResult());
}

TEST(SupportBuild, MovementIndicatorsOnlyFromTypeOneRecords)
{
    PlantBuilder b(axesPlant());
    b.addSection("TOUT", toutBody({{1, nodeOf(b, "10"), "T1"}, {2, nodeOf(b, "20"), "T2"}, {1, nodeOf(b, "30"), "T3"}}));
    auto m = loadPlant(b);
    ASSERT_EQ(m->SupportCount(), 2);
    EXPECT_EQ(m->Support(0)->Name(), "T1");
    EXPECT_EQ(m->Support(1)->Name(), "T3");
    EXPECT_SVEC_NEAR(m->Support(1)->Position(), 2, 2, 0);
    EXPECT_SVEC_NEAR(m->Support(1)->Direction(), 0, 0, 1);
}

TEST(SupportBuild, NamesOfOlderRecordLayouts)
{
    struct Case {
        const char* what;
        const char* tag;
        ByteWriter body;
        const char* name;
    };
    const Case cases[] = {
        {"weld of 24 bytes", "WLDS", weldBody({{0, "W1"}}, 24), "W1"},
        {"weld of 20 bytes", "WLDS", weldBody({{0, "W1"}}, 20, false), ""},
        {"weld of 12 bytes", "WLDS", weldBody({{0, "W1"}}, 12, false), ""},
        {"indicator of 12 bytes", "TOUT", toutBody({{1, 0, "T1"}}, 12), ""},
        {"name position 0", "ANCH", anchorBody({{0, 0, 0, "A1", 0}}), ""},
        {"name position past the text", "ANCH", anchorBody({{0, 0, 0, "A1", 500}}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlantBuilder b(axesPlant());
        b.addSection(c.tag, c.body);
        auto m = loadPlant(b);
        ASSERT_EQ(m->SupportCount(), 1);
        EXPECT_EQ(m->Support(0)->Name(), c.name);
    }
}

TEST(SupportBuild, SupportAtABranchEndTakesTheElementBefore)
{
    // 10 -pipe- 20 -reducer- 30 | 30 -rigid(no tube)- 40 | 40 -bend- 50 |
    PlantLayout p;
    p.systems = {"SYS"};
    p.materials = {"STEEL"};
    p.sections = {{"P", 0.2f, 0.01f, "STEEL", false}, {"Q", 0.6f, 0.01f, "STEEL", false}};
    PlantBranch a{"10", {0, 0, 0}, 0, {plantPipe("20", {1, 0, 0}, 2, "P"), plantReducer("30", {1, 0, 0}, 1, "P", "Q")}};
    PlantBranch r{"60", {0, 0, 5}, 0, {plantRigid("40", {0, 1, 0}, 1, "P", 0)}};
    PlantBranch c{"70", {0, 0, 9}, 0, {plantBend("50", {1, 0, 0}, {0, 0, 1}, 1.0, "P")}};
    PlantBranch t{"80", {0, 0, 20}, 0, {plantRigid("90", {0, 1, 0}, 1, "P", 1)}};
    p.branches = {a, r, c, t};
    PlantBuilder b(p);
    b.addSection("ANCH", anchorBody({{nodeOf(b, "30"), 0, 0}, {nodeOf(b, "50"), 0, 0}, {nodeOf(b, "40"), 0, 0},
                                     {nodeOf(b, "90"), 0, 0}, {nodeOf(b, "20"), 0, 0}}));
    b.addSection("WLDS", weldBody({{nodeOf(b, "50")}}));
    auto m = loadPlant(b);
    ASSERT_EQ(m->SupportCount(), 6);

    // At the reducer's end: its end point, its direction and its outlet radius.
    const SupportBase& atReducer = *m->Support(0);
    EXPECT_SVEC_NEAR(atReducer.Position(), 3, 0, 0);
    EXPECT_SVEC_NEAR(atReducer.Direction(), 1, 0, 0);
    EXPECT_FLOAT_EQ(atReducer.Size(), 0.3f);
    // An anchor at a bend's end takes the direction the bend leaves in; other
    // kinds keep the bend's own direction.
    EXPECT_SVEC_NEAR(m->Support(1)->Direction(), 0, 0, 1);
    EXPECT_SVEC_NEAR(m->Support(5)->Direction(), 1, 0, 0);
    EXPECT_SVEC_NEAR(m->Support(1)->Position(), 1, 0, 10);
    // A rigid element without a tube gives the rigid mark; one with a tube does not.
    EXPECT_TRUE(m->Support(2)->RigidMark());
    EXPECT_FALSE(m->Support(3)->RigidMark());
    // The reducer's own start node: the reducer itself, with its inlet radius.
    EXPECT_SVEC_NEAR(m->Support(4)->Position(), 2, 0, 0);
    EXPECT_FLOAT_EQ(m->Support(4)->Size(), 0.1f);
}

TEST(SupportBuild, LocalWeightTakesTheLargestSizeAtItsNode)
{
    // Branch A (radius 0.3) ends at 20, where branch B (radius 0.1) starts.
    PlantLayout p;
    p.systems = {"SYS"};
    p.materials = {"STEEL"};
    p.sections = {{"P", 0.2f, 0.01f, "STEEL", false}, {"Q", 0.6f, 0.01f, "STEEL", false}};
    p.branches = {{"10", {0, 0, 0}, 0, {plantPipe("20", {1, 0, 0}, 2, "Q")}},
                  {"20", {2, 0, 0}, 0, {plantPipe("30", {0, 1, 0}, 2, "P")}}};
    PlantBuilder b(p);
    b.addSection("WGHT", weightBody({{nodeOf(b, "20")}, {nodeOf(b, "30")}}));
    b.addSection("ANCH", anchorBody({{nodeOf(b, "20"), 0, 0}}));
    auto m = loadPlant(b);
    ASSERT_EQ(m->SupportCount(), 3);
    EXPECT_FLOAT_EQ(m->Support(0)->Size(), 0.6f);  // through the branch end before B
    EXPECT_FLOAT_EQ(m->Support(1)->Size(), 0.2f);
    EXPECT_FLOAT_EQ(m->Support(2)->Size(), 0.3f);  // the anchor: the radius of A's pipe
}

TEST(SupportBuild, SizeFallsBackToTheLargerRadiusThenToTen)
{
    // A valve with its flange at the outlet only has inlet radius 0: the larger
    // radius is used. A pipe of a zero-diameter section has none at all.
    PlantLayout p;
    p.systems = {"SYS"};
    p.materials = {"STEEL"};
    p.sections = {{"P", 0.2f, 0.01f, "STEEL", false}, {"Z", 0.0f, 0.0f, "STEEL", false}};
    PlantElement valve = plantValve("20", {1, 0, 0}, 1, "P", "V");
    valve.flangeEnds = 2;
    p.branches = {{"10", {0, 0, 0}, 0, {valve, plantPipe("30", {1, 0, 0}, 1, "Z")}}};
    PlantBuilder b(p);
    b.addSection("ANCH", anchorBody({{nodeOf(b, "10"), 0, 0}, {nodeOf(b, "20"), 0, 0}}));
    auto m = loadPlant(b);
    ASSERT_EQ(m->SupportCount(), 2);
    EXPECT_FLOAT_EQ(m->Support(0)->Size(), 0.1f);
    EXPECT_FLOAT_EQ(m->Support(1)->Size(), 10.0f);
}

TEST(SupportBuild, RecordsThatCannotBeAttachedAreLeftOut)
{
    PlantLayout p = axesPlant();
    p.tees = {"99"};  // a label in NLAB that no element carries
    PlantBuilder b(p);
    const std::int32_t good = nodeOf(b, "20");
    const std::int32_t orphan = nodeOf(b, "99");
    const std::int32_t outside = static_cast<std::int32_t>(b.labels().size()) + 3;
    b.addSection("ANCH", anchorBody({{orphan, 0, 0, "A1"}, {good, 0, 0, "A2"}, {outside, 0, 0, "A3"}, {-1, 0, 0, "A4"}}));
    // A DIRV index outside the table: gaps, snubbers, struts, forces and
    // restraints that need their own vector are left out.
    b.addSection("DGAP", gapBody({{good, 0, 40, "G1"}, {good, 0, 0, "G2"}}));
    b.addSection("SNUB", snubberBody({{good, 0, -1, {}, "S1"}}));
    b.addSection("STRT", strutBody({{good, 0, 2, {}, "ST1"}}));
    b.addSection("DFRC", massForceBody({{good, 77, "M1"}}));
    b.addSection("RSTR", restraintBody({{good, 0, 1, 9, 0, "R1"}, {good, 0, 1, -9, 0, "R2"}, {good, 0, 7, 12, 0, "R3"},
                                        {good, 0, 2, 2, 0, "R4"}}));
    // A spring record naming neither a hanger nor a support.
    b.addSection("SPRH", springBody({{good, 0, 0, {1, 1, 0, 0, 0}, "H0"}, {good, 0, -1, {1, 1, 0, 0, 0}, "H1"}}));
    auto m = loadPlant(b);

    std::vector<std::string> names;
    for (const auto& s : m->Supports())
        names.push_back(s->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"A2", "H1", "ST1", "G2", "R4"}));
    for (std::int32_t i = 0; i < m->SupportCount(); ++i)
        EXPECT_EQ(m->Support(i)->Index(), i);
}
