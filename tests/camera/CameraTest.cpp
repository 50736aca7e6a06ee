// Camera arithmetic: rotation limits, history, zoom steps, rubber band, wheel,
// fitting and projection, without a window.

#include "camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

using tv::Camera;

namespace {

// A camera of a 400 x 300 window on a model of size 2 (one unit = 150 pixels).
Camera MakeCamera()
{
    Camera c;
    c.Resize(400, 300);
    return c;
}

// Window x (pixels from the centre, rightwards) of a model point with screen
// coordinate u (model units after rotation), as the projection places it.
double ScreenX(const Camera& c, double u) { return (u + c.panUnitsX) * c.pixelsPerUnit / c.scale; }
// The vertical counterpart of ScreenX, with v and the result measured upwards.
double ScreenY(const Camera& c, double v) { return (v + c.panUnitsY) * c.pixelsPerUnit / c.scale; }

}  // namespace

TEST(Camera, RotationStepsWrapPhiAndClampTheta)
{
    enum Op { Left, Right, Up, Down };
    // Up lowers theta and Down raises it, while Left and Right lower and raise phi modulo 360. For
    // example, phi 358 turned right by 5 gives 363, which wraps to 3. Theta may pass ±90: -85 up
    // by 9 gives -94, which is kept, and 92 down by 3 gives 95.
    struct Case {
        int phi, theta;
        Op op;
        int step;
        int wantPhi, wantTheta;
    } cases[] = {
        {0, 25, Left, 5, 355, 25},
        {358, 25, Right, 5, 3, 25},
        {355, 25, Right, 5, 0, 25},
        {5, 25, Left, 5, 0, 25},
        {45, -90, Up, 10, 45, -95},
        {45, 90, Down, 3, 45, 93},   // only a result above 94 snaps
        {45, 92, Down, 3, 45, 95},
        {45, -85, Up, 9, 45, -94},   // -94 is not below -94
        {45, 93, Down, 1, 45, 94},
        {45, 94, Down, 1, 45, 95},   // 95 snaps to 95
        {45, -94, Up, 1, 45, -95},
    };
    for (const Case& k : cases) {
        Camera c = MakeCamera();
        c.phi = k.phi;
        c.theta = k.theta;
        switch (k.op) {
        case Left: c.RotateLeft(k.step); break;
        case Right: c.RotateRight(k.step); break;
        case Up: c.RotateUp(k.step); break;
        case Down: c.RotateDown(k.step); break;
        }
        // The op is printed as its enum value.
        EXPECT_EQ(c.phi, k.wantPhi) << "from phi " << k.phi << " op " << k.op;
        EXPECT_EQ(c.theta, k.wantTheta) << "from theta " << k.theta << " op " << k.op;
    }
}

// The camera starts at phi 45, so sixty single right steps end at 105. Every step records a state,
// but only the last 50 are kept, so undo stops at phiBefore[10], which is 55.
TEST(Camera, UndoRestoresAtMostTheLastFiftyStates)
{
    Camera c = MakeCamera();
    EXPECT_FALSE(c.UndoAvailable());
    std::vector<int> phiBefore;
    for (int k = 0; k < 60; ++k) {
        phiBefore.push_back(c.phi);
        c.RotateRight(1);
    }
    EXPECT_EQ(c.phi, 105);
    int undone = 0;
    while (c.Undo()) {
        ++undone;
        // phiBefore[60 - undone] is the phi from just before the step being undone.
        EXPECT_EQ(c.phi, phiBefore[60 - undone]);
    }
    EXPECT_EQ(undone, 50);
    EXPECT_EQ(c.phi, 55);   // the state before the 11th step
    EXPECT_FALSE(c.UndoAvailable());
}

TEST(Camera, UndoRestoresEveryRecordedValue)
{
    Camera c = MakeCamera();
    // The fields are set directly, and UpdateExtents brings the derived values in line. Direct
    // assignments record no history.
    c.scale = 0.5;
    c.panX = 12.0f;
    c.panY = -3.0f;
    c.centre = {1.0, 2.0, 3.0};
    c.theta = 10;
    c.UpdateExtents();
    c.MoveRight(8);
    c.RotateDown(20);
    // This assignment is not a recorded step. The two undos, of RotateDown and then MoveRight,
    // overwrite it with the centre saved before MoveRight.
    c.centre = {9.0, 9.0, 9.0};
    ASSERT_TRUE(c.Undo());
    ASSERT_TRUE(c.Undo());
    EXPECT_DOUBLE_EQ(c.scale, 0.5);
    EXPECT_FLOAT_EQ(c.panX, 12.0f);
    EXPECT_FLOAT_EQ(c.panY, -3.0f);
    EXPECT_EQ(c.theta, 10);
    EXPECT_EQ(c.centre, (std::array<double, 3>{1.0, 2.0, 3.0}));
    // panUnitsX must be recomputed from the restored panX, not left at its value from before the
    // undo.
    EXPECT_DOUBLE_EQ(c.panUnitsX, 12.0 / c.pixelsPerUnit);
}

TEST(Camera, ZoomWheelAndFixedViewsLeaveTheHistoryAlone)
{
    // None of these calls may push a state, so UndoAvailable stays false.
    Camera c = MakeCamera();
    c.ZoomInSubStep();
    c.WheelSubStep(10, 10, true);
    c.SetView(90, 0);
    c.Reset();
    EXPECT_FALSE(c.UndoAvailable());
}

TEST(Camera, KeyboardZoomIsTheSquareRootOfTwoInFourSubSteps)
{
    Camera c = MakeCamera();
    // Four sub-steps take the scale from 1 to 1/√2, so each one multiplies it by the eighth root
    // of 2. Eight zoom-out sub-steps from there reach √2.
    for (int k = 0; k < 4; ++k)
        c.ZoomInSubStep();
    EXPECT_NEAR(c.scale, 1.0 / std::sqrt(2.0), 1e-6);
    for (int k = 0; k < 8; ++k)
        c.ZoomOutSubStep();
    EXPECT_NEAR(c.scale, std::sqrt(2.0), 1e-6);
    // extent must stay equal to scale × halfSize after the zoom sub-steps.
    EXPECT_NEAR(c.extent, c.scale * c.halfSize, 1e-12);
}

TEST(Camera, WheelNotchZoomsByOnePointTwoOneAboutTheCursor)
{
    struct Case {
        int cursorX, cursorY;
        bool towardUser;
        double factor;
    } cases[] = {
        {300, 100, true, 1.21},
        {300, 100, false, 1.0 / 1.21},
        {200, 150, false, 1.0 / 1.21},
        {17, 280, true, 1.21},
    };
    // Two sub-steps make one notch, a factor of 1.21 either way. The model point under the cursor
    // must stay under it, whatever the starting pan and scale.
    for (const Case& k : cases) {
        Camera c = MakeCamera();
        c.panX = 30.0f;
        c.scale = 0.8;
        c.UpdateExtents();
        // a is the cursor's distance left of the window centre and b its distance above it. A
        // cursor at x 300 gives a = -100, a point 100 pixels right of centre.
        const int a = 200 - k.cursorX;
        const int b = 150 - k.cursorY;
        // The model point under the cursor (screen offsets -a rightwards, b upwards).
        const double u = -a * c.scale / c.pixelsPerUnit - c.panUnitsX;
        const double v = b * c.scale / c.pixelsPerUnit - c.panUnitsY;
        const double scaleBefore = c.scale;
        c.WheelSubStep(a, b, k.towardUser);
        c.WheelSubStep(a, b, k.towardUser);
        EXPECT_NEAR(c.scale / scaleBefore, k.factor, 1e-9);
        EXPECT_NEAR(ScreenX(c, u), -a, 1e-3);
        EXPECT_NEAR(ScreenY(c, v), b, 1e-3);
    }
}

TEST(Camera, RubberBandNeedsMoreThan25PixelsAndCentresTheBand)
{
    // A band of 25 on either side does not zoom, while 101 x 30 does, so both sides must exceed
    // 25. Worked for the wide band: the scale becomes 101 / 300 and the centre is (50, 15) after
    // integer halving, so the pan is 200 - 50 = 150 and 15 - 150 = -135.
    struct Case {
        int x0, y0, x1, y1;
        bool zooms;
        double scale;   // expected scale (start 1)
        float panX, panY;
    } cases[] = {
        {100, 100, 125, 125, false, 1.0, 0.0f, 0.0f},
        {100, 100, 200, 125, false, 1.0, 0.0f, 0.0f},
        {100, 100, 75, 75, false, 1.0, 0.0f, 0.0f},
        // 26 x 26 downwards: zoom in by min(400, 300) / 26; band centre (113, 113).
        {100, 100, 126, 126, true, 26.0 / 300.0, 87.0f, -37.0f},
        // Upwards: zoom out by the same rule; the integer half rounds toward zero.
        {126, 126, 100, 100, true, 300.0 / 26.0, -87.0f, 37.0f},
        // A wide band: the larger side decides.
        {0, 0, 101, 30, true, 101.0 / 300.0, 150.0f, -135.0f},
    };
    for (const Case& k : cases) {
        Camera c = MakeCamera();
        EXPECT_EQ(c.BandZoom(k.x0, k.y0, k.x1, k.y1), k.zooms) << k.x0 << "," << k.y0 << " " << k.x1 << "," << k.y1;
        EXPECT_NEAR(c.scale, k.scale, 1e-9);
        EXPECT_FLOAT_EQ(c.panX, k.panX);
        EXPECT_FLOAT_EQ(c.panY, k.panY);
        // Only a band that zooms records an undo state.
        EXPECT_EQ(c.UndoAvailable(), k.zooms);
    }
}

TEST(Camera, RubberBandZoomInBringsTheBandCentreToTheWindowCentre)
{
    Camera c = MakeCamera();
    // Band centre 80 pixels right of and 40 pixels above the window centre.
    const double u = 80 * c.scale / c.pixelsPerUnit;
    const double v = 40 * c.scale / c.pixelsPerUnit;
    ASSERT_TRUE(c.BandZoom(250, 80, 310, 140));
    EXPECT_NEAR(ScreenX(c, u), 0.0, 1e-3);
    EXPECT_NEAR(ScreenY(c, v), 0.0, 1e-3);
}

TEST(Camera, PanStepsFollowTheScale)
{
    Camera c = MakeCamera();
    // At scale 0.5 the stored pan moves by step × scale. MoveLeft(10) gives -5 and MoveUp(20)
    // gives +10, then MoveDown(4) brings 10 to 8 and MoveRight(2) brings -5 to -4.
    c.scale = 0.5;
    c.MoveLeft(10);
    EXPECT_FLOAT_EQ(c.panX, -5.0f);
    c.MoveUp(20);
    EXPECT_FLOAT_EQ(c.panY, 10.0f);
    c.MoveDown(4);
    c.MoveRight(2);
    EXPECT_FLOAT_EQ(c.panX, -4.0f);
    EXPECT_FLOAT_EQ(c.panY, 8.0f);
    EXPECT_DOUBLE_EQ(c.panUnitsY, 8.0 / c.pixelsPerUnit);
    // A pan step moves the picture by the given pixels at any scale.
    const double before = ScreenX(c, 0.3);
    c.MoveRight(7);
    EXPECT_NEAR(ScreenX(c, 0.3) - before, 7.0, 1e-4);
}

TEST(Camera, ResizeAndFitToModel)
{
    Camera c;
    // A zero or negative side is refused with false.
    EXPECT_FALSE(c.Resize(0, 300));
    EXPECT_FALSE(c.Resize(400, -1));
    ASSERT_TRUE(c.Resize(400, 300));
    EXPECT_DOUBLE_EQ(c.pixelsPerUnit, 150.0);

    // Model sizes of zero or below are ignored: halfSize stays 1 and the centre stays at the
    // origin.
    c.FitToModel(0.0, {5, 5, 5});
    c.FitToModel(-3.0, {5, 5, 5});
    EXPECT_DOUBLE_EQ(c.halfSize, 1.0);
    EXPECT_DOUBLE_EQ(c.pixelsPerUnit, 150.0);
    EXPECT_EQ(c.centre, (std::array<double, 3>{0, 0, 0}));

    c.scale = 0.3;
    c.panX = 60.0f;
    // Size 600 gives halfSize 300 and resets the scale to 1. pixelsPerUnit becomes 150 / 300 =
    // 0.5, the shorter side's half divided by halfSize.
    c.FitToModel(600.0, {1, 2, 3});
    EXPECT_DOUBLE_EQ(c.halfSize, 300.0);
    EXPECT_DOUBLE_EQ(c.scale, 1.0);
    EXPECT_DOUBLE_EQ(c.pixelsPerUnit, 0.5);
    EXPECT_FLOAT_EQ(c.panX, 60.0f);   // the pan in pixels is kept
    EXPECT_EQ(c.centre, (std::array<double, 3>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(c.PixelScale(), 0.5);

    // A resize keeps the pan in model units.
    const double units = c.panUnitsX;
    // At 800 x 600: 300 / 300 = 1 pixel per unit. panX is rescaled so that the pan in model units
    // stays the same.
    ASSERT_TRUE(c.Resize(800, 600));
    EXPECT_DOUBLE_EQ(c.pixelsPerUnit, 1.0);
    EXPECT_NEAR(c.panUnitsX, units, 1e-9);

    // Unlike FitToModel, ShowWholeModel also zeroes the pan.
    c.ShowWholeModel(600.0, {4, 5, 6});
    EXPECT_FLOAT_EQ(c.panX, 0.0f);
    EXPECT_DOUBLE_EQ(c.scale, 1.0);
    EXPECT_EQ(c.centre, (std::array<double, 3>{4, 5, 6}));
}

TEST(Camera, ProjectionFollowsTheLongerSide)
{
    // A fresh camera has an extent of 1. The longer side is widened by the aspect ratio, so 400 x
    // 200 spans x from -2 to 2 and y from -1 to 1. The near and far values are fixed at ±2000 in
    // orthographic mode.
    struct Case {
        int w, h;
        double left, top;
    } cases[] = {
        {400, 200, -2.0, 1.0},   // wide: x +-extentX, y +-extent
        {200, 400, -1.0, 2.0},   // tall: x +-extent, y +-extentY
        {300, 300, -1.0, 1.0},
    };
    for (const Case& k : cases) {
        Camera c;
        c.Resize(k.w, k.h);
        const tv::Projection p = c.CurrentProjection();
        EXPECT_TRUE(p.orthographic);
        EXPECT_DOUBLE_EQ(p.left, k.left) << k.w << "x" << k.h;
        EXPECT_DOUBLE_EQ(p.right, -k.left);
        EXPECT_DOUBLE_EQ(p.top, k.top);
        EXPECT_DOUBLE_EQ(p.bottom, -k.top);
        EXPECT_DOUBLE_EQ(p.nearValue, 2000.0);
        EXPECT_DOUBLE_EQ(p.farValue, -2000.0);
    }
    Camera c;
    c.Resize(400, 200);
    c.FitToModel(100.0, {0, 0, 0});
    // These are the expected perspective values for a model of size 100 in a 400 x 200 window.
    // aspect is width / height.
    c.orthographic = false;
    const tv::Projection p = c.CurrentProjection();
    EXPECT_FALSE(p.orthographic);
    EXPECT_DOUBLE_EQ(p.fovY, 50.0);
    EXPECT_DOUBLE_EQ(p.aspect, 2.0);
    EXPECT_DOUBLE_EQ(p.eyeDistance, 150.0);
    EXPECT_DOUBLE_EQ(p.nearValue, 100.1);
}

TEST(Camera, AutomaticCentreIsTheMiddleOfTheHitNodes)
{
    std::array<double, 3> centre{7, 7, 7};
    // An empty node list returns false and leaves the centre untouched.
    EXPECT_FALSE(tv::AutomaticCentre({}, centre));
    EXPECT_EQ(centre, (std::array<double, 3>{7, 7, 7}));
    // The result is the middle of the bounding box, not the mean: x 0..4 gives 2, y -10..10 gives
    // 0 and z -5..5 gives 0, where the mean z would be 5/3.
    ASSERT_TRUE(tv::AutomaticCentre({{0, -10, 5}, {4, 10, 5}, {2, 0, -5}}, centre));
    EXPECT_EQ(centre, (std::array<double, 3>{2, 0, 0}));
    ASSERT_TRUE(tv::AutomaticCentre({{3, 4, 5}}, centre));
    EXPECT_EQ(centre, (std::array<double, 3>{3, 4, 5}));
}

TEST(Camera, HeldArrowStepGrowsAfterTheThirdStep)
{
    // Step reads the current step and Advance counts one held repeat. Twenty repeats from a
    // setting of 5 give three steps of 5, thirteen of 10 and four of 15.
    tv::RepeatedRotation r(5);
    std::vector<int> steps;
    for (int k = 0; k < 20; ++k) {
        steps.push_back(r.Step());
        r.Advance();
    }
    std::vector<int> want = {5, 5, 5};
    want.insert(want.end(), 13, 10);   // counter runs from -10 up to 2
    want.insert(want.end(), 4, 15);
    EXPECT_EQ(steps, want);
}

TEST(Camera, MouseDragRotatesInWholeMultiplesOfTheStep)
{
    // Positive dx turns left, negative dx right, positive dy up and negative dy down. The step is
    // the setting times the truncated distance over twice the setting: 29 with setting 5 gives
    // trunc(2.9) × 5 = 10.
    struct Case {
        int dx, dy, setting;
        tv::DragRotation::Kind kind;
        int step;
    } cases[] = {
        {10, 0, 5, tv::DragRotation::Left, 5},
        {29, 3, 5, tv::DragRotation::Left, 10},
        {-12, 0, 5, tv::DragRotation::Right, 5},
        {0, 10, 5, tv::DragRotation::Up, 5},
        {2, -25, 5, tv::DragRotation::Down, 10},
        {10, 10, 5, tv::DragRotation::Up, 5},   // equal: the vertical decides
        {12, 0, 0, tv::DragRotation::Left, 5},  // setting 0 counts as 5: 5 x trunc(12 / 10)
        {4, 0, 2, tv::DragRotation::Left, 2},
        {2, 0, 2, tv::DragRotation::None, 0},  // not beyond d
    };
    for (const Case& k : cases) {
        const tv::DragRotation r = tv::RotationForDrag(k.dx, k.dy, k.setting);
        EXPECT_EQ(r.kind, k.kind) << k.dx << "," << k.dy;
        EXPECT_EQ(r.step, k.step) << k.dx << "," << k.dy;
    }
    // With setting 5, a movement counts once either component reaches 10 in size. 9 and -9 do not.
    EXPECT_FALSE(tv::DragMovementCounts(9, -9, 5));
    EXPECT_TRUE(tv::DragMovementCounts(10, 0, 5));
    EXPECT_TRUE(tv::DragMovementCounts(0, -10, 5));
}
