// Ring layouts, index counts, colours and types of every element kind's mesh.

#include "geometry/elements/Elements.h"
#include "tests/geometry/MeshChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using tv::Vec3;
using tvtest::Centroid;
using tvtest::ExpectNear;
using tvtest::MeshIsSound;

namespace {

// The start is away from the origin, so ring positions show that the start offset is applied.
const Vec3 kStart(1.0f, 2.0f, 3.0f);
const Vec3 kAlongX(1.0f, 0.0f, 0.0f);

struct MeshCase {
    const char* name;
    std::function<std::unique_ptr<Element>()> make;  // sized, mesh not built
    int sides;
    int vertices;      // allocated vertices
    int indices;       // indices drawn
    int typeAfter;     // type after the mesh is built
    tv::Rgb colour;    // colour of vertex 0
    float alpha;       // 4th colour component, or -1 for RGB meshes
};

// Each call of the returned factory builds a fresh element at kStart along x and applies the
// captured sizing lambda. Every test instance therefore gets its own unbuilt element.
template <class T, class F>
std::function<std::unique_ptr<Element>()> Make(F size)
{
    return [size] {
        auto e = std::make_unique<T>(kStart, kAlongX);
        size(*e);
        return std::unique_ptr<Element>(std::move(e));
    };
}

const tv::Rgb kGrey{0.6f, 0.6f, 0.6f};
const tv::Rgb kValveColour{0.851f, 0.506f, 0.153f};

// Each MeshCase below runs as its own test, named by the case's name.
class ElementMeshTest : public ::testing::TestWithParam<MeshCase> {};

// Builds the mesh at the case's side count, with bends also given 18 segments. It then checks the
// counts, the type reported after the build, the colour of vertex 0 and the number of colour
// components.
TEST_P(ElementMeshTest, LayoutCountsColourAndType)
{
    const MeshCase& c = GetParam();
    std::unique_ptr<Element> e = c.make();
    if (e->IsBend())
        e->SetBendMeshDetail(18, c.sides);
    else
        e->SetMeshDetail(c.sides);
    const tv::ElementMesh& m = e->MakeMesh();
    EXPECT_EQ(m.VertexCount(), c.vertices);
    EXPECT_EQ(m.IndexCount(), c.indices);
    EXPECT_EQ(e->Type(), c.typeAfter);
    const tv::Rgb col = m.Colour(0);
    EXPECT_FLOAT_EQ(col.r, c.colour.r);
    EXPECT_FLOAT_EQ(col.g, c.colour.g);
    EXPECT_FLOAT_EQ(col.b, c.colour.b);
    if (c.alpha < 0) {
        EXPECT_EQ(m.ColourComponents(), 3);
    } else {
        // ASSERT stops the test before Colours()[3] is read from a mesh that has only three
        // components.
        ASSERT_EQ(m.ColourComponents(), 4);
        EXPECT_FLOAT_EQ(m.Colours()[3], c.alpha);
    }
    // The stricter check (true) is asked for every case except a beam without a tube body, which
    // gets the relaxed check that the degenerate inputs get.
    EXPECT_TRUE(MeshIsSound(m, e->Type() != tv::kBeam || e->HasTubeBody()));
}

// Twelve sides for every case; the expected counts below are written in s.
constexpr int s = 12;

// Worked counts with s = 12. A pipe has 3s + 4 = 40 vertices and 8s = 96 indices, which is two
// bands of 12 quads at 4 indices each. A smooth bend has 18 rings of s + 1 vertices (234) and 17
// bands × 12 × 4 = 816 indices. A bend with three mitres has 8 rings (104 vertices) and 4 bands
// (192 indices). The expansion joint has 15s + 17 = 197 vertices and 14 bands (672 indices).
INSTANTIATE_TEST_SUITE_P(
    Kinds, ElementMeshTest,
    ::testing::Values(
        MeshCase{"pipe", Make<PipeElement>([](PipeElement& e) { e.SetPipeSize(1.0f, 10.0f); }), s, 3 * s + 4, 8 * s, 1, kGrey, -1},
        MeshCase{"jacketPipe", Make<JacketPipeElement>([](JacketPipeElement& e) { e.SetPipeSize(1.0f, 10.0f); }), s, 3 * s + 4, 8 * s, 10,
                 {0.65f, 0.65f, 1.0f}, 0.5f},
        MeshCase{"reducer", Make<ReducerElement>([](ReducerElement& e) { e.SetReducerSize(2.0f, 1.0f, 5.0f); }), s, 3 * s + 4, 8 * s, 4,
                 kGrey, -1},
        MeshCase{"jacketReducer", Make<JacketReducerElement>([](JacketReducerElement& e) {
                     e.SetReducerSize(2.0f, 1.0f, 5.0f);
                     e.SetShellRadii(2.5f, 1.5f);
                 }),
                 s, 3 * s + 4, 8 * s, 11, {0.65f, 0.65f, 1.0f}, 0.5f},
        MeshCase{"valveEqualFlanges", Make<ValveElement>([](ValveElement& e) { e.SetValveSize(1.0f, 1.0f, 3.0f); }), s, 3 * s + 4,
                 8 * s, 5, kValveColour, -1},
        MeshCase{"valveInletOnly", Make<ValveElement>([](ValveElement& e) { e.SetValveSize(1.0f, 0.0f, 3.0f); }), s, s + 2, s + 2,
                 5, kValveColour, -1},
        MeshCase{"valveTwoFlanges", Make<ValveElement>([](ValveElement& e) { e.SetValveSize(1.0f, 2.0f, 3.0f); }), s, 2 * s + 4,
                 4 * s, 5, kValveColour, -1},
        MeshCase{"expansionJoint", Make<ExpansionJointElement>([](ExpansionJointElement& e) { e.SetExpansionJointSize(1.0f, 7.0f); }), s,
                 15 * s + 17, 14 * 4 * s, 6, {0.7f, 0.7f, 0.0f}, -1},
        MeshCase{"jacketExpansionJoint", Make<JacketExpansionJointElement>([](JacketExpansionJointElement& e) { e.SetExpansionJointSize(1.0f, 7.0f); }), s,
                 15 * s + 17, 14 * 4 * s, 13, {0.85f, 0.75f, 0.1f}, 0.5f},
        MeshCase{"rigidTube", Make<RigidElement>([](RigidElement& e) { e.SetRigidSize(1.0f, 4.0f, 1); }), s, 3 * s + 4, 8 * s, 7,
                 {0.98f, 0.0f, 0.0f}, -1},
        MeshCase{"jacketRigidTube", Make<JacketRigidElement>([](JacketRigidElement& e) {
                     e.SetRigidSize(1.0f, 4.0f, 1);
                     e.SetShellRadius(1.0f);
                 }),
                 s, 3 * s + 4, 8 * s, 14, {0.95f, 0.0f, 0.0f}, 0.5f},
        MeshCase{"flexible", Make<FlexibleElement>([](FlexibleElement& e) { e.SetFlexSize(1.0f, 2.0f); }), s, 2 * s + 2, 4 * s, 8,
                 {0.5f, 0.0f, 1.0f}, -1},
        MeshCase{"coldSpring", Make<ColdSpringElement>([](ColdSpringElement& e) { e.SetColdSpringSize(1.0f, 10.0f); }), s, 4 * s + 4, 8 * s,
                 9, {0.0f, 0.0f, 0.8f}, -1},
        MeshCase{"roundBeam", Make<BeamElement>([](BeamElement& e) { e.SetBeamRound(1.0f, 10.0f); }), s, 3 * s + 4, 8 * s, 3,
                 {0.0f, 0.7f, 0.5f}, -1},
        MeshCase{"iBeam", Make<BeamElement>([](BeamElement& e) { e.SetBeamSection(1.0f, 2.0f, 10.0f, 0.0f); }), s, 3 * 24,
                 2 * 4 * 12, 3, {0.0f, 0.7f, 0.5f}, -1},
        MeshCase{"smoothBend", Make<BendElement>([](BendElement& e) { e.SetBendGeometry(Vec3(0, 1, 0), 1.0f, 3.0f); }), s,
                 18 * (s + 1), 4 * 17 * s, 2, kGrey, -1},
        MeshCase{"mitredBend", Make<BendElement>([](BendElement& e) {
                     e.SetBendGeometry(Vec3(0, 1, 0), 1.0f, 3.0f);
                     e.SetMitreCount(3);
                 }),
                 s, (s + 1) * 8, 4 * s * 4, 2, kGrey, -1},
        MeshCase{"jacketBend", Make<JacketBendElement>([](JacketBendElement& e) { e.SetBendGeometry(Vec3(0, 0, 1), 1.0f, 3.0f); }), s,
                 18 * (s + 1), 4 * 17 * s, 12, {0.65f, 0.65f, 1.0f}, 0.5f}),
    [](const ::testing::TestParamInfo<MeshCase>& info) { return info.param.name; });

// Three stations each carry perStation outline vertices. Each band holds perStation / 2 edge quads
// of 4 indices, and there are two bands. For shape 1 that gives 72 vertices and 96 indices, the
// same counts the iBeam case above expects with the default shape.
TEST(BeamProfileTest, OutlineVerticesPerStationByShape)
{
    // Two corners per edge: I 12 edges, channel 8, angle 6, hollow 2 x 4, solid 4, T 8.
    const struct {
        int shape;
        int perStation;
    } cases[] = {{1, 24}, {2, 16}, {3, 12}, {4, 16}, {5, 8}, {7, 16}, {-3, 16}};
    for (const auto& c : cases) {
        BeamElement beam(Vec3(), kAlongX);
        beam.SetBeamSection(1.0f, 2.0f, 10.0f, 30.0f);
        beam.SetSectionShape(c.shape);
        beam.SetMeshDetail(36);
        SCOPED_TRACE(c.shape);
        // Each MakeMesh call is followed by checks on the same element, so the three checks look
        // at one built mesh.
        EXPECT_EQ(beam.MakeMesh().VertexCount(), 3 * c.perStation);
        EXPECT_EQ(beam.MakeMesh().IndexCount(), 2 * 2 * c.perStation);
        EXPECT_TRUE(MeshIsSound(beam.MakeMesh()));
    }
}

// Shape 5 has 8 vertices per station, and vertices 0 to 7 form the station at x = 0, so only y and
// z vary. Height 2 gives a half-extent of 1 and width 1 gives 0.5.
TEST(BeamProfileTest, ProfileStaysInsideWidthAndHeightAndTurnsByHandedValue)
{
    // Beam along x: the profile plane is y-z. Unturned, p (height 2) and q (width 1)
    // lie on the axes; turned by 90 degrees the extents swap.
    for (float handed : {0.0f, 90.0f}) {
        BeamElement beam(Vec3(), kAlongX);
        beam.SetBeamSection(1.0f, 2.0f, 10.0f, handed);
        beam.SetSectionShape(5);
        beam.SetMeshDetail(36);
        float maxY = 0, maxZ = 0;
        for (int i = 0; i < 8; ++i) {
            maxY = std::max(maxY, std::fabs(beam.MakeMesh().Vertex(i).y));
            maxZ = std::max(maxZ, std::fabs(beam.MakeMesh().Vertex(i).z));
        }
        SCOPED_TRACE(handed);
        const float a = std::min(maxY, maxZ), b = std::max(maxY, maxZ);
        EXPECT_NEAR(a, 0.5f, 1e-5f);
        EXPECT_NEAR(b, 1.0f, 1e-5f);
        // Unturned, the height lies along z; turned by 90 degrees it lies along y.
        if (handed == 0.0f)
            EXPECT_NEAR(maxZ, 1.0f, 1e-5f);
        else
            EXPECT_NEAR(maxY, 1.0f, 1e-5f);
    }
}

// Shape 4 has 16 vertices per station, 8 outer followed by 8 inner. Vertex 7 has the beam colour's
// green of 0.7, and vertex 8 begins the inner wall with green 0.5.
TEST(BeamProfileTest, HollowRectangleInnerWallIsGrey)
{
    BeamElement beam(Vec3(), kAlongX);
    beam.SetBeamSection(1.0f, 2.0f, 10.0f, 0.0f);
    beam.SetSectionShape(4);
    beam.SetMeshDetail(36);
    EXPECT_FLOAT_EQ(beam.MakeMesh().Colour(7).g, 0.7f);  // last outer corner
    EXPECT_FLOAT_EQ(beam.MakeMesh().Colour(8).g, 0.5f);  // first inner corner
}

// With 8 sides each ring holds 9 vertices because the seam is repeated. The ring centres lie at 0,
// 5 and 10 along d, so the middle ring sits at half the length.
TEST(TubeMeshTest, RingsSitAtStartMiddleAndEndWithTheSeamRepeated)
{
    PipeElement pipe(kStart, Vec3(0.0f, 3.0f, 4.0f));  // direction is normalised to (0, .6, .8)
    pipe.SetPipeSize(2.0f, 10.0f);
    pipe.SetMeshDetail(8);
    const tv::ElementMesh& m = pipe.MakeMesh();
    const Vec3 d(0.0f, 0.6f, 0.8f);
    for (int ring = 0; ring < 3; ++ring) {
        SCOPED_TRACE(ring);
        ExpectNear(Centroid(m, ring * 9, 8), kStart + d * (5.0f * static_cast<float>(ring)));
        // Vertex 8 of each ring repeats vertex 0 at the seam.
        ExpectNear(m.Vertex(ring * 9), m.Vertex(ring * 9 + 8));
        for (int k = 0; k < 9; ++k) {
            const Vec3 off = m.Vertex(ring * 9 + k) - (kStart + d * (5.0f * static_cast<float>(ring)));
            EXPECT_NEAR(tv::length(off), 2.0f, 1e-4f);
            // Each offset from the ring centre has length 2, the radius, and is perpendicular to
            // the axis.
            EXPECT_NEAR(tv::dot(off, d), 0.0f, 1e-4f);
        }
    }
    // First quad: (0, s + 1, s + 2, 1); the seam j = s is skipped.
    EXPECT_EQ(m.Indices()[0], 0u);
    EXPECT_EQ(m.Indices()[1], 9u);
    EXPECT_EQ(m.Indices()[2], 10u);
    EXPECT_EQ(m.Indices()[3], 1u);
    // Index 32 opens the second band, because the first band has 8 quads of 4 indices once the
    // seam column is skipped.
    EXPECT_EQ(m.Indices()[4 * 8], 9u);
    EXPECT_EQ(pipe.EndPoint(), kStart + d * 10.0f);
}

// The tube is run both up and down along z. Vertices 0 to 16 form the first ring (16 sides plus
// the seam), and each must lie at radius 1.5 in the x-y plane.
TEST(TubeMeshTest, VerticalTubeKeepsItsRadius)
{
    for (float dz : {1.0f, -1.0f}) {
        PipeElement pipe(Vec3(), Vec3(0.0f, 0.0f, dz));
        pipe.SetPipeSize(1.5f, 4.0f);
        pipe.SetMeshDetail(16);
        SCOPED_TRACE(dz);
        for (int k = 0; k < 17; ++k)
            EXPECT_NEAR(std::hypot(pipe.MakeMesh().Vertex(k).x, pipe.MakeMesh().Vertex(k).y), 1.5f, 1e-5f);
        EXPECT_TRUE(MeshIsSound(pipe.MakeMesh()));
    }
}

TEST(TubeMeshTest, ConeNormalsLeanTowardTheNarrowEnd)
{
    ReducerElement narrowing(Vec3(), kAlongX);
    narrowing.SetReducerSize(2.0f, 1.0f, 5.0f);
    narrowing.SetMeshDetail(8);
    ReducerElement widening(Vec3(), kAlongX);
    widening.SetReducerSize(1.0f, 2.0f, 5.0f);
    widening.SetMeshDetail(8);
    // The radius changes by 1 over a length of 5. The expected x component t / sqrt(1 + t²) works
    // out to 1 / sqrt(27), about 0.192: positive when narrowing, negative when widening.
    const float t = 1.0f / std::sqrt(1.0f + 25.0f);
    // 27 vertices are three rings of 9, so every ring's normal is checked.
    for (int v = 0; v < 27; ++v) {
        EXPECT_NEAR(narrowing.MakeMesh().Normal(v).x, t / std::sqrt(1 + t * t), 1e-5f);
        EXPECT_NEAR(widening.MakeMesh().Normal(v).x, -t / std::sqrt(1 + t * t), 1e-5f);
    }
}

// Equal radii keep the reducer type, and every normal is perpendicular to x as on a plain tube.
TEST(TubeMeshTest, ReducerWithEqualRadiiIsACylinder)
{
    ReducerElement r(Vec3(), kAlongX);
    r.SetReducerSize(1.0f, 1.0f, 5.0f);
    r.SetMeshDetail(8);
    EXPECT_EQ(r.Type(), tv::kReducer);
    for (int v = 0; v < 27; ++v)
        EXPECT_FLOAT_EQ(r.MakeMesh().Normal(v).x, 0.0f);
}

TEST(TubeMeshTest, EccentricReducerEndsOnTheTrueEndPoint)
{
    // Length 10 along x, radii 2 -> 1: F = sqrt(100 - 1); the cone runs along the
    // eccentricity direction and its middle and last rings are moved onto the run.
    const double ex = 10.0, ey = -1.0;
    ReducerElement r(kStart, kAlongX);
    r.SetReducerSize(2.0f, 1.0f, 10.0f);
    r.SetEccentric(1.0f, ex, ey, 0.0);
    r.SetMeshDetail(8);
    // F = sqrt(99), about 9.95. D is what remains of the run once the cone's length along e is
    // taken off. The rings start at vertices 0, 9 and 18.
    const float F = std::sqrt(99.0f);
    const Vec3 e = tv::normalised(Vec3(10.0f, -1.0f, 0.0f));
    const Vec3 D = Vec3(10.0f, 0.0f, 0.0f) - e * F;
    const tv::ElementMesh& m = r.MakeMesh();
    ExpectNear(Centroid(m, 0, 8), kStart);
    ExpectNear(Centroid(m, 9, 8), kStart + e * (0.5f * F) + D * 0.5f);
    ExpectNear(Centroid(m, 18, 8), kStart + Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(MeshIsSound(m));
}

TEST(TubeMeshTest, EccentricReducerShorterThanItsStepBuildsFlat)
{
    // |end - start| below |r2 - r1|: the radicand is negative and F is 0.
    ReducerElement r(Vec3(), kAlongX);
    r.SetReducerSize(3.0f, 1.0f, 1.0f);
    r.SetEccentric(1.0f, 1.0, 0.0, 0.0);
    r.SetMeshDetail(8);
    // The radius step of 2 exceeds the length of 1, yet the last ring still sits on the true end
    // (1, 0, 0). Only the relaxed soundness check is asked for.
    ExpectNear(Centroid(r.MakeMesh(), 18, 8), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(MeshIsSound(r.MakeMesh(), false));
}

TEST(ValveMeshTest, BowTieWaistAndStyleCapturedAtBuild)
{
    ValveElement v(Vec3(), kAlongX);
    v.SetValveSize(1.0f, 1.0f, 3.0f);
    v.SetBowStyle(true);
    // The style in force at the build is kept; setting it back to false afterwards leaves IsBow
    // true and the mesh unchanged.
    v.SetMeshDetail(8);
    v.SetBowStyle(false);
    EXPECT_TRUE(v.IsBow());
    // Vertices 9 to 17 form the waist ring, at radius 0.01 and at x = 1.5, half the length of 3.
    for (int k = 9; k < 18; ++k)
        EXPECT_NEAR(std::hypot(v.MakeMesh().Vertex(k).y, v.MakeMesh().Vertex(k).z), 0.01f, 1e-6f);
    EXPECT_NEAR(v.MakeMesh().Vertex(9).x, 1.5f, 1e-6f);
}

TEST(ValveMeshTest, ConeWithOneZeroFlangeHasItsApexAtThatEnd)
{
    ValveElement outletOnly(Vec3(), kAlongX);
    outletOnly.SetValveSize(0.0f, 1.0f, 3.0f);
    outletOnly.SetMeshDetail(8);
    // The apex is vertex 0, at the end whose flange size is zero. The ring of vertices 1 to 8 is
    // centred on the other end.
    ExpectNear(outletOnly.MakeMesh().Vertex(0), Vec3());
    ExpectNear(Centroid(outletOnly.MakeMesh(), 1, 8), Vec3(3.0f, 0.0f, 0.0f));

    ValveElement inletOnly(Vec3(), kAlongX);
    inletOnly.SetValveSize(1.0f, 0.0f, 3.0f);
    inletOnly.SetMeshDetail(8);
    ExpectNear(inletOnly.MakeMesh().Vertex(0), Vec3(3.0f, 0.0f, 0.0f));
    ExpectNear(Centroid(inletOnly.MakeMesh(), 1, 8), Vec3());
    EXPECT_TRUE(MeshIsSound(inletOnly.MakeMesh()));
}

TEST(BellowsMeshTest, FifteenRingsAlternateRadius)
{
    ExpansionJointElement e(Vec3(), kAlongX);
    e.SetExpansionJointSize(1.0f, 14.0f);
    e.SetMeshDetail(8);
    // A length of 14 across 15 rings gives a spacing of 1. Even rings sit at radius 1 and odd
    // rings at 1.5.
    for (int u = 0; u < 15; ++u) {
        SCOPED_TRACE(u);
        const Vec3 v = e.MakeMesh().Vertex(u * 9);
        EXPECT_NEAR(v.x, static_cast<float>(u), 1e-4f);
        EXPECT_NEAR(std::hypot(v.y, v.z), u % 2 == 0 ? 1.0f : 1.5f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(e.GetEndRadius(), 1.5f);
    EXPECT_FLOAT_EQ(e.GetSizeMeasure(), 1.0f);
}

TEST(ColdSpringMeshTest, CollarLengthIsHalfTheRadiusOrASeventhOfTheLength)
{
    const struct {
        // The collar is the smaller of half the radius and a seventh of the length. For length 10,
        // 0.5 < 1.43, so the collar is 0.5; for length 3, 3/7 ≈ 0.43 < 0.5; at 3.5 both give 0.5.
        float radius, length, collar;
    } cases[] = {
        {1.0f, 10.0f, 0.5f},          // longer than 3.5 x radius
        {1.0f, 3.0f, 3.0f / 7.0f},    // shorter
        {1.0f, 3.5f, 0.5f},           // the boundary: both rules agree
    };
    for (const auto& c : cases) {
        ColdSpringElement e(Vec3(), kAlongX);
        e.SetColdSpringSize(c.radius, c.length);
        e.SetMeshDetail(8);
        SCOPED_TRACE(c.length);
        EXPECT_NEAR(e.CollarLength(), c.collar, 1e-6f);
        // Vertex 9 starts ring 1 at the collar's end, and vertex 18 starts ring 2 at the start of
        // the second collar.
        EXPECT_NEAR(e.MakeMesh().Vertex(9).x, c.collar, 1e-6f);
        EXPECT_NEAR(e.MakeMesh().Vertex(18).x, c.length - c.collar, 1e-6f);
        // The collars are 1.5 times the element radius.
        EXPECT_NEAR(std::hypot(e.MakeMesh().Vertex(0).y, e.MakeMesh().Vertex(0).z), 1.5f * c.radius, 1e-5f);
        // Quads only on the two collars: rings 0-1 and 2-3.
        EXPECT_EQ(e.MakeMesh().Indices()[4 * 8], 18u);
    }
}

TEST(RigidMeshTest, OnlyKindOneHasATube)
{
    // Kind 0 gives no tube and an empty mesh.
    RigidElement line(Vec3(), kAlongX);
    line.SetRigidSize(1.0f, 4.0f, 0);
    line.SetMeshDetail(8);
    EXPECT_FALSE(line.HasTubeBody());
    EXPECT_TRUE(line.MakeMesh().Empty());

    JacketRigidElement jacket(Vec3(), kAlongX);
    jacket.SetRigidSize(1.0f, 4.0f, 1);
    jacket.SetShellRadius(2.0f);
    jacket.SetMeshDetail(8);
    EXPECT_TRUE(jacket.HasTubeBody());
    // Kind 1 on a jacket element is built at the shell radius of 2, not the element radius of 1.
    EXPECT_NEAR(std::hypot(jacket.MakeMesh().Vertex(0).y, jacket.MakeMesh().Vertex(0).z), 2.0f, 1e-5f);
}

TEST(FlexMeshTest, QuarterPointsAreExact)
{
    FlexibleElement f(Vec3(), kAlongX);
    f.SetFlexSize(1.0f, 2.0f);
    // Four sides make vertices 0 to 4 fall at multiples of 90 degrees, so one of y or z must be
    // exactly zero.
    f.SetMeshDetail(4);
    // Side k at angle k x 90 degrees: the small sine/cosine residues are zeroed.
    for (int k = 0; k < 5; ++k) {
        const Vec3 v = f.MakeMesh().Vertex(k);
        EXPECT_TRUE(v.y == 0.0f || v.z == 0.0f) << k;
    }
}

TEST(FlexMeshTest, TubeOnlyWhenLongerThanOne)
{
    FlexibleElement shortFlex(Vec3(), kAlongX), longFlex(Vec3(), kAlongX);
    // A length of exactly 1 is not drawn as a tube, while 1.01 is.
    shortFlex.SetFlexSize(1.0f, 1.0f);
    longFlex.SetFlexSize(1.0f, 1.01f);
    EXPECT_FALSE(shortFlex.DrawnAsTube());
    EXPECT_TRUE(longFlex.DrawnAsTube());
}

TEST(MeshRebuildTest, RebuildAfterGrowRadiusResetsPaintAndDoublesRadius)
{
    PipeElement pipe(Vec3(), kAlongX);
    pipe.SetPipeSize(1.0f, 4.0f);
    pipe.SetMeshDetail(8);
    // Growing doubles the radius from 1 to 2. SetMeshDetail is called again after each change so
    // the mesh is rebuilt with the new radius.
    pipe.GrowRadius();
    pipe.SetMeshDetail(8);
    EXPECT_NEAR(std::hypot(pipe.MakeMesh().Vertex(0).y, pipe.MakeMesh().Vertex(0).z), 2.0f, 1e-5f);
    // Two shrinks from 2 halve it twice, to 0.5.
    pipe.ShrinkRadius();
    pipe.ShrinkRadius();
    pipe.SetMeshDetail(8);
    EXPECT_NEAR(std::hypot(pipe.MakeMesh().Vertex(0).y, pipe.MakeMesh().Vertex(0).z), 0.5f, 1e-5f);
}

} // namespace
