// Where the symbols stand: sizes, heights and orientation of the recipes.

#include "SupportTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using supporttest::bounds;
using supporttest::make;
using supporttest::ringCentre;
using tv::SVec3;

namespace {

// Tolerance for positions built from sizes of a few units.
constexpr float kTol = 1e-3f;
// The node sits off the origin in every coordinate, so wrong offsets cannot cancel out.
const SVec3 kNode{10.0f, -20.0f, 30.0f};

void expectNear(const SVec3& a, const SVec3& b, float tol = kTol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// For axis-aligned directions, the extent along the pipe is the plate thickness. The two remaining
// extents add up to twice the square side: size 2 gives side 5, that is 2.5 × size. The build
// argument of 2 acts as the limit in the rigid row.
TEST(SymbolGeometry, AnchorPlateIsSquareAcrossThePipeAndThinAlongIt)
{
    struct Case {
        SVec3 direction;
        bool rigid;
        float across;
        float along;
    } cases[] = {
        {{1, 0, 0}, false, 5.0f, 1.0f},
        {{0, 1, 0}, false, 5.0f, 1.0f},
        {{0, 0, 1}, false, 5.0f, 1.0f},
        {{0, 0, -1}, false, 5.0f, 1.0f},
        {{1, 0, 0}, true, 4.0f, 1.0f},   // limit 2 is below int(2.5 * 2)
    };
    for (const Case& c : cases) {
        auto a = make<AnchorSpt>(kNode, c.direction, 2.0f);
        a->SetRigidMark(c.rigid);
        a->BuildSymbol(2.0f);
        const SVec3 e = bounds(a->Mesh()).extent();
        // For an axis-aligned direction the dot product picks out that single extent component.
        const float along = std::fabs(dot(e, c.direction));
        EXPECT_NEAR(along, c.along, kTol);
        const float total = e.x + e.y + e.z;
        EXPECT_NEAR(total - along, 2.0f * c.across, kTol);
    }
}

// Size 6 puts the 13-point band rings at 0, 26 and 52, with centres at z 0, 6 and 23.4. The top
// plate peaks at 27.6 - 2 = 25.6. The rod foot bottoms at 9 - 2 = 7.
TEST(SymbolGeometry, RodHangerBandsAndTopPlateSitAThirdOfTheSizeLowerThanTheirRecipe)
{
    const float s = 6.0f;
    auto r = make<RodhSpt>(kNode, {1, 0, 0}, s);
    r->BuildSymbol(1000.0f);
    const tv::SymbolMesh& m = r->Mesh();
    EXPECT_NEAR(ringCentre(m, 0).z - kNode.z, 0.0f, kTol);          // first band on the pipe
    EXPECT_NEAR(ringCentre(m, 26).z - kNode.z, s, kTol);            // second band
    EXPECT_NEAR(ringCentre(m, 52).z - kNode.z, 3.9f * s, kTol);     // third band
    EXPECT_NEAR(bounds(m, 78, 103).hi.z - kNode.z, 4.6f * s - s / 3.0f, kTol);   // top plate
    EXPECT_NEAR(bounds(m, 104, 129).lo.z - kNode.z, 1.5f * s - s / 3.0f, kTol);  // rod foot
}

// With size 10 the hanger's mesh spans z 0..45, and the coil runs from 15.1 to about 44.31. The
// spring support mirrors it downward, and its whole coil lies below -15.
TEST(SymbolGeometry, SpringHangerRisesAndSpringSupportSinksFourAndAHalfSizes)
{
    auto h = make<HangerSpt>(kNode, {1, 0, 0}, 10.0f);
    h->BuildSymbol(1000.0f);
    EXPECT_NEAR(bounds(h->Mesh(), 0, 71).hi.z - kNode.z, 45.0f, kTol);
    EXPECT_NEAR(bounds(h->Mesh(), 0, 71).lo.z - kNode.z, 0.0f, kTol);
    // The drawn part of the coil runs from the lower plate up into the upper one.
    const auto coil = bounds(h->Coil(), 0, 71);
    EXPECT_NEAR(coil.lo.z - kNode.z, 15.1f, kTol);
    EXPECT_NEAR(coil.hi.z - kNode.z, 15.1f + 29.0f * 71.0f / 70.5f, kTol);

    auto s = make<SHangerSpt>(kNode, {1, 0, 0}, 10.0f);
    s->BuildSymbol(1000.0f);
    EXPECT_NEAR(bounds(s->Mesh(), 0, 71).lo.z - kNode.z, -45.0f, kTol);
    EXPECT_NEAR(bounds(s->Mesh(), 0, 71).hi.z - kNode.z, 0.0f, kTol);
    EXPECT_LT(bounds(s->Coil()).hi.z - kNode.z, -15.0f + kTol);
}

// With size 4, a horizontal or vertical pipe gives rod top 6 and body top 12.4. The 45° pipe
// raises these to 12 and 18. The support variant mirrors them below the node.
TEST(SymbolGeometry, ConstantHangerOnAnInclinedPipeHasADoubleRodAndAHigherBody)
{
    const float s = 4.0f;
    struct Case {
        SVec3 direction;
        float rodTop;
        float bodyTop;
    } cases[] = {
        {{1, 0, 0}, 1.5f * s, 3.1f * s},
        {{0.70710678f, 0, 0.70710678f}, 3.0f * s, 4.5f * s},
        {{0, 0, 1}, 1.5f * s, 3.1f * s},
    };
    for (const Case& c : cases) {
        auto h = make<ConstHangerSpt>(kNode, c.direction, s);
        h->BuildSymbol(1000.0f);
        EXPECT_NEAR(bounds(h->Mesh(), 0, 23).hi.z - kNode.z, c.rodTop, kTol);
        EXPECT_NEAR(bounds(h->Mesh(), 24, 47).hi.z - kNode.z, c.bodyTop, kTol);
        auto m = make<SConstHangerSpt>(kNode, c.direction, s);
        m->BuildSymbol(1000.0f);
        EXPECT_NEAR(bounds(m->Mesh(), 0, 23).lo.z - kNode.z, -c.rodTop, kTol);
        EXPECT_NEAR(bounds(m->Mesh(), 24, 47).lo.z - kNode.z, -c.bodyTop, kTol);
    }
}

// With size 2 the body is 3.6 by 7.2. Its long side follows the pipe: y for a y pipe and x for an
// x pipe.
TEST(SymbolGeometry, ConstantHangerBodyLiesAlongTheHorizontalPipe)
{
    const float s = 2.0f;
    struct Case {
        SVec3 direction;
        float longX;   // expected x extent of the body
        float longY;
    } cases[] = {
        {{0, 1, 0}, 1.8f, 3.6f},   // deep box: y in [-w, w]
        {{1, 0, 0}, 3.6f, 1.8f},   // x in [-w, w]
    };
    for (const Case& c : cases) {
        auto h = make<ConstHangerSpt>(kNode, c.direction, s);
        h->BuildSymbol(1000.0f);
        const SVec3 e = bounds(h->Mesh(), 24, 47).extent();
        EXPECT_NEAR(e.x, c.longX * s, kTol);
        EXPECT_NEAR(e.y, c.longY * s, kTol);
    }
}

// With size 5, a gap vector parallel to the pipe shifts the symbol up by 11 (2.2 × size); across
// the pipe there is no shift. The rod centre is the midpoint of the rings at 26 and 39. For the
// first row this gives node + (-4.5, 0, 11).
TEST(SymbolGeometry, GapAlongItsPipeStandsBesideItAndAGapAcrossStaysPut)
{
    const float s = 5.0f;
    struct Case {
        SVec3 pipe;
        SVec3 gap;
        SVec3 shift;
    } cases[] = {
        {{1, 0, 0}, {1, 0, 0}, {0, 0, 2.2f * s}},
        {{0, 1, 0}, {0, 1, 0}, {0, 0, 2.2f * s}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto g = make<GapSpt>(kNode, c.pipe, s);
        g->SetKindVector(c.gap.x, c.gap.y, c.gap.z);
        g->BuildSymbol(1000.0f);
        expectNear(g->ShiftVector(), c.shift);
        // The rod is centred 0.9 s back along the gap's vector, plus the shift.
        expectNear(ringCentre(g->Mesh(), 26) * 0.5f + ringCentre(g->Mesh(), 39) * 0.5f,
                   kNode - c.gap * (0.9f * s) + c.shift);
        // The band stays around the pipe... unless the whole symbol was moved.
        expectNear(ringCentre(g->Mesh(), 0), kNode + c.shift);
    }
}

// With size 3 the symbol is a flat 6 by 6.6 quad with an upward normal, lying 3.6 below the node.
TEST(SymbolGeometry, SlidingOnAHorizontalPipeIsOneQuadUnderIt)
{
    const float s = 3.0f;
    auto sl = make<SlidSpt>(kNode, {1, 0, 0}, s);
    sl->BuildSymbol(1000.0f);
    ASSERT_EQ(sl->Mesh().vertexCount(), 4);
    const auto b = bounds(sl->Mesh());
    EXPECT_NEAR(b.extent().x, 2.0f * s, kTol);
    EXPECT_NEAR(b.extent().y, 2.2f * s, kTol);
    EXPECT_NEAR(b.extent().z, 0.0f, kTol);
    EXPECT_NEAR(b.lo.z - kNode.z, -1.2f * s, kTol);
    expectNear(sl->Mesh().normal(0), {0, 0, 1});
}

// The downward direction is flipped to +z. With size 2 the ring at 0 is centred 1.75 below the
// node and the ring at 26 sits 1.5 above it.
TEST(SymbolGeometry, SlidingOnAVerticalPipeIsACollarAndTurnsItsDirectionUp)
{
    const float s = 2.0f;
    auto sl = make<SlidSpt>(kNode, {0, 0, -1}, s);
    sl->BuildSymbol(1000.0f);
    EXPECT_EQ(sl->Mesh().vertexCount(), 39);
    EXPECT_FLOAT_EQ(sl->Direction().z, 1.0f);
    expectNear(ringCentre(sl->Mesh(), 0), kNode + SVec3{0, 0, -0.875f * s});
    expectNear(ringCentre(sl->Mesh(), 26), kNode + SVec3{0, 0, 0.75f * s});
}

// With size 4 and a y pipe, the first part runs from the node down to -6. The second part tops at
// -6 and spans 8 in x. The third tops at -13.2.
TEST(SymbolGeometry, DamperHangsBelowThePipe)
{
    const float s = 4.0f;
    auto d = make<DamperSpt>(kNode, {0, 1, 0}, s);
    d->BuildSymbol(1000.0f);
    const tv::SymbolMesh& m = d->Mesh();
    EXPECT_NEAR(bounds(m, 0, 23).hi.z - kNode.z, 0.0f, kTol);
    EXPECT_NEAR(bounds(m, 0, 23).lo.z - kNode.z, -1.5f * s, kTol);
    EXPECT_NEAR(bounds(m, 24, 47).hi.z - kNode.z, -1.5f * s, kTol);
    EXPECT_NEAR(bounds(m, 48, 71).hi.z - kNode.z, -3.3f * s, kTol);
    EXPECT_NEAR(bounds(m, 24, 47).extent().x, 2.0f * s, kTol);
}

// With s = 2, the band size is 2.3, each ring sits 2.0125 from the node along d, and the radius is
// 2.53. The oblique and negative directions check that the band's frame turns fully with the pipe.
TEST(SymbolGeometry, ClampBandFollowsThePipeDirection)
{
    // The guide's band has its rings 7/8 of its size either side of the node.
    const float s = 2.0f, size = 1.15f * s, half = 7.0f / 8.0f * size, radius = 1.1f * size;
    const SVec3 directions[] = {{1, 0, 0},   {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {0.6f, 0.8f, 0},
                                {0.3f, -0.4f, 0.8660254f}, {-0.70710678f, 0, -0.70710678f}};
    for (const SVec3& d : directions) {
        auto g = make<GuidSpt>(kNode, d, s);
        g->BuildSymbol(1000.0f);
        const tv::SymbolMesh& m = g->Mesh();
        expectNear(ringCentre(m, 0), kNode - d * half);
        expectNear(ringCentre(m, 13), kNode + d * half);
        // The first 26 vertices are the two rings. Each must sit at the radius from the pipe axis,
        // with a unit normal perpendicular to d.
        for (int i = 0; i < 26; ++i) {
            const SVec3 rel = m.vertex(i) - kNode;
            const float axial = dot(rel, d);
            EXPECT_NEAR((rel - d * axial).length(), radius, kTol);
            EXPECT_NEAR(dot(m.normal(i), d), 0.0f, kTol);
            EXPECT_NEAR(m.normal(i).length(), 1.0f, kTol);
        }
    }
}

// With s = 2 the tip is at node + r*2 = node + (0, 1.2, 1.6). The 18-point base ring at 19 is
// centred at node + r*7 with radius 1. Vertex 38 is the opposite cone's tip. No result vector is
// set yet.
TEST(SymbolGeometry, RestraintConesPointAtTheNodeFromBothSides)
{
    const float s = 2.0f;
    const SVec3 r{0, 0.6f, 0.8f};
    auto rs = make<RstrSpt>(kNode, {1, 0, 0}, s);
    rs->SetRestraint(0, r);
    rs->BuildSymbol(1000.0f);
    const tv::SymbolMesh& m = rs->Mesh();
    const float e = s, g = 2.5f * s, h = 0.5f * s;
    expectNear(m.vertex(0), kNode + r * e);                           // tip
    expectNear(ringCentre(m, 19, 18), kNode + r * (e + g));           // base
    EXPECT_NEAR((m.vertex(19) - (kNode + r * (e + g))).length(), h, kTol);
    expectNear(m.vertex(38), kNode - r * e);                          // the other side
    EXPECT_FLOAT_EQ(rs->ResultVector().x, tv::kNoValue);

    // Along the pipe the cones start at 0.1 from the node.
    auto along = make<RstrSpt>(kNode, {0, 0, 1}, s);
    along->SetRestraint(RstrSpt::NegativeOnly, {0, 0, -1});
    along->BuildSymbol(1000.0f);
    expectNear(along->Mesh().vertex(0), kNode + SVec3{0, 0, -0.1f});
}

// With size 10 on a vertical pipe, the 24-point ring at 0 lies 2 below the node. The ring at 50
// has radius 12, which is 10 + 2.
TEST(SymbolGeometry, WeldBeadAndLocalWeightSphere)
{
    const float s = 10.0f;
    auto w = make<WeldSpt>(kNode, {0, 0, 1}, s);
    w->BuildSymbol(1000.0f);
    // Six rings: the outermost at s + w with w = 0.2 s.
    const tv::SymbolMesh& m = w->Mesh();
    EXPECT_NEAR(ringCentre(m, 0, 24).z - kNode.z, -2.0f, kTol);
    EXPECT_NEAR((m.vertex(50) - ringCentre(m, 50, 24)).length(), 12.0f, kTol);
    w->SetOwnColour(tv::Rgb{1, 0, 0});
    w->BuildSymbol(1000.0f);
    // After setting an own colour and rebuilding, that ring moves to 4 below the node.
    EXPECT_NEAR(ringCentre(w->Mesh(), 0, 24).z - kNode.z, -4.0f, kTol);

    auto f = make<ForceSpt>(kNode, {1, 0, 0}, 2.0f);
    f->BuildSymbol(1000.0f);
    // All 145 vertices of the local weight sphere lie at radius 3 (1.5 × size 2), running from the
    // top pole at 0 to the bottom pole at 144.
    for (int i = 0; i < 145; ++i)
        EXPECT_NEAR((f->Mesh().vertex(i) - kNode).length(), 3.0f, kTol);
    expectNear(f->Mesh().vertex(0), kNode + SVec3{0, 0, 3});
    expectNear(f->Mesh().vertex(144), kNode - SVec3{0, 0, 3});
}

// With size 2 and vector (0,0,-1), the rod centre is node - vector*4 = node + (0,0,4). The end
// point stays unset until SetValues is called. After that, the rebuild moves the rod by the values
// while the band stays at the node.
TEST(SymbolGeometry, SnubberValuesMoveTheDeviceAndSetItsEndPoint)
{
    auto sn = make<SnubberSpt>(kNode, {1, 0, 0}, 2.0f);
    sn->SetKindVector(0, 0, -1);
    sn->BuildSymbol(1000.0f);
    const SVec3 rodBefore = ringCentre(sn->Mesh(), 26);
    EXPECT_FLOAT_EQ(sn->EndPoint().x, tv::kNoValue);
    // The rod is centred 2 s back along the snubber's vector.
    expectNear(rodBefore * 0.5f + ringCentre(sn->Mesh(), 39) * 0.5f, kNode + SVec3{0, 0, 4.0f});

    sn->SetValues({1, 2, 3});
    sn->BuildSymbol(1000.0f);
    expectNear(ringCentre(sn->Mesh(), 26), rodBefore + SVec3{1, 2, 3});
    expectNear(ringCentre(sn->Mesh(), 0), kNode);   // the band stays
    expectNear(sn->EndPoint(), kNode + SVec3{1, 2, 3});
}

// A strut across the pipe is not shifted, and its rod ring starts one size out along y. A strut
// along the pipe is lifted by 4.4 (2.2 × size).
TEST(SymbolGeometry, RigidStrutAlongItsPipeIsStoodBesideIt)
{
    const float s = 2.0f;
    auto across = make<StrtSpt>(kNode, {1, 0, 0}, s);
    across->SetStrutVector({0, 1, 0});
    across->BuildSymbol(1000.0f);
    expectNear(across->ShiftVector(), {});
    expectNear(ringCentre(across->Mesh(), 26), kNode + SVec3{0, s, 0});   // starts at the pipe surface

    auto along = make<StrtSpt>(kNode, {1, 0, 0}, s);
    along->SetStrutVector({1, 0, 0});
    along->BuildSymbol(1000.0f);
    expectNear(along->ShiftVector(), {0, 0, 2.2f * s});
    // From p + a s, moved by n - d s: it starts right above the node.
    expectNear(ringCentre(along->Mesh(), 26), kNode + SVec3{0, 0, 2.2f * s});
}

// The vector (0,0,5) has length 5, yet the tip lands 6 = 3 × size above the node, and the ring at
// 1 is centred 3 above. Only the vector's direction is used.
TEST(SymbolGeometry, MassArrowTipLiesThreeSizesAlongItsVector)
{
    auto m = make<MassSpt>(kNode, {1, 0, 0}, 2.0f);
    m->SetKindVector(0, 0, 5);
    m->BuildSymbol(1000.0f);
    expectNear(m->Mesh().vertex(0), kNode + SVec3{0, 0, 6});
    expectNear(ringCentre(m->Mesh(), 1), kNode + SVec3{0, 0, 3});
}

} // namespace
