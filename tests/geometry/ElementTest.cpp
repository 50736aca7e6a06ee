// Geometry and state of the element kinds: bends, valves, sizes, tee codes, caps.

#include "geometry/elements/ElementSettings.h"
#include "geometry/elements/Elements.h"
#include "tests/geometry/MeshChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tv::Vec3;
using tvtest::Centroid;
using tvtest::ExpectNear;
using tvtest::MeshIsSound;

namespace {

constexpr float kPi = 3.14159265f;

// The bend starts at (1,1,1) along x and turns towards y with bend radius 1.5. For 90 degrees the
// tangent length is 1.5 × tan(45°) = 1.5, so the intersection point is (2.5,1,1) and the end is
// 1.5 further along y, at (2.5,2.5,1). The axial length is the arc 1.5 × π/2, and the size measure
// 0.5 is twice the radius 0.25.
TEST(BendGeometryTest, NinetyDegreeBend)
{
    BendElement bend(Vec3(1.0f, 1.0f, 1.0f), Vec3(1.0f, 0.0f, 0.0f));
    bend.SetBendGeometry(Vec3(0.0f, 1.0f, 0.0f), 0.25f, 1.5f);
    bend.SetBendMeshDetail(15, 4);
    EXPECT_NEAR(bend.GetLength(), 1.5f, 1e-5f);
    ExpectNear(*bend.GetIntersectionPoint(), Vec3(2.5f, 1.0f, 1.0f));
    EXPECT_NEAR(bend.GetAxialLength(), 1.5f * kPi / 2.0f, 1e-5f);
    ExpectNear(bend.EndPoint(), Vec3(2.5f, 2.5f, 1.0f));
    EXPECT_FLOAT_EQ(bend.GetEndRadius(), 1.5f);
    EXPECT_FLOAT_EQ(bend.GetSizeMeasure(), 0.5f);
    EXPECT_EQ(bend.SegmentCount(), 15);

    // The ring centres (midpoint of opposite vertices 0 and 2) run on the arc of
    // radius 1.5 around the bend centre, from the start to the end point.
    const Vec3 centre(1.0f, 2.5f, 1.0f);
    // Each of the 15 rings has 4 vertices, so ring t starts at vertex 4t. The bend centre
    // (1,2.5,1) is the start moved by the bend radius along the bend direction.
    for (int t = 0; t < 15; ++t) {
        const Vec3 c = (bend.MakeMesh().Vertex(4 * t) + bend.MakeMesh().Vertex(4 * t + 2)) * 0.5f;
        EXPECT_NEAR(tv::length(c - centre), 1.5f, 1e-5f) << t;
    }
    // The first ring (vertices 0..3) is centred on the start, and the last ring (ring 14, from
    // vertex 56) is centred on the end point.
    ExpectNear(Centroid(bend.MakeMesh(), 0, 4), bend.Start());
    ExpectNear(Centroid(bend.MakeMesh(), 14 * 4, 4), bend.EndPoint());
    EXPECT_TRUE(MeshIsSound(bend.MakeMesh()));
}

// No mesh detail is set here, so the length comes from the setter alone: 2 × tan(45°) = 2.
TEST(BendGeometryTest, GeometryIsKnownRightAfterTheSetter)
{
    // The tee assembly asks for the tangent length before any mesh exists.
    BendElement bend(Vec3(), Vec3(1.0f, 0.0f, 0.0f));
    bend.SetBendGeometry(Vec3(0.0f, 1.0f, 0.0f), 0.25f, 2.0f);
    EXPECT_NEAR(bend.GetLength(), 2.0f, 1e-5f);
}

TEST(BendGeometryTest, AngleAndTangentByBendAngle)
{
    const struct {
        float degrees;
        float tangent;  // for bend radius 1
    } cases[] = {{0.0f, 0.0f}, {45.0f, 0.41421356f}, {60.0f, 0.57735027f}, {90.0f, 1.0f}, {120.0f, 1.7320508f}};
    for (const auto& c : cases) {
        const float a = c.degrees * kPi / 180.0f;
        BendElement bend(Vec3(), Vec3(1.0f, 0.0f, 0.0f));
        // The end direction is the start direction x turned by the angle a within the xy-plane.
        bend.SetBendGeometry(Vec3(std::cos(a), std::sin(a), 0.0f), 0.1f, 1.0f);
        bend.SetBendMeshDetail(18, 8);
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(bend.GetLength(), c.tangent, 1e-5f);
        EXPECT_NEAR(bend.GetAxialLength(), a, 1e-5f);
        EXPECT_TRUE(MeshIsSound(bend.MakeMesh()));
    }
}

TEST(BendGeometryTest, MitredBendRingsAndJointPlanes)
{
    // 90 degrees, m = 1: one joint at the intersection point, two coincident rings
    // there, each cut by the plane bisecting the two pieces.
    BendElement bend(Vec3(), Vec3(1.0f, 0.0f, 0.0f));
    bend.SetBendGeometry(Vec3(0.0f, 1.0f, 0.0f), 0.5f, 2.0f);
    bend.SetMitreCount(1);
    bend.SetBendMeshDetail(18, 8);
    EXPECT_TRUE(bend.IsMitred());
    // With m joints there are m + 1 straight pieces with two rings each, so 2m + 2 = 4 rings here.
    EXPECT_EQ(bend.RingCount(), 4);
    const tv::ElementMesh& m = bend.MakeMesh();
    // Four indices per quad, 8 quads around each piece, and 2 pieces.
    EXPECT_EQ(m.IndexCount(), 4 * 8 * 2);
    // The joint is the intersection point: the start plus the tangent length 2 × tan(45°) = 2
    // along x.
    const Vec3 joint(2.0f, 0.0f, 0.0f);
    const Vec3 cut = tv::normalised(Vec3(1.0f, 1.0f, 0.0f));
    for (int i = 0; i < 8; ++i) {
        // Rings 1 and 2 are the two coincident rings at the joint: vertices 8..15 close the first
        // piece and 16..23 open the second.
        const Vec3 a = m.Vertex(8 + i), b = m.Vertex(16 + i);
        ExpectNear(a, b);
        EXPECT_NEAR(tv::dot(a - joint, cut), 0.0f, 1e-5f) << i;
        // Still on the cylinder of the first piece (along x): the cut is elliptic.
        EXPECT_NEAR(std::hypot(a.y, a.z), 0.5f, 1e-5f) << i;
    }
    // The last ring, from vertex 24, is centred on the end point.
    ExpectNear(Centroid(m, 24, 8), bend.EndPoint());
    EXPECT_TRUE(MeshIsSound(m));
}

// A detail of 6 gives rings of 7 vertices and 6 quads of 4 indices per piece. The bend turns
// towards -z with radius 2, so its centre is (0,0,-2).
TEST(BendGeometryTest, MitredRingCountByJoints)
{
    for (int mitres : {1, 2, 3, 4, 7}) {
        BendElement bend(Vec3(), Vec3(1.0f, 0.0f, 0.0f));
        bend.SetBendGeometry(Vec3(0.0f, 0.0f, -1.0f), 0.5f, 2.0f);
        bend.SetMitreCount(mitres);
        bend.SetBendMeshDetail(18, 6);
        SCOPED_TRACE(mitres);
        EXPECT_EQ(bend.MakeMesh().VertexCount(), 7 * (2 * mitres + 2));
        EXPECT_EQ(bend.MakeMesh().IndexCount(), 4 * 6 * (mitres + 1));
        // Every joint lies at distance R / cos(B / 2) from the bend centre.
        const float B = 0.5f * kPi / static_cast<float>(mitres);
        const Vec3 centre(0.0f, 0.0f, -2.0f);
        for (int j = 1; j <= mitres; ++j)
            EXPECT_NEAR(tv::length(bend.CentreLinePoint(j, 0) - centre), 2.0f / std::cos(0.5f * B), 1e-5f);
        EXPECT_TRUE(MeshIsSound(bend.MakeMesh()));
    }
}

TEST(BendGeometryTest, ShapeClassFromBendKind)
{
    // The expected shape class for each kind from 0 to 9, indexed by kind.
    const int expected[] = {0, 1, -1, 0, 0, 1, 1, 2, 2, 2};
    for (int kind = 0; kind <= 9; ++kind) {
        BendElement bend(Vec3(), Vec3(1, 0, 0));
        bend.SetShapeClassFromKind(kind);
        EXPECT_EQ(bend.ShapeClass(), expected[kind]) << kind;
    }
    BendElement bend(Vec3(), Vec3(1, 0, 0));
    bend.SetShapeClassFromKind(5);
    // Kind 10 is outside the table, so the class of 1 set from kind 5 is kept.
    bend.SetShapeClassFromKind(10);
    EXPECT_EQ(bend.ShapeClass(), 1);
}

// Only a bend keeps the flag. The pipe still reports false after the setter and has no
// intersection point.
TEST(BendGeometryTest, IntersectionDisplayFlag)
{
    BendElement bend(Vec3(), Vec3(1, 0, 0));
    PipeElement pipe(Vec3(), Vec3(1, 0, 0));
    bend.SetIntersectionShown(true);
    pipe.SetIntersectionShown(true);
    EXPECT_TRUE(bend.IsIntersectionShown());
    EXPECT_FALSE(pipe.IsIntersectionShown());
    EXPECT_EQ(pipe.GetIntersectionPoint(), nullptr);
}

TEST(ElementTypeTest, JacketTypesAroundTheirMeshBuild)
{
    JacketExpansionJointElement joint(Vec3(), Vec3(1, 0, 0));
    // The jacket expansion joint reports the plain expansion joint type until its mesh detail is
    // set. The other jacket kinds report their jacket type once their mesh is built.
    joint.SetExpansionJointSize(1.0f, 4.0f);
    EXPECT_EQ(joint.Type(), tv::kExpansionJoint);
    joint.SetMeshDetail(8);
    EXPECT_EQ(joint.Type(), tv::kJacketExpansionJoint);

    JacketBendElement bend(Vec3(), Vec3(1, 0, 0));
    bend.SetBendGeometry(Vec3(0, 1, 0), 1.0f, 2.0f);
    bend.SetBendMeshDetail(18, 8);
    EXPECT_EQ(bend.Type(), tv::kJacketBend);

    JacketReducerElement reducer(Vec3(), Vec3(1, 0, 0));
    reducer.SetReducerSize(2.0f, 1.0f, 3.0f);
    reducer.SetShellRadii(2.5f, 1.5f);
    reducer.SetMeshDetail(8);
    EXPECT_EQ(reducer.Type(), tv::kJacketReducer);

    JacketRigidElement rigid(Vec3(), Vec3(1, 0, 0));
    rigid.SetRigidSize(1.0f, 2.0f, 1);
    EXPECT_EQ(rigid.Type(), tv::kJacketRigid);

    BeamElement beam(Vec3(), Vec3(1, 0, 0));
    // Both beam setters return 3, whether the section is round or a full section.
    EXPECT_EQ(beam.SetBeamRound(1.0f, 2.0f), 3);
    EXPECT_EQ(beam.SetBeamSection(1.0f, 2.0f, 3.0f, 0.0f), 3);
}

TEST(ElementBaseTest, BranchEndPointAnswersTheBaseValues)
{
    // An element built directly is a branch end. It answers the base values: lengths of -1, zero
    // sizes, a null end direction and itself as its element. It also has no tube body and an empty
    // mesh even after a detail is set.
    Element end(Vec3(1, 2, 3), Vec3());
    EXPECT_EQ(end.Type(), tv::kBranchEnd);
    EXPECT_FLOAT_EQ(end.GetLength(), -1.0f);
    EXPECT_FLOAT_EQ(end.GetAxialLength(), -1.0f);
    EXPECT_FLOAT_EQ(end.GetSizeMeasure(), 0.0f);
    EXPECT_FLOAT_EQ(end.GetRadius(), 0.0f);
    EXPECT_EQ(end.GetEndDirection(), nullptr);
    EXPECT_EQ(end.GetElement(), &end);
    EXPECT_FALSE(end.HasTubeBody());
    end.SetMeshDetail(36);
    EXPECT_TRUE(end.MakeMesh().Empty());
}

TEST(ElementBaseTest, InternalNodeByFirstLabelByte)
{
    Element e{Vec3(), Vec3()};
    // Only the first narrow label byte decides whether the element is an internal node. The
    // explicit length of 4 keeps the whole byte sequence, and the same byte in second place does
    // not count.
    e.SetLabel(u"", std::string_view("\xA4" "ZZZ", 4));
    EXPECT_TRUE(e.IsInternalNode());
    e.SetLabel(u"", "A\xA4");
    EXPECT_FALSE(e.IsInternalNode());
}

TEST(ElementBaseTest, LabelKeepsEightCharacters)
{
    Element e{Vec3(), Vec3()};
    // Both labels are cut to eight characters. A shorter label set later replaces the old one
    // completely, with no leftover characters.
    e.SetLabel(u"ABCDEFGHIJ", "abcdefghij");
    EXPECT_EQ(std::u16string(e.WideLabel()), u"ABCDEFGH");
    EXPECT_EQ(std::string(e.NarrowLabel()), "abcdefgh");
    e.SetLabel(u"N1", "N1");
    EXPECT_EQ(std::string(e.NarrowLabel()), "N1");
}

TEST(ElementBaseTest, TeeCodes)
{
    // Each case lists one or two tee codes added in turn and the code expected afterwards. A
    // second code of 0 means only one code is added.
    const struct {
        bool branchEnd;
        std::int32_t first, second, result;
    } cases[] = {
        {false, tv::kTeeAtStart, 0, tv::kTeeAtStart},
        {false, tv::kTeeAtStart, tv::kTeeAtStart, tv::kTeeAtStart},
        {false, tv::kTeeAtStart, tv::kTeeAtEnd, tv::kTeeAtBoth},
        {false, tv::kTeeAtEnd, tv::kTeeAtStart, tv::kTeeAtBoth},
        {true, tv::kTeeAtStart, 0, tv::kTeeAtEnd},
        {true, tv::kTeeAtEnd, tv::kTeeAtStart, tv::kTeeAtEnd},
    };
    for (const auto& c : cases) {
        // The pipe pointer is converted explicitly because both branches of the conditional must
        // have the same type.
        std::unique_ptr<Element> e = c.branchEnd ? std::make_unique<Element>(Vec3(), Vec3())
                                                 : std::unique_ptr<Element>(std::make_unique<PipeElement>(Vec3(), Vec3(1, 0, 0)));
        e->AddTeeCode(c.first);
        if (c.second)
            e->AddTeeCode(c.second);
        // Adding the same code twice keeps it, and start plus end in either order gives both. A
        // branch end reports the end code whatever was added.
        EXPECT_EQ(e->TeeCode(), c.result) << c.branchEnd << " " << c.first << " " << c.second;
    }
}

TEST(ValveTest, ActuatorConstruction)
{
    // These cases pin down the stored value and the missing flag. Exactly zero passes through and
    // is not missing. Subnormal components are stored as the value listed in the cases. A vector
    // counts as missing when it is non-zero but small: 2.0e-38 is missing and 3.0e-38 is not. A
    // large component, as in the last case, keeps the actuator from being missing.
    const float tiny = 1.0e-39f;  // subnormal
    const struct {
        Vec3 in;
        Vec3 stored;
        bool missing;
    } cases[] = {
        {Vec3(0, 0, 0), Vec3(0, 0, 0), false},                              // exactly zero: not missing
        {Vec3(0, 0, 1), Vec3(0, 0, 1), false},
        {Vec3(tiny, 0, 0), Vec3(2.3509887e-38f, 0, 0), true},               // tiny non-zero sum
        {Vec3(0, -tiny, tiny), Vec3(0, 2.3509887e-38f, 2.3509887e-38f), true},
        {Vec3(2.0e-38f, 0, 0), Vec3(2.0e-38f, 0, 0), true},                 // normal, but the sum is below the limit
        {Vec3(3.0e-38f, 0, 0), Vec3(3.0e-38f, 0, 0), false},
        {Vec3(tiny, 0, 5), Vec3(2.3509887e-38f, 0, 5), false},
    };
    for (const auto& c : cases) {
        ValveElement v(Vec3(), Vec3(1, 0, 0));
        v.SetActuator(c.in);
        SCOPED_TRACE(testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        EXPECT_EQ(v.Actuator(), c.stored);
        EXPECT_EQ(v.ActuatorMissing(), c.missing);
    }
}

TEST(ValveTest, ConstructionDefaultsAndName)
{
    ValveElement v(Vec3(), Vec3(1, 0, 0));
    EXPECT_TRUE(v.IsDrawn());
    EXPECT_STREQ(v.Name(), "");
    // A name of 100 characters is kept as its first 79.
    v.SetName(std::string(100, 'x'));
    EXPECT_EQ(std::string(v.Name()).size(), 79u);
    v.SetValveSize(1.0f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(v.GetRadius(), 1.0f);
    EXPECT_FLOAT_EQ(v.GetEndRadius(), 2.0f);
    // The size measure is twice the larger of the two radii here: 2 × 2 = 4. The reducer and beam
    // below match this too: 2 × 3 = 6, then 2 × 2 = 4 after SetRadii(2, 0.5).
    EXPECT_FLOAT_EQ(v.GetSizeMeasure(), 4.0f);
    // Growing doubles the end radius, from 2 to 4.
    v.GrowRadius();
    EXPECT_FLOAT_EQ(v.GetEndRadius(), 4.0f);
}

TEST(SizeTest, RadiusQueriesByKind)
{
    ReducerElement r(Vec3(), Vec3(1, 0, 0));
    r.SetReducerSize(1.0f, 3.0f, 2.0f);
    EXPECT_FLOAT_EQ(r.GetRadius(), 1.0f);
    EXPECT_FLOAT_EQ(r.GetEndRadius(), 3.0f);
    EXPECT_FLOAT_EQ(r.GetSizeMeasure(), 6.0f);
    r.SetRadii(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(r.GetSizeMeasure(), 4.0f);

    BeamElement profile(Vec3(), Vec3(1, 0, 0));
    profile.SetBeamSection(1.0f, 3.0f, 2.0f, 15.0f);
    EXPECT_FLOAT_EQ(profile.GetRadius(), 1.0f);
    EXPECT_FLOAT_EQ(profile.GetEndRadius(), 3.0f);
    EXPECT_FLOAT_EQ(profile.GetSizeMeasure(), 6.0f);
    // The half size 1.5 is half of the second size, 3. The end direction points at the fourth
    // argument, 15.
    EXPECT_FLOAT_EQ(profile.HalfSize(), 1.5f);
    EXPECT_FLOAT_EQ(*profile.GetEndDirection(), 15.0f);

    BeamElement round(Vec3(), Vec3(1, 0, 0));
    round.SetBeamRound(0.7f, 2.0f);
    EXPECT_FLOAT_EQ(round.GetRadius(), 0.7f);
    EXPECT_TRUE(round.HasTubeBody());
}

TEST(SizeTest, GrowAndShrinkOfABeamOnlyForRoundSections)
{
    // Of these shapes, only 0 and 6 count as round. For those, growing doubles the half size 1 to
    // 2 and two shrinks halve it to 0.5. The other shapes stay at 1.
    for (int shape : {0, 1, 2, 5, 6}) {
        BeamElement beam(Vec3(), Vec3(1, 0, 0));
        beam.SetBeamSection(1.0f, 2.0f, 5.0f, 0.0f);
        beam.SetSectionShape(shape);
        beam.GrowRadius();
        const bool round = shape == 0 || shape == 6;
        EXPECT_FLOAT_EQ(beam.HalfSize(), round ? 2.0f : 1.0f) << shape;
        beam.ShrinkRadius();
        beam.ShrinkRadius();
        EXPECT_FLOAT_EQ(beam.HalfSize(), round ? 0.5f : 1.0f) << shape;
    }
}

TEST(SizeTest, GrowRadiusOfJacketKindsIncludesTheShell)
{
    JacketRigidElement rigid(Vec3(), Vec3(1, 0, 0));
    rigid.SetRigidSize(1.0f, 2.0f, 1);
    rigid.SetShellRadius(1.5f);
    // The jacket rigid doubles both its radius (1 to 2) and its shell radius (1.5 to 3).
    rigid.GrowRadius();
    EXPECT_FLOAT_EQ(rigid.GetRadius(), 2.0f);
    EXPECT_FLOAT_EQ(rigid.ShellRadius(), 3.0f);
}

TEST(CapsTest, CapChoiceByKindLengthAndNeighbours)
{
    PipeElement shortPipe(Vec3(), Vec3(1, 0, 0));
    // A pipe of length 0.05 gets a start cap only when the caps flag is on, and never an end cap.
    shortPipe.SetPipeSize(1.0f, 0.05f);
    auto caps = shortPipe.CapsFor(true, nullptr, nullptr);
    EXPECT_TRUE(caps.start);
    EXPECT_FALSE(caps.end);
    caps = shortPipe.CapsFor(false, nullptr, nullptr);
    EXPECT_FALSE(caps.start);

    JacketPipeElement a(Vec3(), Vec3(1, 0, 0)), b(Vec3(1, 0, 0), Vec3(1, 0, 0)), c(Vec3(2, 0, 0), Vec3(1, 0, 0));
    for (JacketPipeElement* p : {&a, &b, &c})
        p->SetPipeSize(1.0f, 1.0f);
    Element branchEnd{Vec3(), Vec3()};
    // A jacket pipe between jacket pipes has no caps. The first one in a branch caps its start
    // even with the flag off. The last one, followed by a branch end, caps its end.
    caps = b.CapsFor(false, &a, &c);  // between two jacket pipes
    EXPECT_FALSE(caps.start);
    EXPECT_FALSE(caps.end);
    caps = a.CapsFor(false, nullptr, &b);  // first of its branch, caps flag off
    EXPECT_TRUE(caps.start);
    EXPECT_FALSE(caps.end);
    caps = c.CapsFor(false, &b, &branchEnd);
    EXPECT_FALSE(caps.start);
    EXPECT_TRUE(caps.end);

    RigidElement rigid(Vec3(), Vec3(1, 0, 0));
    rigid.SetRigidSize(1.0f, 1.0f, 1);
    // With 1 as its third size, a rigid caps both ends regardless of the flag. With 0 it caps
    // neither end, even with the flag on.
    caps = rigid.CapsFor(false, nullptr, nullptr);  // a rigid tube always closes its ends
    EXPECT_TRUE(caps.start && caps.end);
    rigid.SetRigidSize(1.0f, 1.0f, 0);
    caps = rigid.CapsFor(true, nullptr, nullptr);
    EXPECT_FALSE(caps.start || caps.end);

    ExpansionJointElement joint(Vec3(), Vec3(1, 0, 0));
    joint.SetExpansionJointSize(1.0f, 1.0f);
    // An expansion joint gets no caps even with the flag on.
    caps = joint.CapsFor(true, nullptr, nullptr);
    EXPECT_FALSE(caps.start || caps.end);
}

// A result colour (value, 0, 1 - value).
struct Paint {
    float rgb[3];
    explicit Paint(float value) : rgb{value, 0.0f, 1.0f - value} {}
};

TEST(PaintRings, PaintsRingsPlusOneAndStopsAtTheArray)
{
    PipeElement pipe(Vec3(), Vec3(1, 0, 0));
    pipe.SetPipeSize(1.0f, 2.0f);
    pipe.SetMeshDetail(4);  // rings of 5 vertices, 16 allocated
    // Painting starts at vertex 0 and covers (1 + 1) rings × 5 vertices = 10 vertices, so vertex 9
    // is painted and vertex 10 keeps its unpainted red of 0.6.
    pipe.PaintRings(Paint(0.25f).rgb, 1, 5);
    EXPECT_FLOAT_EQ(pipe.MakeMesh().Colour(9).r, 0.25f);
    EXPECT_FLOAT_EQ(pipe.MakeMesh().Colour(10).r, 0.6f);  // untouched
    // With 0 it covers only (0 + 1) × 5 = 5 vertices, 0..4, so vertex 9 keeps the first band's
    // colour.
    pipe.PaintRings(Paint(0.75f).rgb, 0, 5);              // a later, shorter band over the first
    EXPECT_FLOAT_EQ(pipe.MakeMesh().Colour(0).r, 0.75f);
    EXPECT_FLOAT_EQ(pipe.MakeMesh().Colour(9).r, 0.25f);
    // The band is limited to the 16 vertices the mesh holds, so the last vertex, 15, is painted.
    pipe.PaintRings(Paint(0.5f).rgb, 1000, 1000);         // far more than the mesh holds
    EXPECT_FLOAT_EQ(pipe.MakeMesh().Colour(15).r, 0.5f);
}

TEST(PaintRings, ColdSpringIsLeftAloneAndBeamOnlyDropsItsResultColour)
{
    ColdSpringElement spring(Vec3(), Vec3(1, 0, 0));
    spring.SetColdSpringSize(1.0f, 5.0f);
    spring.SetMeshDetail(4);
    // The cold spring keeps its unpainted colour, as its blue shows.
    spring.PaintRings(Paint(0.3f).rgb, 3, 5);
    EXPECT_FLOAT_EQ(spring.MakeMesh().Colour(0).b, 0.8f);

    BeamElement beam(Vec3(), Vec3(1, 0, 0));
    beam.SetBeamRound(1.0f, 5.0f);
    beam.SetMeshDetail(4);
    // The beam clears its result-coloured state and keeps its unpainted green of 0.7, where the
    // paint would have set green to 0.
    beam.PaintRings(Paint(0.3f).rgb, 2, 5);
    EXPECT_FALSE(beam.ResultColoured());
    EXPECT_FLOAT_EQ(beam.MakeMesh().Colour(0).g, 0.7f);
}

TEST(PaintRings, JacketShellKeepsItsAlpha)
{
    JacketPipeElement pipe(Vec3(), Vec3(1, 0, 0));
    pipe.SetPipeSize(1.0f, 2.0f);
    pipe.SetMeshDetail(4);
    pipe.PaintRings(Paint(0.2f).rgb, 2, 5);
    EXPECT_FLOAT_EQ(pipe.MakeMesh().Colour(0).r, 0.2f);
    // Colours hold four floats per vertex. Painting replaces the red of the jacket shell but
    // leaves its alpha at 0.5.
    EXPECT_FLOAT_EQ(pipe.MakeMesh().Colours()[3], 0.5f);
}

} // namespace

namespace {

TEST(ValveTest, ResultMarkAndText)
{
    ValveElement v(Vec3(), Vec3(1, 0, 0));
    EXPECT_FALSE(v.IsResultMarked());
    EXPECT_STREQ(v.ResultText(), "");
    v.SetResultMarked(true);
    // The result text is stored as given, line breaks included.
    v.SetResultText("\r\nOverload\r\n");
    EXPECT_TRUE(v.IsResultMarked());
    EXPECT_STREQ(v.ResultText(), "\r\nOverload\r\n");
}

// The mesh follows the detail set last and loses the painting done before it.
TEST(ElementMeshDetailTest, MeshIsMadeAtTheDetailSetLast)
{
    PipeElement pipe(Vec3(), Vec3(1, 0, 0));
    pipe.SetPipeSize(1.0f, 10.0f);
    // A mesh is empty until a detail is set.
    EXPECT_TRUE(pipe.MakeMesh().Empty()) << "no detail set yet";
    pipe.SetMeshDetail(36);
    const int fine = pipe.MakeMesh().VertexCount();
    const float red[3] = {1.0f, 0.0f, 0.0f};
    pipe.PaintWholeMesh(red);
    EXPECT_FLOAT_EQ(pipe.MakeMesh().Colour(fine - 1).r, 1.0f);
    EXPECT_FLOAT_EQ(pipe.FirstColour().r, 1.0f);
    // Changing the detail rebuilds a coarser mesh. The earlier red paint is gone from both the
    // mesh and the first colour.
    pipe.SetMeshDetail(4);
    EXPECT_LT(pipe.MakeMesh().VertexCount(), fine);
    EXPECT_FLOAT_EQ(pipe.MakeMesh().Colour(0).r, 0.6f) << "a new detail starts unpainted";
    EXPECT_FLOAT_EQ(pipe.FirstColour().r, 0.6f);
}

} // namespace

namespace {

TEST(ElementNamesTest, ClassNamesAndNames)
{
    const Vec3 x(1, 0, 0);
    Element end{Vec3(1, 2, 3), x};
    JacketBendElement jbend(Vec3(), x);
    BendElement bend(Vec3(), x);
    ExpansionJointElement joint(Vec3(), x);
    joint.SetName("EJ-1");
    // The class name is short for the element kind. The element name is the name set on the
    // element, or empty when none is set. A branch end's end point is its start.
    EXPECT_STREQ(tv::ElementClassName(end), "Element");
    EXPECT_STREQ(tv::ElementClassName(jbend), "JBendE");
    EXPECT_STREQ(tv::ElementClassName(bend), "BendE");
    EXPECT_STREQ(tv::ElementName(joint), "EJ-1");
    EXPECT_STREQ(tv::ElementName(bend), "");
    EXPECT_EQ(end.EndPoint(), Vec3(1, 2, 3));
}

} // namespace

namespace {

TEST(SizeTest, SetRadiusReachesOnlyTheSingleRadiusKinds)
{
    const Vec3 x(1, 0, 0);
    std::vector<std::pair<std::unique_ptr<Element>, bool>> cases;
    // The vector takes ownership of each new element. The flag says whether that kind's radius
    // follows SetRadius.
    auto add = [&](Element* e, bool takes) { cases.emplace_back(std::unique_ptr<Element>(e), takes); };
    add(new PipeElement(Vec3(), x), true);
    add(new JacketPipeElement(Vec3(), x), true);
    add(new BendElement(Vec3(), x), true);
    add(new RigidElement(Vec3(), x), true);
    add(new FlexibleElement(Vec3(), x), true);
    add(new ColdSpringElement(Vec3(), x), true);
    add(new ExpansionJointElement(Vec3(), x), false);
    add(new ValveElement(Vec3(), x), false);
    add(new ReducerElement(Vec3(), x), false);
    add(new BeamElement(Vec3(), x), false);
    for (auto& [e, takes] : cases) {
        e->SetRadius(5.0f);
        // Pipe, jacket pipe, bend, rigid, flexible and cold spring take the new radius. The other
        // kinds keep a radius of 0.
        EXPECT_FLOAT_EQ(e->GetRadius(), takes ? 5.0f : 0.0f) << tv::ElementClassName(*e);
    }
}

} // namespace
