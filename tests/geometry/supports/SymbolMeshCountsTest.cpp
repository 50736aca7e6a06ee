// Sizes of every kind's symbol mesh, and that every build fills its arrays with
// sound values whatever the direction (zero, vertical, limited).

#include "SupportTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using supporttest::make;
using tv::SVec3;

namespace {

// The node is placed well away from the origin, so a written vertex is non-zero. filledVertices
// relies on this to tell written vertices from ones left at zero.
const SVec3 kNode{100.0f, 200.0f, 300.0f};

// One row per support kind: how it is made, and the mesh sizes the test expects after a build
// along +x.
struct Counts {
    const char* kind;
    std::function<std::unique_ptr<SupportBase>(SVec3 direction)> make;
    int vertices;      // capacity of the symbol mesh
    int indices;       // capacity of the index array
    // This is what IndexCount() reports after the build, which can differ from the index capacity.
    // For example, SuppSpt has 120 slots but reports 1.
    int indexCount;
    int used;          // vertices the recipe fills
    int secondVertices = 0;   // coil / band mesh, when the kind has one
};

// A factory for kinds that need nothing beyond position, direction and a size of 10.
template <class T>
std::function<std::unique_ptr<SupportBase>(SVec3)> plain()
{
    return [](SVec3 d) { return std::unique_ptr<SupportBase>(make<T>(kNode, d, 10.0f)); };
}

// Restraint rows differ only in their flags; the axis is always +z. The flags change the mesh
// size, from 38 vertices for positive only to 152 for rotational in both senses.
std::function<std::unique_ptr<SupportBase>(SVec3)> restraint(int flags)
{
    return [flags](SVec3 d) {
        auto r = make<RstrSpt>(kNode, d, 10.0f);
        r->SetRestraint(flags, {0, 0, 1});
        return std::unique_ptr<SupportBase>(std::move(r));
    };
}

// For kinds whose symbol depends on a kind vector. The vector is set before the test calls
// BuildSymbol.
template <class T>
std::function<std::unique_ptr<SupportBase>(SVec3)> withVector(SVec3 v)
{
    return [v](SVec3 d) {
        auto s = make<T>(kNode, d, 10.0f);
        s->SetKindVector(v.x, v.y, v.z);
        return std::unique_ptr<SupportBase>(std::move(s));
    };
}

// The strut gets its strut vector (+y) before it is built.
std::function<std::unique_ptr<SupportBase>(SVec3)> strut()
{
    return [](SVec3 d) {
        auto s = make<StrtSpt>(kNode, d, 10.0f);
        s->SetStrutVector({0, 1, 0});
        return std::unique_ptr<SupportBase>(std::move(s));
    };
}

// The WeldSpt row expects 156 vertex slots but only 150 filled. ForceBINSpt and ToutSpt build
// empty meshes, so every count is 0.
const Counts kCounts[] = {
    {"AncerSpt", plain<AnchorSpt>(), 24, 24, 24, 24},
    {"SuppAsAncerSpt", plain<SupportAsAnchorSpt>(), 24, 24, 24, 24},
    {"SuppSpt", plain<SuppSpt>(), 90, 120, 1, 90},
    {"HangerSpt", plain<HangerSpt>(), 98, 192, 192, 98, 108},
    {"SHangerSpt", plain<SHangerSpt>(), 98, 192, 192, 98, 72},
    {"ConstHangerSpt", plain<ConstHangerSpt>(), 74, 150, 150, 74},
    {"SConstHangerSpt", plain<SConstHangerSpt>(), 74, 150, 150, 74},
    {"RodhSpt", plain<RodhSpt>(), 130, 240, 1, 130},
    {"GuidSpt", plain<GuidSpt>(), 26, 48, 48, 26},
    {"GapSpt", withVector<GapSpt>({0, 1, 0}), 130, 240, 1, 130},
    {"SnabSpt", withVector<SnubberSpt>({0, 0, -1}), 104, 192, 1, 104},
    {"DamperSpt", plain<DamperSpt>(), 72, 192, 192, 72, 78},
    {"StrtSpt", strut(), 130, 240, 1, 130},
    {"ForceSpt", plain<ForceSpt>(), 145, 516, 516, 145},
    {"MassSpt", withVector<MassSpt>({1, 0, 0}), 40, 10, 10, 40},
    {"WeldSpt", plain<WeldSpt>(), 156, 496, 496, 150},
    {"RstrSpt both senses", restraint(0), 76, 144, 72, 76},
    {"RstrSpt rotational both senses", restraint(RstrSpt::Rotational), 152, 288, 72, 152},
    {"RstrSpt positive only", restraint(RstrSpt::PositiveOnly), 38, 72, 72, 38},
    {"RstrSpt rotational negative only", restraint(RstrSpt::Rotational | RstrSpt::NegativeOnly), 76, 144,
     72, 76},
    {"ForceBINSpt", plain<ForceBINSpt>(), 0, 0, 0, 0},
    {"ToutSpt", plain<MovementIndicatorSpt>(), 0, 0, 0, 0},
};

// Returns the coil mesh of spring supports and dampers, and null for every other kind. A null
// result is counted as 0 second vertices.
const tv::SymbolMesh* secondMesh(const SupportBase& s)
{
    if (auto* c = dynamic_cast<const tv::CoilSpringSupport*>(&s))
        return &c->Coil();
    if (auto* d = dynamic_cast<const DamperSpt*>(&s))
        return &d->Coil();
    return nullptr;
}

// Every vertex and normal component must be finite, and every index must lie in [0, vertexCount).
// An ASSERT failing inside this helper ends only the helper, not the calling test.
void expectSound(const tv::SymbolMesh& m)
{
    for (float f : m.vertices)
        ASSERT_TRUE(std::isfinite(f));
    for (float f : m.normals)
        ASSERT_TRUE(std::isfinite(f));
    for (int i : m.indices) {
        ASSERT_GE(i, 0);
        ASSERT_LT(i, m.vertexCount());
    }
}

// Counts the vertices that are not exactly zero. With the node at (100, 200, 300), this is the
// number of vertices a recipe wrote.
int filledVertices(const tv::SymbolMesh& m)
{
    int n = 0;
    for (int i = 0; i < m.vertexCount(); ++i)
        n += m.vertex(i).isZero() ? 0 : 1;
    return n;
}

// Each kind is built along +x with a limit of 1000 and no rigid mark.
TEST(SymbolMeshCounts, EveryKindBuildsItsCapacityAndFillsWhatItUses)
{
    for (const Counts& c : kCounts) {
        SCOPED_TRACE(c.kind);
        auto s = c.make({1, 0, 0});
        s->BuildSymbol(1000.0f);
        EXPECT_EQ(s->Mesh().vertexCount(), c.vertices);
        EXPECT_EQ(s->Mesh().indexCapacity(), c.indices);
        EXPECT_EQ(s->IndexCount(), c.indexCount);
        // The node is far from the origin, so a vertex left at 0 was never written.
        EXPECT_EQ(filledVertices(s->Mesh()), c.used);
        expectSound(s->Mesh());
        const tv::SymbolMesh* second = secondMesh(*s);
        // A kind without a second mesh must have 0 in its row, and a kind with one must match the
        // row exactly.
        EXPECT_EQ(second ? second->vertexCount() : 0, c.secondVertices);
        if (second) {
            EXPECT_EQ(filledVertices(*second), c.secondVertices);
            expectSound(*second);
        }
    }
}

// Built along +y this time. Each entry of the whole index array, over its full capacity, must name
// a vertex that was written.
TEST(SymbolMeshCounts, QuadIndicesOfRingKindsStayOnTheirRings)
{
    // Every quad index written by a recipe names a vertex that was filled.
    for (const Counts& c : kCounts) {
        SCOPED_TRACE(c.kind);
        auto s = c.make({0, 1, 0});
        s->BuildSymbol(1000.0f);
        const tv::SymbolMesh& m = s->Mesh();
        for (int i : m.indices)
            EXPECT_FALSE(m.vertex(i).isZero()) << "index " << i;
    }
}

TEST(SymbolMeshCounts, DegenerateAndVerticalDirectionsBuildSoundMeshes)
{
    // The direction set covers zero, straight up, straight down, nearly zero, and nearly vertical.
    const SVec3 directions[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0.f, 0.f, 1e-9f}, {1e-6f, 0, 1}};
    // A direction the file spoiled must not break the build either.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With NaN in the direction, the build and the rescale must still leave the mesh at its full
    // capacity.
    for (const Counts& c : kCounts) {
        auto s = c.make({nan, 0, nan});
        s->BuildSymbol(1.0f);
        s->SetScale(2.0f);
        EXPECT_EQ(s->Mesh().vertexCount(), c.vertices) << c.kind;
    }

    for (const Counts& c : kCounts) {
        for (const SVec3& d : directions) {
            // Every kind, every direction, with and without the rigid mark, with a small limit of
            // 3. The mesh is checked after the build and again after SetScale and Move.
            for (bool rigid : {false, true}) {
                SCOPED_TRACE(std::string(c.kind) + (rigid ? " rigid" : ""));
                auto s = c.make(d);
                s->SetRigidMark(rigid);
                s->BuildSymbol(3.0f);
                expectSound(s->Mesh());
                s->SetScale(2.5f);
                s->Move({1, 2, 3});
                expectSound(s->Mesh());
                if (const tv::SymbolMesh* second = secondMesh(*s))
                    expectSound(*second);
            }
        }
    }
}

// The size doubles as the limit: huge, negative, infinite, NaN and tiny values. Only the vertex
// count and index range are required here, not finite vertices.
TEST(SymbolMeshCounts, ExtremeSizesFromAFileKeepIndicesInsideTheMesh)
{
    const float sizes[] = {1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN(), -5.0f, 1e-30f};
    for (const Counts& c : kCounts) {
        for (float size : sizes) {
            for (bool rigid : {false, true}) {
                SCOPED_TRACE(std::string(c.kind) + " size " + std::to_string(size));
                auto s = c.make({0, 1, 0});
                s->SetSize(size);
                s->SetRigidMark(rigid);
                s->BuildSymbol(size);
                s->SetScale(3.0f);
                EXPECT_EQ(s->Mesh().vertexCount(), c.vertices);
                for (int i : s->Mesh().indices) {
                    ASSERT_GE(i, 0);
                    ASSERT_LT(i, s->Mesh().vertexCount());
                }
            }
        }
    }
}

TEST(SymbolMeshCounts, ZeroKindVectorsAndZeroSizeDoNotBreakTheBuild)
{
    // All three supports are built directly, not through make, with a limit of 0. Whatever kind
    // vector the gap and snubber have by default is used, the snubber has no direction or size
    // set, and the strut has no strut vector.
    GapSpt gap;
    gap.SetPosition(kNode);
    gap.SetDirection({1, 0, 0});
    gap.SetSize(0.0f);   // becomes 10
    EXPECT_FLOAT_EQ(gap.Size(), 10.0f);
    gap.BuildSymbol(0.0f);
    expectSound(gap.Mesh());

    SnubberSpt snubber;
    snubber.SetPosition(kNode);
    snubber.BuildSymbol(0.0f);
    expectSound(snubber.Mesh());

    StrtSpt strut;
    strut.SetPosition(kNode);
    strut.SetSize(5.0f);
    strut.BuildSymbol(0.0f);
    expectSound(strut.Mesh());
}

} // namespace
