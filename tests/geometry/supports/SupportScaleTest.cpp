// Rescaling a built symbol about its node: which vertices scale per kind, the
// second meshes that follow, and that a scale can be undone.

#include "SupportTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>

using supporttest::make;
using tv::SVec3;

namespace {

// The node is off the origin, so scaling about the node differs visibly from scaling about the
// origin.
const SVec3 kNode{5.0f, 6.0f, 7.0f};

// Inclusive vertex index range expected to move under SetScale; every other vertex must stay put.
// With both bounds -1, no index from 0 up satisfies the test, so nothing may move.
struct Range {
    const char* kind;
    std::function<std::unique_ptr<SupportBase>()> make;
    int firstScaled;   // -1: nothing scales
    int lastScaled;
};

// Returns a factory rather than a support, so each test run starts from a freshly built symbol.
// The pipe runs along x by default and the kind vector is (0,1,0), across it.
template <class T>
std::function<std::unique_ptr<SupportBase>()> built(SVec3 d = {1, 0, 0})
{
    return [d] {
        auto s = make<T>(kNode, d, 2.0f);
        s->SetKindVector(0, 1, 0);
        s->BuildSymbol(1000.0f);
        return std::unique_ptr<SupportBase>(std::move(s));
    };
}

// Struts take their vector through SetStrutVector instead of SetKindVector.
std::function<std::unique_ptr<SupportBase>()> builtStrut()
{
    return [] {
        auto s = make<StrtSpt>(kNode, {1, 0, 0}, 2.0f);
        s->SetStrutVector({0, 1, 0});
        s->BuildSymbol(1000.0f);
        return std::unique_ptr<SupportBase>(std::move(s));
    };
}

// Flags are passed through so the rotational variant can be built; its scaled range 0..151 is
// twice that of the plain restraint.
std::function<std::unique_ptr<SupportBase>()> builtRestraint(int flags)
{
    return [flags] {
        auto s = make<RstrSpt>(kNode, {1, 0, 0}, 2.0f);
        s->SetRestraint(flags, {0, 1, 0});
        s->BuildSymbol(1000.0f);
        return std::unique_ptr<SupportBase>(std::move(s));
    };
}

// Gap, snubber and strut begin scaling at vertex 26, so their first 26 vertices (two 13-point
// rings) stay fixed. Sliding on a horizontal pipe has only a 4-vertex quad. On a vertical pipe it
// has a 39-vertex collar.
const Range kRanges[] = {
    {"AncerSpt", built<AnchorSpt>(), 0, 23},
    {"SuppAsAncerSpt", built<SupportAsAnchorSpt>(), 0, 23},
    {"DamperSpt", built<DamperSpt>(), 0, 71},
    {"ForceSpt", built<ForceSpt>(), 0, 144},
    {"HangerSpt", built<HangerSpt>(), 0, 71},
    {"SHangerSpt", built<SHangerSpt>(), 0, 71},
    {"ConstHangerSpt", built<ConstHangerSpt>(), 0, 47},
    {"SConstHangerSpt", built<SConstHangerSpt>(), 0, 47},
    {"MassSpt", built<MassSpt>(), 0, 39},
    {"GapSpt", built<GapSpt>(), 26, 129},
    {"SnabSpt", built<SnubberSpt>(), 26, 103},
    {"SlidSpt horizontal", built<SlidSpt>(), 0, 3},
    {"SlidSpt vertical", built<SlidSpt>({0, 0, 1}), 0, 38},
    {"GuidSpt", built<GuidSpt>(), 0, 25},
    {"RstrSpt", builtRestraint(0), 0, 75},
    {"RstrSpt rotational", builtRestraint(RstrSpt::Rotational), 0, 151},
    {"WeldSpt", built<WeldSpt>(), 0, 155},
    {"StrtSpt", builtStrut(), 26, 129},
    {"SuppSpt", built<SuppSpt>(), -1, -1},
};

// Expected position is node + (v - node) * 3. For example, a vertex at node + (1,0,0) must move to
// node + (3,0,0).
TEST(SupportScale, EachKindScalesItsOwnVertexRangeAboutTheNode)
{
    for (const Range& r : kRanges) {
        SCOPED_TRACE(r.kind);
        auto s = r.make();
        // Held by value, so it keeps the pre-scale vertices after SetScale changes the mesh.
        const tv::SymbolMesh before = s->Mesh();
        s->SetScale(3.0f);
        EXPECT_FLOAT_EQ(s->Scale(), 3.0f);
        const tv::SymbolMesh& after = s->Mesh();
        for (int i = 0; i < after.vertexCount(); ++i) {
            const bool scaled = i >= r.firstScaled && i <= r.lastScaled;
            const SVec3 expected = scaled ? kNode + (before.vertex(i) - kNode) * 3.0f : before.vertex(i);
            const SVec3 got = after.vertex(i);
            ASSERT_NEAR(got.x, expected.x, 1e-3f) << i;
            ASSERT_NEAR(got.y, expected.y, 1e-3f) << i;
            ASSERT_NEAR(got.z, expected.z, 1e-3f) << i;
        }
    }
}

// The sequence ends at scale 1. Positions must then match the fresh build within 1e-3 and normals
// within 1e-4.
TEST(SupportScale, ScalingUpAndBackRestoresEveryKind)
{
    for (const Range& r : kRanges) {
        SCOPED_TRACE(r.kind);
        auto s = r.make();
        const tv::SymbolMesh before = s->Mesh();
        s->SetScale(2.0f);
        s->SetScale(0.5f);
        s->SetScale(1.0f);
        for (int i = 0; i < before.vertexCount(); ++i) {
            const SVec3 d = s->Mesh().vertex(i) - before.vertex(i);
            ASSERT_LT(d.length(), 1e-3f) << i;
            const SVec3 n = s->Mesh().normal(i) - before.normal(i);
            ASSERT_LT(n.length(), 1e-4f) << i;
        }
    }
}

// Size 3 puts the rod centre at node + (0,0,1). Vertex 60 lies in the third band (ring from 52)
// and scales about that centre. Vertex 5, in the first band, must not move. Repeating 1, 2, 1
// checks that no error accumulates.
TEST(SupportScale, RodHangerRodsScaleWithoutDrifting)
{
    auto r = make<RodhSpt>(kNode, {1, 0, 0}, 3.0f);
    r->BuildSymbol(1000.0f);
    const tv::SymbolMesh before = r->Mesh();
    // The rods are lowered before and lifted after the scaling, so the rod
    // part scales about a point size / 3 above the node.
    const SVec3 centre = kNode + SVec3{0, 0, 1.0f};
    r->SetScale(2.0f);
    const SVec3 expected = centre + (before.vertex(60) - centre) * 2.0f;
    EXPECT_NEAR((r->Mesh().vertex(60) - expected).length(), 0.0f, 1e-3f);
    EXPECT_NEAR((r->Mesh().vertex(5) - before.vertex(5)).length(), 0.0f, 1e-5f);   // first band
    r->SetScale(1.0f);
    r->SetScale(2.0f);
    r->SetScale(1.0f);
    for (int i = 0; i < before.vertexCount(); ++i)
        ASSERT_LT((r->Mesh().vertex(i) - before.vertex(i)).length(), 1e-3f) << i;
}

// The coil is a separate mesh and must scale about the node by the same factor: 2 for the hanger
// and 0.5 for the damper's band.
TEST(SupportScale, CoilsFollowTheirSymbol)
{
    auto h = make<HangerSpt>(kNode, {1, 0, 0}, 2.0f);
    h->BuildSymbol(1000.0f);
    const SVec3 coilBefore = h->Coil().vertex(40);
    h->SetScale(2.0f);
    EXPECT_LT((h->Coil().vertex(40) - (kNode + (coilBefore - kNode) * 2.0f)).length(), 1e-3f);

    auto d = make<DamperSpt>(kNode, {1, 0, 0}, 2.0f);
    d->BuildSymbol(1000.0f);
    const SVec3 bandBefore = d->Coil().vertex(3);
    d->SetScale(0.5f);
    EXPECT_LT((d->Coil().vertex(3) - (kNode + (bandBefore - kNode) * 0.5f)).length(), 1e-3f);
}

// Rebuilding after SetScale must reapply the stored scale. The y extent, across the x-running
// pipe, is therefore doubled rather than reset.
TEST(SupportScale, RebuildKeepsTheUsersScale)
{
    auto a = make<AnchorSpt>(kNode, {1, 0, 0}, 2.0f);
    a->BuildSymbol(1000.0f);
    const float fresh = supporttest::bounds(a->Mesh()).extent().y;
    a->SetScale(2.0f);
    a->BuildSymbol(1000.0f);
    EXPECT_FLOAT_EQ(a->Scale(), 2.0f);
    EXPECT_NEAR(supporttest::bounds(a->Mesh()).extent().y, 2.0f * fresh, 1e-3f);
}

// These kinds have an empty mesh, so SetScale only records the value.
TEST(SupportScale, KindsWithoutAMeshOnlyStoreTheScale)
{
    ForceBINSpt f;
    f.BuildSymbol(1000.0f);
    f.SetScale(3.0f);
    EXPECT_FLOAT_EQ(f.Scale(), 3.0f);
    EXPECT_EQ(f.Mesh().vertexCount(), 0);
    MovementIndicatorSpt t;
    t.BuildSymbol(1000.0f);
    t.SetScale(0.25f);
    EXPECT_FLOAT_EQ(t.Scale(), 0.25f);
}

// Both the main mesh and the coil shift by the offset, while Position stays at the node.
TEST(SupportScale, MoveShiftsEveryMeshButNotTheNode)
{
    auto h = make<HangerSpt>(kNode, {1, 0, 0}, 2.0f);
    h->BuildSymbol(1000.0f);
    const SVec3 v = h->Mesh().vertex(80), c = h->Coil().vertex(10);
    h->Move({1, -2, 3});
    EXPECT_LT((h->Mesh().vertex(80) - (v + SVec3{1, -2, 3})).length(), 1e-4f);
    EXPECT_LT((h->Coil().vertex(10) - (c + SVec3{1, -2, 3})).length(), 1e-4f);
    EXPECT_FLOAT_EQ(h->Position().x, kNode.x);
}

} // namespace
