// The parts of support drawing that need no GL context: blinking, the pair of
// a double support, the screen-sized direction glyph and the force arrows.

#include "SupportTestHelpers.h"
#include "geometry/supports/SupportDraw.h"
#include "model/PlantSupports.h"

#include <gtest/gtest.h>

#include <cmath>

using tv::SVec3;

namespace {

// A looser default tolerance, 1e-3, than the other vector checks.
void expectNear(const SVec3& a, const SVec3& b, float tol = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(SupportBlink, OnlyFaultySupportsBlinkAndStoppingShowsThemAgain)
{
    // `ok` is never marked faulty and must ignore every toggle.
    AnchorSpt ok, faulty;
    faulty.SetFaulty(1);
    // Marking a support faulty starts it at phase 1 and visible.
    EXPECT_EQ(faulty.BlinkPhase(), 1);
    EXPECT_FALSE(faulty.IsBlinkedOut());
    for (int tick = 0; tick < 3; ++tick) {
        ok.ToggleBlink();
        faulty.ToggleBlink();
        EXPECT_EQ(ok.BlinkPhase(), 1);
        EXPECT_FALSE(ok.IsBlinkedOut());
        // Each toggle flips a faulty support starting from visible, so it is out on ticks 0 and 2
        // and back on tick 1.
        EXPECT_EQ(faulty.IsBlinkedOut(), tick % 2 == 0) << tick;
    }
    // After three ticks the faulty support is out; StopBlink brings it back to phase 1 and visible
    // anyway.
    faulty.StopBlink();
    EXPECT_EQ(faulty.BlinkPhase(), 1);
    EXPECT_FALSE(faulty.IsBlinkedOut());
}

TEST(SupportBlink, ModelTogglesAndClearsItsSupports)
{
    // The local subclass makes the protected AddSupport and ClearSupports callable from the test.
    struct Model : PlantSupports {
        using PlantSupports::AddSupport;
        using PlantSupports::ClearSupports;
    } model;
    model.AddSupport(std::make_unique<AnchorSpt>());
    // AddSupport returns the stored support, so SetFaulty acts on the one the model holds.
    model.AddSupport(std::make_unique<GapSpt>())->SetFaulty(2);
    ASSERT_EQ(model.SupportCount(), 2);
    // Indices follow the order of adding from 0, and both out-of-range ends give nullptr.
    EXPECT_EQ(model.Support(1)->Index(), 1);
    EXPECT_EQ(model.Support(2), nullptr);
    EXPECT_EQ(model.Support(-1), nullptr);
    model.ToggleSupportBlink();
    EXPECT_FALSE(model.Support(0)->IsBlinkedOut());
    // One model toggle blinks out only the faulty support.
    EXPECT_TRUE(model.Support(1)->IsBlinkedOut());
    model.StopSupportBlink();
    EXPECT_FALSE(model.Support(1)->IsBlinkedOut());
    model.ClearSupports();
    EXPECT_EQ(model.SupportCount(), 0);
}

TEST(SupportShown, ShownNeedsBothTheKindAndTheSupportSwitchedOn)
{
    GuidSpt g;
    EXPECT_FALSE(g.IsShown());   // kinds start hidden until show/hide sets them
    g.SetShownByKind(true);
    // The support's own switch starts on, so turning its kind on is enough; turning either off
    // hides it.
    EXPECT_TRUE(g.IsShown());
    g.SetShown(false);
    EXPECT_FALSE(g.IsShown());
}

TEST(DoubleSupport, PairLiesAcrossOrAlongThePipeByRotateAngle)
{
    struct Case {
        const char* what;
        SVec3 direction;
        int angle;
        SVec3 first;
    } cases[] = {
        {"horizontal pipe along x, angle 0", {1, 0, 0}, 0, {0, 30, 0}},
        {"horizontal pipe along x, angle 90", {1, 0, 0}, 90, {-30, 0, 0}},
        {"vertical pipe, angle 0", {0, 0, 1}, 0, {-30, 0, 0}},
        {"vertical pipe, angle 90", {0, 0, -1}, 90, {0, -30, 0}},
        {"horizontal pipe along y, angle 0", {0, 1, 0}, 0, {-30, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SVec3 shifts[2];
        // The distance is 3 × 10 × 1 = 30. A pipe along x at angle 0 puts the pair on ±y, across
        // it; angle 90 moves them onto ±x, along it.
        tv::doublePairShifts(c.direction, c.angle, 3.0f * 10.0f * 1.0f, shifts);
        expectNear(shifts[0], c.first, 0.01f);
        // The second shift is always the negative of the first, so the pair sits symmetrically
        // about the node.
        expectNear(shifts[1], -c.first, 0.01f);
    }
}

TEST(DoubleSupport, OnlyHangersSpringSupportsAndRodHangersCanBeDouble)
{
    EXPECT_TRUE(HangerSpt().CanBeDouble());
    EXPECT_TRUE(SHangerSpt().CanBeDouble());
    EXPECT_TRUE(ConstHangerSpt().CanBeDouble());
    EXPECT_TRUE(SConstHangerSpt().CanBeDouble());
    EXPECT_TRUE(RodhSpt().CanBeDouble());
    EXPECT_FALSE(AnchorSpt().CanBeDouble());
    EXPECT_FALSE(DamperSpt().CanBeDouble());

    RodhSpt r;
    r.SetRotateAngle(45);
    EXPECT_EQ(r.GetRotateAngle(), 45);
    GapSpt g;
    g.SetRotateAngle(45);
    // RodhSpt stores the angle while GapSpt ignores it and keeps 0.
    EXPECT_EQ(g.GetRotateAngle(), 0);
}

// Orthographic view down -z: x and y map to pixels at `zoom` pixels per unit.
tv::PixelProjector ortho(float zoom)
{
    // The screen centre is (400, 300), and projection never fails.
    return [zoom](const SVec3& p, float& px, float& py) {
        px = 400.0f + p.x * zoom;
        py = 300.0f + p.y * zoom;
        return true;
    };
}

TEST(DirectionGlyph, KeepsItsSizeOnScreenAtEveryZoom)
{
    for (float zoom : {0.01f, 1.0f, 3.0f, 250.0f}) {
        const float w = tv::directionGlyphUnit(ortho(zoom), {1, 2, 3}, {1, 0, 0}, zoom);
        ASSERT_GT(w, 0.0f) << zoom;
        // The glyph spans 15 units, so keeping 7.5 pixels needs w = 0.5 / zoom; at zoom 250, w is
        // 0.002.
        EXPECT_NEAR(15.0f * w * zoom, 7.5f, 1e-3f) << zoom;
    }
    // A slanted direction shows shorter on screen, so its unit grows.
    const float slanted = tv::directionGlyphUnit(ortho(1.0f), {}, {0.6f, 0, 0.8f}, 1.0f);
    // (0.6, 0, 0.8) shows only 0.6 of its length on screen, so the unit grows to 0.5 / 0.6 ≈
    // 0.833.
    EXPECT_NEAR(slanted * 0.6f * 15.0f, 7.5f, 1e-3f);
}

TEST(DirectionGlyph, SeenEndOnOrWithoutDirectionItDrawsNothing)
{
    // A direction along the view axis, a zero direction, zoom 0 and a failing projector each
    // return 0, which means nothing is drawn.
    EXPECT_EQ(tv::directionGlyphUnit(ortho(1.0f), {1, 1, 1}, {0, 0, 1}, 1.0f), 0.0f);
    EXPECT_EQ(tv::directionGlyphUnit(ortho(1.0f), {1, 1, 1}, {0, 0, 0}, 1.0f), 0.0f);
    EXPECT_EQ(tv::directionGlyphUnit(ortho(1.0f), {1, 1, 1}, {1, 0, 0}, 0.0f), 0.0f);
    auto failing = [](const SVec3&, float&, float&) { return false; };
    EXPECT_EQ(tv::directionGlyphUnit(failing, {1, 1, 1}, {1, 0, 0}, 1.0f), 0.0f);
}

TEST(AxisArrows, ShaftsOnTheNonZeroAxesWithBarbsAtTheTipOrBackAtTheNode)
{
    const SVec3 q{1, 1, 1};
    // Forces (2, 0, -3): x and z are non-zero, y is skipped, and each drawn axis gets a 10-long
    // shaft from q.
    const auto forward = tv::axisArrows(q, 10.0f, {2, 0, -3}, false);
    ASSERT_EQ(forward.size(), 10u);   // two axes: shaft and four barbs each
    expectNear(forward[0].first, q);
    expectNear(forward[0].second, q + SVec3{10, 0, 0});
    expectNear(forward[1].first, q + SVec3{10, 0, 0});
    // The first barb runs from the tip (11, 1, 1) back 2 along the axis and 0.5 out in each other
    // axis, to (9, 1.5, 1.5).
    expectNear(forward[1].second, q + SVec3{8, 0.5f, 0.5f});
    expectNear(forward[5].second, q + SVec3{0, 0, 10});
    expectNear(forward[6].first, q + SVec3{0, 0, 10});   // barbs at the tip even for -3

    // With the last argument true, the negative z force puts its barbs at the node.
    const auto back = tv::axisArrows(q, 10.0f, {0, 0, -3}, true);
    ASSERT_EQ(back.size(), 5u);
    expectNear(back[1].first, q);   // a negative force points back at the node
    // The barb runs from q 2 along +z and 0.5 out in x and y.
    expectNear(back[1].second, q + SVec3{0.5f, 0.5f, 2});

    // When all forces are zero, no lines are drawn.
    EXPECT_TRUE(tv::axisArrows(q, 10.0f, {0, 0, 0}, true).empty());
}

} // namespace
