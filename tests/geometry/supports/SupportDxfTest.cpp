// The DXF entities each support kind hands to the writer.

#include "SupportTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using supporttest::make;
using tv::SVec3;

namespace {

// The sink stores every Insert and Line call in order, so the tests can check what each support
// hands to the writer.
struct Recorded : tv::SupportDxfSink {
    struct Insertion {
        std::string block, layer;
        SVec3 at, scale;
        bool extruded;
    };
    struct Line {
        std::string layer;
        SVec3 a, b;
        int decimals;
        float thickness;
    };
    void Insert(const std::string& block, const char* layer, const SVec3& at, const SVec3& scale,
                bool extruded) override
    {
        // The layer pointer is copied into a std::string, so the record outlives the caller's
        // string.
        inserts.push_back({block, layer, at, scale, extruded});
    }
    void Line(const char* layer, const SVec3& a, const SVec3& b, int decimals, float thickness) override
    {
        lines.push_back({layer, a, b, decimals, thickness});
    }
    std::vector<Insertion> inserts;
    // The member function Line hides the nested type's name inside the class, so the type is named
    // with `struct`.
    std::vector<struct Line> lines;
};

void expectNear(const SVec3& a, const SVec3& b, float tol = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

const SVec3 kNode{1.0f, 2.0f, 3.0f};

TEST(SupportDxf, BlockReferencesOfEachKind)
{
    struct Case {
        const char* kind;
        // A factory per case gives each iteration a newly built support.
        std::function<std::unique_ptr<SupportBase>()> make;
        const char* block;   // nullptr: nothing written
        const char* layer;
        SVec3 scale;         // for x = 30
        bool extruded;
    } cases[] = {
        {"SuppAsAncerSpt", [] { return make<SupportAsAnchorSpt>(kNode, {1, 0, 0}, 2); }, "SUPPORTS", "Supports",
         {1.5f, 1.5f, 1.0f}, false},
        {"SuppSpt", [] { return make<SuppSpt>(kNode, {1, 0, 0}, 2); }, "SUPPORTS", "Supports",
         {1.5f, 1.5f, 1.0f}, false},
        {"DamperSpt", [] { return make<DamperSpt>(kNode, {1, 0, 0}, 2); }, "DMP_BL", "Dampers", {2, 2, 2}, false},
        {"ForceSpt", [] { return make<ForceSpt>(kNode, {1, 0, 0}, 2); }, "VALV_BL", "Valves", {2, 2, 2}, false},
        {"HangerSpt", [] { return make<HangerSpt>(kNode, {1, 0, 0}, 2); }, "SPRINGS", "Springs", {2, 2, 2}, true},
        {"ConstHangerSpt", [] { return make<ConstHangerSpt>(kNode, {1, 0, 0}, 2); }, "SPRINGS", "Springs",
         {2, 2, 2}, true},
        {"SConstHangerSpt", [] { return make<SConstHangerSpt>(kNode, {1, 0, 0}, 2); }, "SPRINGS", "Springs",
         {2, 2, 2}, true},
        {"SHangerSpt", [] { return make<SHangerSpt>(kNode, {1, 0, 0}, 2); }, nullptr, nullptr, {}, false},
        {"RodhSpt", [] { return make<RodhSpt>(kNode, {1, 0, 0}, 2); }, "RODHANGERS", "RodHangers", {2, 2, 2},
         false},
        {"WeldSpt", [] { return make<WeldSpt>(kNode, {1, 0, 0}, 2); }, "WELDS", "Welds", {1, 1, 1}, false},
        {"SlidSpt horizontal", [] { return make<SlidSpt>(kNode, {1, 0, 0}, 2); }, "SLIDER", "Restraints",
         {2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto s = c.make();
        // The symbol is built first and then written with x = 30; the scale column holds the
        // values for that x.
        s->BuildSymbol(1000.0f);
        Recorded out;
        s->WriteDxf(out, 30.0f);
        // SHangerSpt is the one kind here that writes nothing at all.
        if (!c.block) {
            EXPECT_TRUE(out.inserts.empty());
            EXPECT_TRUE(out.lines.empty());
            continue;
        }
        ASSERT_EQ(out.inserts.size(), 1u);
        // Kinds written as a block give one insertion and no loose lines.
        EXPECT_TRUE(out.lines.empty());
        EXPECT_EQ(out.inserts[0].block, c.block);
        EXPECT_EQ(out.inserts[0].layer, c.layer);
        expectNear(out.inserts[0].scale, c.scale);
        EXPECT_EQ(out.inserts[0].extruded, c.extruded);
        // The spring block's insertion point is in its extrusion's coordinates.
        expectNear(out.inserts[0].at, c.extruded ? SVec3{2, 3, 1} : kNode);
    }
}

TEST(SupportDxf, AnchorInsertsItsOwnBlock)
{
    auto a = make<AnchorSpt>(kNode, {0, 0, -1}, 2);
    a->BuildSymbol(1000.0f);
    Recorded out;
    a->WriteDxf(out, 60.0f);
    ASSERT_EQ(out.inserts.size(), 1u);
    EXPECT_EQ(out.inserts[0].block, "ANCH000000000000M100000");
    EXPECT_EQ(out.inserts[0].layer, "Anchers");
    // Written with x = 60, the anchor's scale is 2 on every axis.
    expectNear(out.inserts[0].scale, {2, 2, 2});
}

TEST(SupportDxf, AnchorBlockHasDiagonalsAndEdgesAtCornersFifteenFromTheAxis)
{
    // The directions cover both senses of z, the x axis and the slanted unit vector (0.6, 0.8, 0).
    for (const SVec3& d : {SVec3{1, 0, 0}, SVec3{0, 0, 1}, SVec3{0, 0, -1}, SVec3{0.6f, 0.8f, 0}}) {
        auto a = make<AnchorSpt>(kNode, d, 7);
        const auto lines = a->BlockLines();
        // Ten lines: two mid-plane diagonals, two each on the back and front faces, then four
        // joining edges.
        ASSERT_EQ(lines.size(), 10u);
        // The mid-plane diagonals cross on the axis, the corners 15 from it.
        expectNear(lines[0].a * 0.5f + lines[0].b * 0.5f, {});
        // The corner lies 15 from the axis and square to the direction.
        EXPECT_NEAR(lines[0].a.length(), 15.0f, 1e-4f);
        EXPECT_NEAR(dot(lines[0].a, d), 0.0f, 1e-4f);
        // A 1e-3 tolerance is used for the right angle between the two diagonals.
        EXPECT_NEAR(dot(lines[0].a, lines[1].a), 0.0f, 1e-3f);   // diagonals at right angles
        // The face diagonals lie 0.25 behind and before the mid-plane.
        expectNear(lines[2].a, lines[0].a - d * 0.25f);
        expectNear(lines[4].a, lines[0].a + d * 0.25f);
        // The joining edges run along the direction, 0.5 long.
        for (int i = 6; i < 10; ++i)
            expectNear(lines[i].b - lines[i].a, d * 0.5f);
    }
}

TEST(SupportDxf, MeshEdgeLinesWalkTheSymbolRings)
{
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<SupportBase>()> make;
        const char* layer;
        std::size_t lines;
        int firstVertex;   // the first line runs from this vertex to the next
    } cases[] = {
        {"GapSpt",
         [] {
             auto g = make<GapSpt>(kNode, {1, 0, 0}, 2);
             // The gap's kind vector is set to +y before building.
             g->SetKindVector(0, 1, 0);
             return g;
         },
         "Gaps", 4 * 12 * 3, 26},
        {"SnabSpt",
         [] {
             auto s = make<SnubberSpt>(kNode, {1, 0, 0}, 2);
             s->SetKindVector(0, 1, 0);
             return s;
         },
         "Snabbers", 3 * 12 * 3, 26},
        {"GuidSpt", [] { return make<GuidSpt>(kNode, {1, 0, 0}, 2); }, "Restraints", 12 * 3, 0},
        {"SlidSpt vertical", [] { return make<SlidSpt>(kNode, {0, 0, 1}, 2); }, "Restraints", 25 * 3, 0},
        {"RstrSpt both senses",
         [] {
             auto r = make<RstrSpt>(kNode, {1, 0, 0}, 2);
             // Flags 0 give a plain restraint acting in both senses.
             r->SetRestraint(0, {0, 1, 0});
             return r;
         },
         "Restraints", 2 * 19 * 3, 0},
        {"RstrSpt rotational, positive only",
         [] {
             auto r = make<RstrSpt>(kNode, {1, 0, 0}, 2);
             // Flags combine with |; rotational with the positive sense only gives as many lines
             // as plain both senses.
             r->SetRestraint(RstrSpt::Rotational | RstrSpt::PositiveOnly, {0, 1, 0});
             return r;
         },
         "Restraints", 2 * 19 * 3, 0},
        {"RstrSpt rotational, both senses",
         [] {
             auto r = make<RstrSpt>(kNode, {1, 0, 0}, 2);
             // Rotational in both senses doubles that count: 4 × 19 × 3 = 228 lines.
             r->SetRestraint(RstrSpt::Rotational, {0, 1, 0});
             return r;
         },
         "Restraints", 4 * 19 * 3, 0},
        {"RstrSpt negative only",
         [] {
             auto r = make<RstrSpt>(kNode, {1, 0, 0}, 2);
             // One sense only halves it: 19 × 3 = 57 lines.
             r->SetRestraint(RstrSpt::NegativeOnly, {0, 1, 0});
             return r;
         },
         "Restraints", 19 * 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto s = c.make();
        s->BuildSymbol(1000.0f);
        Recorded out;
        s->WriteDxf(out, 30.0f);
        EXPECT_TRUE(out.inserts.empty());
        ASSERT_EQ(out.lines.size(), c.lines);
        for (const auto& l : out.lines) {
            EXPECT_EQ(l.layer, c.layer);
            // Every edge line is written with 2 decimals.
            EXPECT_EQ(l.decimals, 2);
        }
        // The first line runs from mesh vertex `firstVertex` to the next: 26 for the gap and
        // snubber, 0 for the rest.
        expectNear(out.lines[0].a, s->Mesh().vertex(c.firstVertex));
        expectNear(out.lines[0].b, s->Mesh().vertex(c.firstVertex + 1));
    }
}

TEST(SupportDxf, MassArrowLinesRunFromItsTip)
{
    auto m = make<MassSpt>(kNode, {1, 0, 0}, 2);
    // The mass vector points up, so its first line starts 6 above the node.
    m->SetKindVector(0, 0, 1);
    m->BuildSymbol(1000.0f);
    Recorded out;
    m->WriteDxf(out, 30.0f);
    // 24 + 36 = 60 lines in all, each on the "Mass" layer if the first one shows the pattern.
    ASSERT_EQ(out.lines.size(), 24u + 36u);
    expectNear(out.lines[0].a, kNode + SVec3{0, 0, 6});
    EXPECT_EQ(out.lines[0].layer, "Mass");
}

TEST(SupportDxf, MovementIndicatorAndForceArrowsAlongTheirAxes)
{
    auto t = make<MovementIndicatorSpt>(kNode, {1, 0, 1}, 2);
    // This kind is written without BuildSymbol; the offset moves the arrows' origin by (0, 10, 0).
    t->SetOffset({0, 10, 0});
    Recorded tout;
    t->WriteDxf(tout, 5.0f);
    // Direction (1, 0, 1) has non-zero x and z, so two arrows of five lines each are written.
    ASSERT_EQ(tout.lines.size(), 10u);   // two axes, a shaft and four barbs each
    expectNear(tout.lines[0].a, kNode + SVec3{0, 10, 0});
    // The x shaft runs 10 along x from the offset point.
    expectNear(tout.lines[0].b, kNode + SVec3{10, 10, 0});
    EXPECT_EQ(tout.lines[0].layer, "ForceBIN");

    ForceBINSpt f;
    f.SetPosition(kNode);
    // Only y is non-zero, and it is negative, so there is one arrow: a shaft and four barbs.
    f.SetValues({0, -4, 0});
    Recorded force;
    f.WriteDxf(force, 5.0f);
    ASSERT_EQ(force.lines.size(), 5u);
    expectNear(force.lines[1].a, kNode);   // the barbs of a negative force sit at the node
}

TEST(SupportDxf, RigidStrutWritesItsThickLine)
{
    auto s = make<StrtSpt>(kNode, {1, 0, 0}, 2);
    // The strut vector is +y, so the line runs along y from the node.
    s->SetStrutVector({0, 1, 0});
    s->BuildSymbol(1000.0f);
    Recorded out;
    s->WriteDxf(out, 30.0f);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0].layer, "RigitStrut");
    EXPECT_FLOAT_EQ(out.lines[0].thickness, -4.0f);
    expectNear(out.lines[0].a, kNode + SVec3{0, 2, 0});
    // The line runs from 2 to 2 + 8 + 0.5 = 10.5 along y, with thickness -4 as written.
    expectNear(out.lines[0].b, kNode + SVec3{0, 2 + 8 + 0.5f, 0});
}

} // namespace
