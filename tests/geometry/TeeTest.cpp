// Tees: the through-run decision, the collar and stub bodies, validity.

#include "geometry/tees/TeePipe.h"
#include "tests/geometry/MeshChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

using tv::Vec3;
using tvtest::MeshIsSound;

namespace {

// The node is away from the origin so a mesh that forgets to offset by it fails the distance
// checks.
const Vec3 kNode(10.0f, 20.0f, 30.0f);
const Vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

int CountOf(const TeePipe& tee, const std::type_info& kind)
{
    // typeid compares exact dynamic types, so a renderer derived from `kind` is not counted.
    return static_cast<int>(std::count_if(tee.Renderers().begin(), tee.Renderers().end(),
                                           [&](const auto& r) { return typeid(*r) == kind; }));
}

// Largest distance of a mesh vertex from the line through the node along `axis`.
float LargestDistanceFromAxis(const tv::ElementMesh& m, const Vec3& axis)
{
    // Starting at 0 makes a mesh with no vertices report 0.
    float best = 0.0f;
    for (int i = 0; i < m.VertexCount(); ++i) {
        const Vec3 off = m.Vertex(i) - kNode;
        // Subtracting the projection onto `axis` leaves the perpendicular offset; this needs a
        // unit axis, which kX and kY are.
        best = std::max(best, tv::length(off - axis * tv::dot(off, axis)));
    }
    return best;
}

TEST(TeeTest, ThroughRunDecision)
{
    const struct {
        const char* name;
        std::vector<Vec3> directions;  // of the element ends, each pointing away from the node
        int collars, stubs;
    } cases[] = {
        {"T", {kX, -kX, kY}, 1, 1},
        {"cross", {kX, kY, -kX, -kY}, 2, 0},
        {"angle", {kX, kY}, 0, 2},
        {"threeWay", {kX, kY, kZ}, 0, 3},
        {"sameSide", {kX, kX * 2.0f, kY}, 1, 1},  // parallel counts as collinear too
        {"nearlyStraight", {kX, Vec3(-1.0f, 1e-3f, 0.0f), kY}, 0, 3},
    };
    // A new tee per case, because AddItem keeps adding to the same tee.
    for (const auto& c : cases) {
        TeePipe tee(1.0f, kNode, "T1");
        for (std::size_t k = 0; k < c.directions.size(); ++k)
            tee.AddItem(static_cast<int>(k), c.directions[k], 5.0f, false, 0.5f);
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tee.Build());
        // In "T", x and -x make the one collar and y is left as a stub; in "cross" both opposite
        // pairs make collars; in "nearlyStraight" the 1e-3 tilt is enough to break collinearity,
        // so all three become stubs.
        EXPECT_EQ(CountOf(tee, typeid(CollinearRenderer)), c.collars);
        EXPECT_EQ(CountOf(tee, typeid(SimpleRenderer)), c.stubs);
        // After a successful Build every item must be claimed by some renderer.
        for (const auto& item : tee.Items())
            EXPECT_EQ(item->state, TeeItem::kTaken);
        for (const auto& r : tee.Renderers())
            EXPECT_TRUE(MeshIsSound(r->Mesh()));
    }
}

TEST(TeeTest, EqualPipesInATGetACollarAroundTheRunAndAStub)
{
    const float r = 0.5f;
    TeePipe tee(4.0f, kNode, "T1");
    // Because item 3 is stored as -x, items 3 and 4 are opposite ends of a straight run through
    // the node.
    tee.AddItem(3, kX, 4.0f, true, r);   // ends here: stored pointing back along -x
    tee.AddItem(4, kX, 4.0f, false, r);
    tee.AddItem(7, kY, 4.0f, false, r);
    ASSERT_TRUE(tee.Build());
    // The collar comes first and the stub second, which the indexing below relies on.
    ASSERT_EQ(tee.Renderers().size(), 2u);
    const tv::ElementMesh& collar = tee.Renderers()[0]->Mesh();
    const tv::ElementMesh& stub = tee.Renderers()[1]->Mesh();
    EXPECT_EQ(collar.VertexCount(), 174);
    EXPECT_EQ(collar.IndexCount(), 560);
    EXPECT_EQ(stub.VertexCount(), 116);
    EXPECT_EQ(stub.IndexCount(), 336);
    // Both bodies reach 1.175 × 0.5 = 0.5875 from their axes.
    EXPECT_NEAR(LargestDistanceFromAxis(collar, kX), 1.175f * r, 1e-5f);
    EXPECT_NEAR(LargestDistanceFromAxis(stub, kY), 1.175f * r, 1e-5f);
    // The collar is centred on the node; the stub runs out along +y.
    EXPECT_NEAR(collar.Vertex(0).x - kNode.x, -collar.Vertex(173).x + kNode.x, 1e-4f);
    EXPECT_GT(stub.Vertex(115).y, kNode.y);
    // The collar's first vertex carries a red channel of 0.76.
    EXPECT_FLOAT_EQ(collar.Colour(0).r, 0.76f);
    // The element indices come back in the order the items were added, not sorted.
    EXPECT_EQ(tee.ElementIndices(), (std::vector<std::int32_t>{3, 4, 7}));
}

TEST(TeeTest, StubReach)
{
    const struct {
        float radius, length, maxRadius, reach;
    } cases[] = {
        {0.5f, 1.0f, 0.5f, 0.975f},          // short branch: 0.975 of its length
        {0.5f, 100.0f, 0.5f, 2.0f},          // equal radii: at most 4 x maxRadius
        {0.5f, 100.0f, 1.0f, 2.75f},         // smaller branch: at most 3.5 x radius + maxRadius
    };
    // Worked values: 0.975 × 1 = 0.975; 4 × 0.5 = 2.0; 3.5 × 0.5 + 1.0 = 2.75.
    for (const auto& c : cases)
        EXPECT_NEAR(SimpleRenderer::Reach(c.radius, c.length, c.maxRadius), c.reach, 1e-5f);

    TeePipe tee(1.0f, kNode, "T1");
    tee.AddItem(0, kX, 1.0f, false, 0.5f);
    tee.AddItem(1, kY, 1.0f, false, 0.5f);
    ASSERT_TRUE(tee.Build());
    // Vertex 87 of the first stub lies 0.975 out along x, the reach of a branch of length 1.
    EXPECT_NEAR(tee.Renderers()[0]->Mesh().Vertex(3 * 29).x - kNode.x, 0.975f, 1e-5f);
}

TEST(TeeTest, CollarLength)
{
    const struct {
        float radius, first, second, maxRadius, length;
    } cases[] = {
        {1.0f, 100.0f, 100.0f, 1.0f, 3.5f},    // long run, equal radii: 3.5 x maxRadius
        {1.0f, 100.0f, 100.0f, 2.0f, 4.0f},    // smaller run: 2 x radius + maxRadius
        {0.5f, 1.5f, 1.5f, 0.5f, 1.4775f},     // 0.985 x the mean length
        {1.0f, 2.0f, 2.0f, 1.0f, 3.5f},        // within 2 x maxRadius: 1.99 x the shorter, capped
        {1.0f, 0.5f, 3.0f, 1.0f, 0.995f},      // very uneven: 1.99 x the shorter
    };
    // Worked values: 2 × 1 + 2 = 4.0; 0.985 × 1.5 = 1.4775; 1.99 × 2 = 3.98 is capped to 3.5; 1.99
    // × 0.5 = 0.995.
    for (const auto& c : cases)
        EXPECT_NEAR(CollinearRenderer::CollarLength(c.radius, c.first, c.second, c.maxRadius), c.length, 1e-5f);
}

TEST(TeeTest, Validity)
{
    const struct {
        const char* name;
        float size;
        std::vector<std::pair<Vec3, float>> items;  // direction, radius
        bool valid;
    } cases[] = {
        {"two", 1.0f, {{kX, 1.0f}, {kY, 1.0f}}, true},
        {"zeroSize", 0.0f, {{kX, 1.0f}, {kY, 1.0f}}, false},
        {"hugeNoSize", 9e30f, {{kX, 1.0f}, {kY, 1.0f}}, true},
        {"one", 1.0f, {{kX, 1.0f}}, false},
        {"zeroRadius", 1.0f, {{kX, 1.0f}, {kY, 0.0f}, {kZ, 1e-8f}}, false},
        {"zeroDirection", 1.0f, {{kX, 1.0f}, {Vec3(1e-8f, 0, 0), 1.0f}}, false},
        {"none", 1.0f, {}, false},
    };
    for (const auto& c : cases) {
        TeePipe tee(c.size, kNode, "T1");
        int k = 0;
        for (const auto& [d, r] : c.items)
            tee.AddItem(k++, d, 2.0f, false, r);
        SCOPED_TRACE(c.name);
        // IsValid and Build must agree: zero size, fewer than two items, a radius of 0 or 1e-8, or
        // a direction of length 1e-8 all fail.
        EXPECT_EQ(tee.IsValid(), c.valid);
        EXPECT_EQ(tee.Build(), c.valid);
        if (!c.valid) {
            // A failed Build leaves no renderers behind.
            EXPECT_TRUE(tee.Renderers().empty());
        }
    }
}

TEST(TeeTest, ItemDirectionPointsIntoTheElement)
{
    TeePipe tee(1.0f, kNode, "LONGLABEL9");
    // The 1e-8 component is dropped to exactly 0, and because the element ends here the stored
    // direction is flipped; (0.6, 0, 0.8) is already unit length, so the exact comparison holds.
    tee.AddItem(0, Vec3(0.6f, 1e-8f, 0.8f), 2.0f, true, 1.0f);
    const Vec3 d = tee.Items()[0]->direction;
    EXPECT_EQ(d, Vec3(-0.6f, 0.0f, -0.8f));
    // The label is cut to its first eight characters.
    EXPECT_STREQ(tee.Label(), "LONGLABE");
}

TEST(TeeTest, CollinearTest)
{
    // Opposite or parallel vectors of any length count as collinear, while a 1e-5 sideways tilt is
    // already too much.
    EXPECT_TRUE(TeePipe::Collinear(kX, -kX * 5.0f));
    EXPECT_TRUE(TeePipe::Collinear(Vec3(0, 0, 2), Vec3(0, 0, 3)));
    EXPECT_FALSE(TeePipe::Collinear(kX, Vec3(1.0f, 1e-5f, 0.0f)));
    EXPECT_FALSE(TeePipe::Collinear(kX, kY));
}

} // namespace
