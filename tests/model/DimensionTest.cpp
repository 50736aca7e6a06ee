// Dimensions: text, leader, list, drawing figure, anchors, placing from picked
// objects and the parameter dialog's value field.

#include "model/dims/Dimension.h"
#include "model/dims/DimensionObject.h"

#include "model/Plant.h"
#include "tools/writer/PlantBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tv;

namespace {

void ExpectVec(const Vec3& v, float x, float y, float z, float tol = 1e-3f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Builds a dimension from a to b with the stored offset direction +y, and sets the leader through
// SetLeader rather than filling leader directly.
Dimension Between(Vec3 a, Vec3 b, int type, float leader)
{
    Dimension d;
    d.a = a;
    d.b = b;
    d.type = type;
    d.direction = {0.0f, 1.0f, 0.0f};
    d.SetLeader(leader);
    return d;
}

} // namespace

TEST(DimensionText, ValueFormats)
{
    struct Case {
        float value;
        bool hasValue;
        const char* expected;
    } cases[] = {
        {12.0f, true, "L 12 mm"},
        {12.5f, true, "L 12.50 mm"},
        {12.9995f, true, "L 13.00 mm"},   // fraction just below one keeps two decimals
        {12.007f, true, "L 12 mm"},       // within the 0.009 of the whole number
        {12.009f, true, "L 12.01 mm"},
        {0.0f, true, "L 0 mm"},
        {-12.0f, true, "L -12 mm"},
        {3.0f, false, "L mm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDimensionText("L", c.value, "mm", c.hasValue), c.expected) << c.value;
}

TEST(DimensionText, TypeDecidesWhetherTheValueShows)
{
    Dimension d;
    d.prefix = "R";
    d.postfix = "";
    d.value = 250.0f;
    d.type = kDimRadius;
    // Radius dimensions show their value, custom ones never do, and kNoDimensionValue also
    // suppresses it. The empty postfix still leaves its separating space.
    EXPECT_EQ(d.Text(), "R 250 ");
    d.type = kDimCustom;
    EXPECT_EQ(d.Text(), "R ");
    d.type = kDimRadius;
    d.value = kNoDimensionValue;
    EXPECT_EQ(d.Text(), "R ");
    // Text longer than 24 characters is cut to 24; shorter text comes back unchanged.
    EXPECT_EQ(ClipDimensionText(std::string(30, 'x')).size(), 24u);
    EXPECT_EQ(ClipDimensionText("short"), "short");
}

TEST(DimensionLeader, LargestMagnitudeKeepsSignAndMirrorNegates)
{
    struct Case {
        std::array<float, 3> offsets;
        bool mirror;
        float expected;
    } cases[] = {
        {{0, 300, 0}, false, 300},
        {{-500, 300, 0}, false, -500},
        {{10, -20, 15}, true, 20},
        {{0, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        Dimension d;
        d.leader = c.offsets;
        d.mirror = c.mirror;
        EXPECT_FLOAT_EQ(d.LeaderLength(), c.expected);
    }
}

TEST(DimensionList, AddFindRemoveKeepOrderAndIdsGrow)
{
    DimensionList list;
    const int first = list.Add(Dimension{})->id;
    const int second = list.Add(Dimension{})->id;
    const int third = list.Add(Dimension{})->id;
    // Identifiers are consecutive within one list. Removing an identifier a second time returns
    // false, and the remaining items keep their order.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    EXPECT_TRUE(list.Remove(second));
    EXPECT_FALSE(list.Remove(second));
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Items()[0]->id, first);
    EXPECT_EQ(list.Items()[1]->id, third);
    EXPECT_EQ(list.Find(third), list.Items()[1]);
    EXPECT_EQ(list.Find(second), nullptr);
    // Each list counts for itself; a cleared list does not reuse identifiers.
    DimensionList other;
    EXPECT_EQ(other.Add(Dimension{})->id, 0);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_GT(list.Add(Dimension{})->id, third);
}

TEST(DimensionShape, IsometricLinesAndArrowMarks)
{
    // A along x to B, offset direction +y stored, so the drawn offset is -y.
    const Dimension d = Between({0, 0, 0}, {1000, 0, 0}, kDimIsometric, 200.0f);
    const DimensionShape s = BuildDimensionShape(d);
    // The seven segments are two extension lines, the dimension line and two pairs of arrow marks,
    // of widths 3 and 5.
    ASSERT_EQ(s.segments.size(), 7u);
    // extension lines
    ExpectVec(s.segments[0].to, 0, -200, 0);
    ExpectVec(s.segments[1].to, 1000, -200, 0);
    // dimension line at 18 k = 0.9 L
    ExpectVec(s.segments[2].from, 1000, -180, 0);
    ExpectVec(s.segments[2].to, 0, -180, 0);
    // arrow step min(100, 70) = 70
    EXPECT_EQ(s.segments[3].width, 3);
    ExpectVec(s.segments[3].from, 70, -180, 0);
    ExpectVec(s.segments[3].to, 140, -180, 0);
    ExpectVec(s.segments[4].to, 1000 - 140, -180, 0);
    EXPECT_EQ(s.segments[5].width, 5);
    ExpectVec(s.segments[5].to, 210, -180, 0);
    ExpectVec(s.segments[6].to, 1000 - 210, -180, 0);
    ExpectVec(s.textAnchor, 500, -200, 0);
    EXPECT_TRUE(s.followsLine);

    // A negative leader turns the arrows; a short dimension takes a tenth of its length.
    const DimensionShape n = BuildDimensionShape(Between({0, 0, 0}, {300, 0, 0}, kDimIsometric, -100.0f));
    ExpectVec(n.segments[3].from, -30, 90, 0);
    ExpectVec(n.segments[3].to, -60, 90, 0);
}

TEST(DimensionShape, DeltaTypesDropToTheLowerLevel)
{
    const Vec3 a{0, 0, 50}, b{1000, 400, 20};
    {
        const DimensionShape s = BuildDimensionShape(Between(a, b, kDimDeltaX, 100.0f));
        // z0 = min(z) - L = -80; legs of 0.55 dy; the line across the middle y.
        ExpectVec(s.segments[0].to, 0, 0, -80);
        ExpectVec(s.segments[1].to, 1000, 400, -80);
        ExpectVec(s.segments[2].to, 0, 220, -80);
        ExpectVec(s.segments[3].to, 1000, 180, -80);
        ExpectVec(s.lineFrom, 0, 200, -80);
        ExpectVec(s.lineTo, 1000, 200, -80);
        ExpectVec(s.segments[5].from, 70, 200, -80);   // arrow step 70 beyond A's end
        ExpectVec(s.segments[6].to, 1000 - 140, 200, -80);
        ExpectVec(s.textAnchor, 500, 222.2222f, -80, 0.01f);
    }
    {
        const DimensionShape s = BuildDimensionShape(Between(a, b, kDimDeltaY, 100.0f));
        // The delta-y dimension is the same construction turned: its line runs along y at the
        // middle x of 500, also at the lowered level of -80.
        ExpectVec(s.lineFrom, 500, 0, -80);
        ExpectVec(s.lineTo, 500, 400, -80);
        ExpectVec(s.textAnchor, 555.5556f, 200, -80, 0.01f);
    }
    {
        const DimensionShape s = BuildDimensionShape(Between(a, b, kDimDeltaZ, 100.0f));
        // X = 1100, x0 = X - k = 1095, ym = 200; H = +1 since zB < zA.
        ExpectVec(s.segments[0].to, 1095, 0, 50);
        ExpectVec(s.segments[1].to, 1095, 400, 20);
        // The legs are 10 long, reaching 210 from A and 190 from B around the middle y of 200. The
        // arrow marks start beyond the z range on both sides, at -20 and at 90. The text sits at X
        // = 1100 at the middle z of 35.
        ExpectVec(s.segments[2].to, 1095, 210, 50);   // s = -1 for yB >= yA
        ExpectVec(s.segments[3].to, 1095, 190, 20);
        ExpectVec(s.lineFrom, 1095, 200, 50);
        ExpectVec(s.lineTo, 1095, 200, 20);
        ExpectVec(s.segments[5].from, 1095, 200, -20);
        ExpectVec(s.segments[6].from, 1095, 200, 90);
        ExpectVec(s.textAnchor, 1100, 200, 35);
    }
}

TEST(DimensionShape, RadiusUsesTheStoredDirectionAndAngleDrawsNothing)
{
    // With both points at the origin, the three segments lie along the stored +y direction: the
    // line out to the 300 leader and two marks at 70 and 210.
    Dimension d = Between({0, 0, 0}, {0, 0, 0}, kDimRadius, 300.0f);
    const DimensionShape s = BuildDimensionShape(d);
    ASSERT_EQ(s.segments.size(), 3u);
    ExpectVec(s.segments[0].to, 0, 300, 0);
    ExpectVec(s.segments[1].from, 0, 70, 0);
    ExpectVec(s.segments[2].to, 0, 210, 0);
    EXPECT_FALSE(s.followsLine);
    // The angle type builds no segments, no text and no anchors.
    d.type = kDimAngle;
    EXPECT_TRUE(BuildDimensionShape(d).segments.empty());
    EXPECT_FALSE(BuildDimensionShape(d).hasText);
    EXPECT_TRUE(DimensionAnchors(d).empty());
}

TEST(DimensionAnchors, PointsPerType)
{
    const Vec3 a{0, 0, 0}, b{1000, 400, 20};
    struct Case {
        int type;
        std::size_t count;
    } cases[] = {{kDimRadius, 25}, {kDimDeltaX, 199}, {kDimDeltaY, 199}, {kDimDeltaZ, 201}, {kDimIsometric, 4}, {kDimCustom, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(DimensionAnchors(Between(a, b, c.type, 100.0f)).size(), c.count) << c.type;
    const auto iso = DimensionAnchors(Between(a, b, kDimIsometric, 100.0f));
    // The isometric anchors after the two end points are the extension ends: A moved -100 in y and
    // B moved to y 300.
    ExpectVec(iso[2], 0, -100, 0);
    ExpectVec(iso[3], 1000, 300, 20);
    const auto radius = DimensionAnchors(Between(a, b, kDimRadius, 100.0f));
    ExpectVec(radius.back(), 0, 120, 0);
}

TEST(DimensionScreen, TextAngleFollowsTheScreenLine)
{
    struct Case {
        double x1, y1, x2, y2, expected;
    } cases[] = {
        {0, 0, 100, 0, 180.0},       // horizontal
        {100, 0, 0, 0, 180.0},       // either order
        {0, 100, 100, 0, 135.0},     // up to the right
        {0, 0, 100, 100, 225.0},     // down to the right
        {0, 0, 0, 100, 90.0},        // vertical, taken from the lower end upward
    };
    // The angle comes from the screen line in degrees and does not depend on the order of its end
    // points. Horizontal gives 180, and vertical gives 90.
    for (const Case& c : cases)
        EXPECT_NEAR(DimensionTextAngle(c.x1, c.y1, c.x2, c.y2), c.expected, 0.05) << c.x1 << "," << c.y1;
    // RadiusTextShift(7, 19) gives (51 - 50) × 19 = 19, and RadiusTextShift(3, 10) gives 0.
    EXPECT_EQ(RadiusTextShift(7, 19), (51 - 50) * 19);
    EXPECT_EQ(RadiusTextShift(3, 10), 0);
    // Dragging from 100 to 60 with a factor of 2 adds 20 to the leader of 300, giving 320. A 3
    // pixel drag the other way gives 299, and a factor of 0 leaves the leader unchanged.
    EXPECT_FLOAT_EQ(DraggedLeader(100, 60, 2.0, 1.0, 300.0f), 320.0f);
    EXPECT_FLOAT_EQ(DraggedLeader(100, 103, 2.0, 1.0, 300.0f), 299.0f);
    EXPECT_FLOAT_EQ(DraggedLeader(100, 60, 0.0, 1.0, 300.0f), 300.0f);
}

TEST(DimensionPlacing, DirectionLeaderAndValuePerChoice)
{
    DimensionObject first, second;
    first.node = {0, 0, 0};
    first.size = 100.0f;
    second.node = {3000, 4000, 1200};
    second.size = 60.0f;
    struct Case {
        DimensionChoice choice;
        int type;
        float value;
    } cases[] = {
        {DimensionChoice::Isometrics, kDimIsometric, std::sqrt(3000.f * 3000 + 4000.f * 4000 + 1200.f * 1200)},
        {DimensionChoice::DeltaX, kDimDeltaX, 3000},
        {DimensionChoice::DeltaY, kDimDeltaY, 4000},
        {DimensionChoice::DeltaZ, kDimDeltaZ, 1200},
        {DimensionChoice::CustomsI, kDimCustom, kNoDimensionValue},
    };
    DimensionRequest r;
    r.prefix = std::string(30, 'p');
    r.postfix = "mm";
    for (const Case& c : cases) {
        r.choice = c.choice;
        const Dimension d = MakeDimension(first, second, r);
        EXPECT_EQ(d.type, c.type);
        EXPECT_NEAR(d.value, c.value, 0.01f);
        // The direction is the plan vector (3000, 4000) turned a quarter turn and normalised by
        // 5000, which gives (-0.8, 0.6, 0). Every choice also clips the 30 character prefix to 24
        // and keeps the second node as b.
        ExpectVec(d.direction, -0.8f, 0.6f, 0.0f);
        // |dY| >= |dX|: the leader goes on the X offset
        EXPECT_EQ(d.leader, (std::array<float, 3>{300.0f, 0.0f, 0.0f}));
        EXPECT_EQ(d.prefix.size(), 24u);
        ExpectVec(d.b, 3000, 4000, 1200);
    }
    // |dY| < |dX| puts it on Y; the same vertical line takes (-1, 0, 0).
    second.node = {4000, 3000, 0};
    EXPECT_EQ(MakeDimension(first, second, r).leader, (std::array<float, 3>{0.0f, 300.0f, 0.0f}));
    second.node = {0, 0, 5000};
    ExpectVec(MakeDimension(first, second, r).direction, -1, 0, 0);
    // Customs R without a bend sits at the middle with its fixed direction.
    r.choice = DimensionChoice::CustomsR;
    second.node = {1000, 0, 0};
    const Dimension cr = MakeDimension(first, second, r);
    EXPECT_EQ(cr.type, kDimRadius);
    EXPECT_FALSE(cr.HasValue());
    ExpectVec(cr.a, 500, 0, 0);
    ExpectVec(cr.direction, 0.57735f, 0.57735f, 0.57735f);
    EXPECT_EQ(cr.leader, (std::array<float, 3>{10.0f, 10.0f, 10.0f}));
}

TEST(DimensionPlacing, InfoTextForNodesAndBasePoints)
{
    DimensionObject first, second;
    first.kind = 1;
    first.node = {0, 0, 0};
    second.node = {1000.4f, 0, 0};
    // Kind 1 is labelled Run. The length has three decimals, and the deltas have two plus metres
    // to one decimal; lines are separated by CR LF.
    EXPECT_EQ(DimensionInfoText(first, second, false),
              "( Run )\r\nL  = 1000.400 (1.0 m.)\r\ndX = 1000.40 (  1.0 m.)\r\ndY = 0.00 (  0.0 m.)\r\ndZ = 0.00 (  0.0 m.)");
    // Base points: a bend's tangent intersection instead of its node; length rounded.
    first.bend = false;
    second.bend = true;
    second.basePoint = {1500.5f, 0, 0};
    DimensionRequest r;
    // With base points on, the bend's basePoint replaces its node. The info text shows 1500.5 as
    // 1500.000, and a dimension from 1500.6 takes the rounded value 1501 while b keeps the
    // unrounded point.
    r.basePoints = true;
    EXPECT_NE(DimensionInfoText(first, second, true).find("L  = 1500.000"), std::string::npos);
    second.basePoint = {1500.6f, 0, 0};
    EXPECT_FLOAT_EQ(MakeDimension(first, second, r).value, 1501.0f);
    ExpectVec(MakeDimension(first, second, r).b, 1500.6f, 0, 0);

    struct Kind {
        int kind;
        bool mitred;
        const char* name;
    } kinds[] = {{0, false, "( From )"}, {2, false, "( Bend )"}, {2, true, "( Miter )"}, {9, false, "( Cold Spr. )"},
                 {6, false, "( Expansion joint )"}, {12, false, "( Bend )"}};
    for (const Kind& k : kinds)
        EXPECT_EQ(DimensionKindName(k.kind, k.mitred), k.name);
}

TEST(DimensionPlacing, BendObjectFromTheModel)
{
    using namespace tvw;
    PlantLayout p;
    p.systems = {"SYS"};
    p.materials = {"ST"};
    p.sections = {{"P100", 200.0f, 10.0f, "ST", false}};
    p.loadGroups = {"G1"};
    p.modes = {"M1"};
    p.branches = {PlantBranch{"10", {0, 0, 0}, 0,
                              {plantBend("20", {1, 0, 0}, {0, 1, 0}, 1500, "P100"), plantPipe("30", {0, 1, 0}, 1000, "P100")}}};
    Plant model;
    BinFile file(PlantBuilder(p).bytes());
    ASSERT_TRUE(model.Load(file));

    DimensionObject bend, pipeEnd;
    // The index counts node points along the branch: 1 is the bend's end node 20, and indexes
    // outside the model, 99 or -1, are rejected.
    ASSERT_TRUE(DimensionObjectAt(model, 1, bend));   // node "20" ends the bend
    ASSERT_TRUE(DimensionObjectAt(model, 2, pipeEnd));
    EXPECT_FALSE(DimensionObjectAt(model, 99, pipeEnd) || DimensionObjectAt(model, -1, pipeEnd));
    ASSERT_TRUE(bend.bend);
    EXPECT_NEAR(bend.bendRadius, 1500, 1e-2);
    EXPECT_NEAR(bend.bendAngle, M_PI / 2, 1e-4);
    // A 1500 radius bend turning from x to y ends at (1500, 1500, 0). Its tangents meet at (1500,
    // 0, 0), its centre is at (0, 1500, 0), and the arc midpoint is the centre plus 1500 ×
    // (0.7071, -0.7071), which is (1060.66, 439.34, 0).
    ExpectVec(bend.node, 1500, 1500, 0, 0.05f);
    ExpectVec(bend.basePoint, 1500, 0, 0, 0.05f);
    ExpectVec(bend.bendCentre, 0, 1500, 0, 0.05f);
    ExpectVec(bend.bendArc, 1060.66f, 439.34f, 0, 0.05f);
    EXPECT_NE(DimensionInfoText(bend, pipeEnd, false).find("Radius = 1500.000\r\nAngle  = 90.00 (deg.)"),
              std::string::npos);

    DimensionRequest r;
    r.choice = DimensionChoice::Radius;
    const Dimension radius = MakeDimension(bend, pipeEnd, r);
    EXPECT_EQ(radius.type, kDimRadius);
    EXPECT_NEAR(radius.value, 1500, 1e-2);
    // A radius dimension starts at the bend centre and points toward the arc midpoint. The angle
    // choice gives the bend angle in radians.
    ExpectVec(radius.a, 0, 1500, 0, 0.05f);
    ExpectVec(radius.direction, 0.7071f, -0.7071f, 0);
    r.choice = DimensionChoice::Angle;
    EXPECT_NEAR(MakeDimension(bend, pipeEnd, r).value, M_PI / 2, 1e-4);
}

TEST(DimensionParams, ValueFieldRoundTrip)
{
    Dimension d;
    d.type = kDimIsometric;
    d.value = 1234.56f;
    // The value field shows one decimal, so 1234.56 becomes 1234.6.
    EXPECT_EQ(DimensionValueField(d), "1234.6");
    struct Field {
        const char* text;
        float expected;   // the value afterwards
    } fields[] = {
        {"99.5", 99.5f}, {"  +12.25", 12.25f}, {"7.5 mm", 7.5f}, {"-3", -3.0f},
        {"abc", -3.0f},   // not a number: the value stays
        {"", -3.0f},
    };
    // Applying a field parses a leading number, accepting leading spaces, a sign and trailing
    // text. Text that is not a number, or an empty field, leaves the value as it was.
    for (const Field& f : fields) {
        ApplyDimensionValueField(d, f.text);
        EXPECT_FLOAT_EQ(d.value, f.expected) << f.text;
    }
    d.type = kDimCustom;
    // A custom dimension shows a single space in the value field. A radius without a value shows
    // an empty field, and applying "12" to it still leaves it without a value.
    EXPECT_EQ(DimensionValueField(d), " ");
    d.type = kDimRadius;
    d.value = kNoDimensionValue;
    EXPECT_EQ(DimensionValueField(d), "");
    ApplyDimensionValueField(d, "12");
    EXPECT_FALSE(d.HasValue());
}
