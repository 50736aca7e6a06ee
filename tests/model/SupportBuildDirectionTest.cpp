// Classes and directions chosen from the records: restraints by type, direction
// form and sense; spring classes; the kinds with a DIRV vector of their own.

#include "tests/model/SupportBuildFixture.h"

#include "geometry/supports/Supports.h"

#include <iterator>

using namespace tvw;
using tvtest::axesPlant;
using tvtest::classesOf;
using tvtest::loadPlant;
using tvtest::nodeOf;

namespace {

// The centre of vertices [first, last] of a support's symbol, relative to its position.
tv::SVec3 partCentre(const SupportBase& s, int first, int last)
{
    tv::SVec3 sum;
    for (int i = first; i <= last; ++i)
        sum += s.Mesh().vertex(i);
    return sum * (1.0f / static_cast<float>(last - first + 1)) - s.Position();
}

} // namespace

TEST(SupportBuildDirections, RestraintsByTypeDirectionAndSense)
{
    // DIRV in the file (1-based): 1 = (1,0,0), 2 = (0,1,0), 3 = (0,0,1).
    struct Case {
        int type, direction, sense;
        const char* cls;
        tv::SVec3 vector;
        int flags;
    };
    const int rot = RstrSpt::Rotational, pos = RstrSpt::PositiveOnly, neg = RstrSpt::NegativeOnly;
    const Case cases[] = {
        // A local axis along x.
        {1, 1, 0, "RstrSpt", {1, 0, 0}, 0},
        {2, 1, 0, "RstrSpt", {0, 1, 0}, 0},
        {3, 1, 0, "RstrSpt", {0, 0, 1}, 0},
        {4, 1, 0, "RstrSpt", {1, 0, 0}, rot},
        {5, 1, 0, "RstrSpt", {0, -1, 0}, rot},
        {6, 1, 0, "RstrSpt", {0, 0, -1}, rot},
        // A vertical local axis.
        {1, 3, 0, "RstrSpt", {0, 0, 1}, 0},
        {2, 3, 0, "RstrSpt", {-1, 0, 0}, 0},
        {3, 3, 0, "RstrSpt", {0, -1, 0}, 0},
        {5, 3, 0, "RstrSpt", {-1, 0, 0}, rot},
        {6, 3, 0, "RstrSpt", {0, 0, -1}, rot},
        // No direction: the global axis of the type.
        {1, 0, 0, "RstrSpt", {1, 0, 0}, 0},
        {5, 0, 0, "RstrSpt", {0, 1, 0}, rot},
        {6, 0, 3, "RstrSpt", {0, 0, 1}, rot},
        // A negative direction is the DIRV vector itself, whatever the type.
        {1, -2, 0, "RstrSpt", {0, 1, 0}, 0},
        {3, -1, 0, "RstrSpt", {1, 0, 0}, 0},
        // Slidings: type 3 without direction, both senses or sense 1.
        {3, 0, 1, "SlidSpt", {}, 0},
        {3, 0, 3, "SlidSpt", {}, 0},
        {3, 0, 0, "RstrSpt", {0, 0, 1}, 0},
        {3, 0, 2, "RstrSpt", {0, 0, 1}, neg},
        {3, 0, 5, "RstrSpt", {0, 0, 1}, pos},
        {3, 2, 1, "RstrSpt", {0, 0, 1}, pos},
        {4, 1, 2, "RstrSpt", {1, 0, 0}, rot | neg},
        // Guides.
        {7, 2, 0, "GuidSpt", {}, 0},
        {7, 0, 1, "GuidSpt", {}, 0},
    };
    PlantBuilder b(axesPlant());
    std::vector<tvw::RestraintRecord> records;
    for (const auto& c : cases)
        records.push_back({nodeOf(b, "10"), 0, c.type, c.direction, c.sense});
    b.addSection("RSTR", restraintBody(records));
    auto m = loadPlant(b);
    ASSERT_EQ(m->SupportCount(), static_cast<std::int32_t>(std::size(cases)));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(testing::Message() << "type " << c.type << " direction " << c.direction << " sense " << c.sense);
        const SupportBase* s = m->Support(static_cast<std::int32_t>(k));
        EXPECT_EQ(tv::supportClassName(*s), std::string(c.cls));
        // Every restraint keeps its pipe's direction as its own direction.
        EXPECT_SVEC_NEAR(s->Direction(), 1, 0, 0);
        if (auto* r = dynamic_cast<const RstrSpt*>(s)) {
            EXPECT_SVEC_NEAR(r->RestraintVector(), c.vector.x, c.vector.y, c.vector.z);
            EXPECT_EQ(r->Flags(), c.flags);
        }
    }
}

TEST(SupportBuildDirections, SpringClassesAndCounts)
{
    struct Case {
        int countSide;
        float spring;
        const char* cls;
        int count;
    };
    const Case cases[] = {
        {1, 5, "HangerSpt", 1},      {3, 5, "HangerSpt", 2},       {1, 0, "ConstHangerSpt", 1},
        {-1, 5, "SHangerSpt", 1},    {-2, 5, "SHangerSpt", 2},     {-1, 0, "SConstHangerSpt", 1},
        {-3, 0, "SConstHangerSpt", 2}, {2, 0, "ConstHangerSpt", 2},
    };
    PlantBuilder b(axesPlant());
    std::vector<SpringRecord> records;
    for (const auto& c : cases)
        records.push_back({nodeOf(b, "20"), 0, c.countSide, {1, c.spring, 0, 0, 0}});
    b.addSection("SPRH", springBody(records));
    b.addSection("RODH", rodHangerBody({{nodeOf(b, "20"), 0, 1}, {nodeOf(b, "20"), 0, 2}, {nodeOf(b, "20"), 0, 0},
                                        {nodeOf(b, "20"), 0, -4}}));
    auto m = loadPlant(b);
    ASSERT_EQ(m->SupportCount(), static_cast<std::int32_t>(std::size(cases)) + 4);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const SupportBase* s = m->Support(static_cast<std::int32_t>(k));
        SCOPED_TRACE(cases[k].countSide);
        EXPECT_EQ(tv::supportClassName(*s), std::string(cases[k].cls));
        EXPECT_EQ(s->Count(), cases[k].count);
        EXPECT_EQ(s->KindCode(), tv::kKindSpring);
    }
    const int rodCounts[] = {1, 2, 1, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(m->Support(static_cast<std::int32_t>(std::size(cases)) + k)->Count(), rodCounts[k]);
}

TEST(SupportBuildDirections, DevicesAndForcesUseTheirOwnVector)
{
    // On node 10 (a pipe along x); DIRV 0-based in the writer: 1 = (0,1,0), 2 = (0,0,1).
    PlantBuilder b(axesPlant());
    const std::int32_t n = nodeOf(b, "10");
    b.addSection("STRT", strutBody({{n, 0, 1}}));
    b.addSection("SNUB", snubberBody({{n, 0, 1, {0, 0, 0}}, {n, 0, 2, {1, 2, 3}}}));
    b.addSection("DGAP", gapBody({{n, 0, 2}, {n, 0, 0}}));
    b.addSection("DFRC", massForceBody({{n, 2}}));
    auto m = loadPlant(b);
    ASSERT_EQ(classesOf(*m), (std::vector<std::string>{"StrtSpt", "SnabSpt", "SnabSpt", "GapSpt", "GapSpt", "MassSpt"}));

    // The strut stands out from the pipe along its vector.
    const auto* strut = static_cast<const StrtSpt*>(m->Support(0));
    const tv::SVec3 strutPart = partCentre(*strut, 26, strut->Mesh().vertexCount() - 1);
    EXPECT_GT(strutPart.y, 0.1f);
    EXPECT_NEAR(strutPart.x, 0.0f, 0.02f);
    EXPECT_TRUE(strut->ShiftVector().isZero());

    // The snubber points against its vector: its device lies on the vector's side.
    const auto* snubber = static_cast<const SnubberSpt*>(m->Support(1));
    const tv::SVec3 device = partCentre(*snubber, 26, 103);
    EXPECT_GT(device.y, 0.1f);
    EXPECT_NEAR(device.z, 0.0f, 0.02f);
    EXPECT_FLOAT_EQ(snubber->EndPoint().x, tv::kNoValue);  // values 0, 0, 0
    EXPECT_SVEC_NEAR(static_cast<const SnubberSpt*>(m->Support(2))->EndPoint(), 1, 2, 3);

    // Gaps keep the pipe direction and get their own vector; one along the pipe
    // is moved beside it.
    const auto* across = static_cast<const GapSpt*>(m->Support(3));
    EXPECT_SVEC_NEAR(across->Direction(), 1, 0, 0);
    EXPECT_SVEC_NEAR(across->GapVector(), 0, 0, 1);
    EXPECT_TRUE(across->ShiftVector().isZero());
    const auto* along = static_cast<const GapSpt*>(m->Support(4));
    EXPECT_SVEC_NEAR(along->GapVector(), 1, 0, 0);
    EXPECT_FALSE(along->ShiftVector().isZero());

    // The force of the second table points along its vector.
    EXPECT_SVEC_NEAR(m->Support(5)->Direction(), 0, 0, 1);
}

TEST(SupportBuildDirections, OlderSnubberRecordsHaveZeroValues)
{
    PlantBuilder b(axesPlant());
    b.addSection("SNUB", snubberBody({{nodeOf(b, "20"), 0, 0, {1, 2, 3}, "S"}}, 44));
    auto m = loadPlant(b);
    ASSERT_EQ(m->SupportCount(), 1);
    EXPECT_EQ(m->Support(0)->Name(), "S");
    EXPECT_FLOAT_EQ(static_cast<const SnubberSpt*>(m->Support(0))->EndPoint().x, tv::kNoValue);
}
