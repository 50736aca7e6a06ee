// The view in a real window: what a frame shows (background, axes tripod, the
// model layer), off-screen pictures, the clipboard copy, the frozen picture,
// picking through the selection pass, and input turned into camera changes.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "commands/Command.h"
#include "document/Document.h"
#include "view/MainView.h"
#include "render/scene/SceneLayers.h"
#include "view/GLDrawScope.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWheelEvent>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using tvtest::WaitFor;

// Squares in the plane z = const, each with a name and a colour.
class QuadLayers : public tv::SceneLayers {
public:
    // One square: `name` is loaded as its picking name in the selection pass, and `half` is half
    // its side. It is centred on the z axis at height `z` and drawn in colour r, g, b.
    struct Quad {
        unsigned name;
        double half;
        double z;
        float r, g, b;
    };
    // Drawn in vector order by both DrawModel and DrawForPicking. The picking test swaps that
    // order to show that depth, not order, decides which square shows and which is picked.
    std::vector<Quad> quads;
    // A node's picking name is its index in this vector, so a pick result of 0 means nodes[0].
    // NodePoint reads the same entries.
    std::vector<std::array<double, 3>> nodes;
    std::vector<std::array<double, 3>> anchors;   // dimension anchor points, named 42, 43, ...
    // Zero or less means the layer has no bounds: Bounds then returns false and leaves its outputs
    // untouched.
    double size = 0.0;
    std::array<double, 3> centre{0, 0, 0};

    // Gives the view the model size and centre that it fits the camera to when a model is loaded.
    // In the fitting test, size 10 becomes halfSize 5.
    bool Bounds(double& s, std::array<double, 3>& c) const override
    {
        if (size <= 0.0)
            return false;
        s = size;
        c = centre;
        return true;
    }
    // Any index outside `nodes`, negative ones included, gives false and leaves `p` as it was.
    bool NodePoint(int index, std::array<double, 3>& p) const override
    {
        if (index < 0 || index >= static_cast<int>(nodes.size()))
            return false;
        p = nodes[index];
        return true;
    }
    // With lighting and the client arrays switched off, the glColor3f set before each square is
    // the colour that reaches the frame.
    void DrawModel(const tv::SceneParams&) override
    {
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisable(GL_LIGHTING);
        for (const Quad& q : quads) {
            glColor3f(q.r, q.g, q.b);
            DrawQuad(q);
        }
    }
    // `elements` chooses the set: either the squares under their own names, or the nodes as single
    // points under their indices. Names from the two sets can coincide, so the flag is what tells
    // them apart.
    void DrawForPicking(bool elements) override
    {
        if (elements) {
            for (const Quad& q : quads) {
                glLoadName(q.name);
                DrawQuad(q);
            }
        } else {
            for (std::size_t k = 0; k < nodes.size(); ++k) {
                glLoadName(static_cast<GLuint>(k));
                glBegin(GL_POINTS);
                glVertex3d(nodes[k][0], nodes[k][1], nodes[k][2]);
                glEnd();
            }
        }
    }
    // Anchor names start at 42, so a pick result of 42 means anchors[0]. The return value says
    // whether anything was drawn.
    bool DrawDimensionAnchors() override
    {
        for (std::size_t k = 0; k < anchors.size(); ++k) {
            glLoadName(static_cast<GLuint>(42 + k));
            glBegin(GL_POINTS);
            glVertex3d(anchors[k][0], anchors[k][1], anchors[k][2]);
            glEnd();
        }
        return !anchors.empty();
    }

private:
    // The same four corners serve the colour pass and the picking pass, so a square covers the
    // same pixels in both.
    static void DrawQuad(const Quad& q)
    {
        glBegin(GL_QUADS);
        glVertex3d(-q.half, -q.half, q.z);
        glVertex3d(q.half, -q.half, q.z);
        glVertex3d(q.half, q.half, q.z);
        glVertex3d(-q.half, q.half, q.z);
        glEnd();
    }
};

// The main view with the Shift key under the test's control.
class TestView : public MainView {
public:
    // Created without a parent widget; the fixture owns it through a unique_ptr.
    TestView() : MainView(nullptr) {}
    // ShiftHeld returns this value instead of the keyboard state, so picking with Shift is tested
    // without sending key events.
    bool shift = false;

protected:
    bool ShiftHeld() const override { return shift; }
};

// Some pixel within `radius` of (x, y) satisfies the test.
bool AnyNear(const QImage& image, int x, int y, int radius, const std::function<bool(QColor)>& test)
{
    // Scans a square of (2·radius+1)² pixels and skips those outside the image; radius 1 checks 9
    // pixels.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() && test(image.pixelColor(px, py)))
                return true;
        }
    return false;
}

// Allows a difference of up to 2 in each channel; for example (12, 28, 201) still matches 10, 30,
// 200.
bool SameColour(QColor c, int r, int g, int b)
{
    return std::abs(c.red() - r) <= 2 && std::abs(c.green() - g) <= 2 && std::abs(c.blue() - b) <= 2;
}

// Channel 0 is red, 1 is green and 2 is blue, and the chosen one must beat each of the others by
// at least 25. For example, (200, 175, 10) is red-dominant but (200, 176, 10) is not.
bool Dominant(QColor c, int channel)
{
    const int v[3] = {c.red(), c.green(), c.blue()};
    for (int k = 0; k < 3; ++k)
        if (k != channel && v[channel] < v[k] + 25)
            return false;
    return true;
}

class ViewTest : public ::testing::Test {
public:
    // Waits until the context exists and the camera has taken the 300-pixel width, because the
    // tests read pixels and camera values in that size.
    void SetUp() override
    {
        view = std::make_unique<TestView>();
        view->resize(300, 200);
        view->show();
        ASSERT_TRUE(WaitFor([this] { return view->HasContext() && view->Camera().width == 300; }))
            << "no OpenGL context for the view";
    }

    // From above: model x to the right, y upwards, z toward the viewer.
    void ViewFromAbove() { tvtest::RunViewCommand(*view, tv::cmd::ViewZ); }

    // Sends the press and then the release, so handlers that act on release, such as restoring
    // hidden labels, finish within one call.
    void SendKey(int key, Qt::KeyboardModifiers mods)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(view.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(view.get(), &release);
    }

    // Press and release events carry the left button as the button that changed, and moves carry
    // none. `buttons` is the set held after the event.
    void SendMouse(QEvent::Type type, QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(p), view->mapToGlobal(QPointF(p)), button, buttons, mods);
        QApplication::sendEvent(view.get(), &event);
    }

    std::unique_ptr<TestView> view;
    // Handed to the view by address through SetLayers; tests that never call it draw without this
    // model layer.
    QuadLayers layers;
};

}  // namespace

TEST_F(ViewTest, FrameShowsTheBackgroundColourOnScreenAndOffScreen)
{
    tv::ViewSettings s;
    s.backgroundColour = 0x00C81E0A;   // red 10, green 30, blue 200
    view->SetSettings(s);
    const QImage screen = view->grabFramebuffer();
    ASSERT_EQ(screen.size(), QSize(300, 200));
    EXPECT_TRUE(SameColour(screen.pixelColor(200, 60), 10, 30, 200)) << screen.pixelColor(200, 60).name().toStdString();

    // Checked near its upper-right corner, away from the tripod in the lower-left corner.
    const QImage off = view->RenderImage(QSize(123, 77), false);
    ASSERT_EQ(off.size(), QSize(123, 77));
    EXPECT_TRUE(SameColour(off.pixelColor(110, 5), 10, 30, 200));
    // A second argument of true gives a white background whatever the setting; the clipboard copy
    // shows the same white.
    const QImage white = view->RenderImage(QSize(64, 48), true);
    ASSERT_EQ(white.size(), QSize(64, 48));
    EXPECT_TRUE(SameColour(white.pixelColor(60, 5), 255, 255, 255));

    // The off-screen drawing mode shows the same picture in the window.
    s.offscreenDrawing = true;
    view->SetSettings(s);
    const QImage viaBuffer = view->grabFramebuffer();
    EXPECT_TRUE(SameColour(viaBuffer.pixelColor(200, 60), 10, 30, 200));
    // (50, 149) is the tripod centre in a 200-pixel-high picture: 50 in from the left and 200 − 1
    // − 50 rows from the top.
    EXPECT_TRUE(AnyNear(viaBuffer, 50, 149, 2, [](QColor c) { return !SameColour(c, 10, 30, 200); }))
        << "the axes are missing from the off-screen picture";
}

// The middle button drags the picture along whatever the mode, pixel for pixel.
TEST_F(ViewTest, MiddleButtonDragPansInEveryMode)
{
    ViewFromAbove();
    for (const int mode : {tv::ModeRotate, tv::ModeZoom, tv::ModeSelect, tv::ModeText}) {
        SCOPED_TRACE(mode);
        view->SetMode(mode);
        // The expected pan is worked out with the camera's own moves: the drag from (100, 100) to
        // (130, 110) is 30 right and 10 down. The intermediate move at (110, 104) must not add to
        // that total.
        tv::Camera expected = view->Camera();
        expected.MoveRight(30);
        expected.MoveDown(10);
        const auto send = [this](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent e(type, p, view->mapToGlobal(p), button, held, Qt::NoModifier);
            QApplication::sendEvent(view.get(), &e);
        };
        send(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton);
        send(QEvent::MouseMove, {110, 104}, Qt::NoButton, Qt::MiddleButton);
        send(QEvent::MouseMove, {130, 110}, Qt::NoButton, Qt::MiddleButton);
        send(QEvent::MouseButtonRelease, {130, 110}, Qt::MiddleButton, Qt::NoButton);
        EXPECT_FLOAT_EQ(view->Camera().panX, expected.panX);
        EXPECT_FLOAT_EQ(view->Camera().panY, expected.panY);
        // Moves after the release pan no more.
        const float panX = view->Camera().panX;
        send(QEvent::MouseMove, {160, 110}, Qt::NoButton, Qt::NoButton);
        EXPECT_FLOAT_EQ(view->Camera().panX, panX);
    }
}

TEST_F(ViewTest, AxesTripodSitsInTheLowerLeftCornerAndFollowsShiftArrows)
{
    const QImage image = view->RenderImage(QSize(300, 200), false);
    ASSERT_FALSE(image.isNull());
    // At phi 45, theta 25 the tripod's centre is 50 pixels from the lower-left corner;
    // Z points up, X to the lower left, Y to the lower right (33 pixels per unit).
    const int cx = 50;
    // Image rows count from the top, so 50 pixels above the bottom of a 200-high picture is row
    // 149.
    const int cy = 200 - 1 - 50;
    EXPECT_TRUE(AnyNear(image, cx, cy, 1, [](QColor c) {
        // Grey means red is below 230 and each neighbouring pair of channels is within 30 of each
        // other.
        return c.red() < 230 && std::abs(c.red() - c.green()) < 30 && std::abs(c.green() - c.blue()) < 30;
    })) << "grey sphere";
    // Each arrow tip is sought about 15 pixels from the centre in the direction its axis points,
    // with 3 pixels of slack.
    EXPECT_TRUE(AnyNear(image, cx, cy - 15, 3, [](QColor c) { return Dominant(c, 2); })) << "blue Z arrow";
    EXPECT_TRUE(AnyNear(image, cx - 12, cy + 5, 3, [](QColor c) { return Dominant(c, 0); })) << "red X arrow";
    EXPECT_TRUE(AnyNear(image, cx + 12, cy + 5, 3, [](QColor c) { return Dominant(c, 1); })) << "green Y arrow";
    // Nothing of it outside its 100 x 100 corner.
    for (int x = 110; x < 300; x += 7)
        for (int y = 0; y < 200; y += 7)
            ASSERT_TRUE(SameColour(image.pixelColor(x, y), 255, 255, 255)) << x << "," << y;

    // Each Shift+arrow moves the tripod 10 pixels: two rights give axesX 20, and one up gives
    // axesY 10. A positive axesY moves it up the picture, 10 rows nearer the top.
    SendKey(Qt::Key_Right, Qt::ShiftModifier);
    SendKey(Qt::Key_Right, Qt::ShiftModifier);
    SendKey(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(view->axesX, 20);
    EXPECT_EQ(view->axesY, 10);
    const QImage moved = view->RenderImage(QSize(300, 200), false);
    // The Z arrow now sits 20 pixels right and 10 rows higher, and its old spot shows no blue.
    EXPECT_TRUE(AnyNear(moved, cx + 20, cy - 10 - 15, 3, [](QColor c) { return Dominant(c, 2); }));
    EXPECT_FALSE(AnyNear(moved, cx, cy - 15, 1, [](QColor c) { return Dominant(c, 2); }));
}

// The scope makes the view's context current, and on leaving it puts back whatever was current
// before, even when nothing was.
TEST_F(ViewTest, DrawScopeRestoresThePreviousContext)
{
    // A second context, made current on an off-screen surface, is the one the scope has to put
    // back.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext other;
    ASSERT_TRUE(other.create());
    ASSERT_TRUE(other.makeCurrent(&surface));
    {
        GLDrawScope dc(view.get());
        EXPECT_TRUE(dc.Valid());
        EXPECT_EQ(QOpenGLContext::currentContext(), view->context());
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), &other);
    other.doneCurrent();
    {
        GLDrawScope dc(view.get());
        EXPECT_EQ(QOpenGLContext::currentContext(), view->context());
    }
    // Nothing was current before this scope, so nothing is current after it.
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);

    // A target that cannot be made leaves the scope without a drawing target.
    QImage image;
    {
        // With a zero width no image target can be made, so Valid is false and the image stays
        // null.
        GLDrawScope dc(view.get(), &image, QSize(0, 10));
        EXPECT_FALSE(dc.Valid());
    }
    EXPECT_TRUE(image.isNull());
    // A scope built with no widget is also invalid.
    GLDrawScope unbound(nullptr);
    EXPECT_FALSE(unbound.Valid());
}

TEST_F(ViewTest, ModelLayerAndPickingSeeTheSameScene)
{
    ViewFromAbove();
    // One unit is 100 pixels (window 300 x 200, model size 2). The small square is
    // nearer the viewer.
    const QuadLayers::Quad big{7, 0.4, 0.0, 0.0f, 0.8f, 0.0f};
    const QuadLayers::Quad small{9, 0.1, 0.1, 0.9f, 0.0f, 0.0f};
    // Both drawing orders must give the same picture and the same picks.
    for (bool smallFirst : {false, true}) {
        layers.quads = smallFirst ? std::vector<QuadLayers::Quad>{small, big} : std::vector<QuadLayers::Quad>{big, small};
        view->SetLayers(&layers);
        const QImage image = view->RenderImage(QSize(300, 200), false);
        EXPECT_TRUE(Dominant(image.pixelColor(150, 100), 0)) << "small square in front";
        EXPECT_TRUE(Dominant(image.pixelColor(180, 100), 1)) << "big square around it";
        EXPECT_TRUE(SameColour(image.pixelColor(250, 100), 255, 255, 255));

        view->SetMode(tv::ModeSelect);
        EXPECT_EQ(view->PickObject(150, 100), 9) << "nearest wins, small first " << smallFirst;
        // x = 182 lies inside the big square only, whose edge is at 190.
        EXPECT_EQ(view->PickObject(182, 100), 7);
        // A point outside both squares gives -1.
        EXPECT_EQ(view->PickObject(20, 20), -1);
    }
}

TEST_F(ViewTest, HoveredNodeGetsAGreenSphereInThePickingModes)
{
    ViewFromAbove();
    // Seen from above, x = 0.5 falls on pixel (200, 100), 50 pixels right of the centre.
    layers.nodes = {{0.5, 0.0, 0.0}};
    view->SetLayers(&layers);
    // Index 0 is the only node.
    view->SetHoveredObject(0);
    struct Case {
        int mode;
        bool marked;
    } cases[] = {{tv::ModeNodeInfo, true}, {tv::ModeDistance, true}, {tv::ModeSelect, false}, {tv::ModeRotate, false}};
    for (const Case& k : cases) {
        view->SetMode(k.mode);
        const QImage image = view->RenderImage(QSize(300, 200), false);
        EXPECT_EQ(Dominant(image.pixelColor(200, 100), 1), k.marked) << "mode " << k.mode;
        // The centre pixel stays background, so the marker does not reach 50 pixels to the left.
        EXPECT_TRUE(SameColour(image.pixelColor(150, 100), 255, 255, 255));
    }
}

TEST_F(ViewTest, DimensionAnchorsArePickedWhenNoNodeIsHit)
{
    ViewFromAbove();
    // The node at x = −1 lands on pixel (50, 100). The anchor at (0.5, 0.5) lands on (200, 50),
    // because y up means 50 rows above the middle row.
    layers.nodes = {{-1.0, 0.0, 0.0}};
    layers.anchors = {{0.5, 0.5, 0.0}};
    view->SetLayers(&layers);
    view->SetMode(tv::ModeDimension);
    // Set to true beforehand, so the false that follows shows PickObject writes it for a node hit.
    bool dimension = true;
    EXPECT_EQ(view->PickObject(50, 100, &dimension), 0);   // the node at x = -1
    EXPECT_FALSE(dimension);
    // Anchors count only while dimensions are shown.
    view->Display().dimensionsShown = false;
    EXPECT_EQ(view->PickObject(200, 50, &dimension), -1);
    view->Display().dimensionsShown = true;
    // 42 is the name DrawDimensionAnchors gives the first anchor.
    EXPECT_EQ(view->PickObject(200, 50, &dimension), 42);
    EXPECT_TRUE(dimension);
}

TEST_F(ViewTest, ShiftPreventsPickingExceptInTheSelectMode)
{
    ViewFromAbove();
    layers.quads = {{7, 0.4, 0.0, 0.0f, 0.8f, 0.0f}};
    layers.nodes = {{0.0, 0.0, 0.0}};
    view->SetLayers(&layers);
    // With Shift held, the node-info mode picks nothing, while the select mode still returns the
    // square's name 7.
    view->shift = true;
    view->SetMode(tv::ModeNodeInfo);
    EXPECT_EQ(view->PickObject(150, 100), -1);
    view->SetMode(tv::ModeSelect);
    EXPECT_EQ(view->PickObject(150, 100), 7);
    view->shift = false;
    view->SetMode(tv::ModeNodeInfo);
    // Without Shift, the node-info mode picks node 0 at the centre rather than the square beneath
    // it.
    EXPECT_EQ(view->PickObject(150, 100), 0);
}

TEST_F(ViewTest, AutomaticCentreUsesTheNodesInTheMiddleOfTheWindow)
{
    ViewFromAbove();
    layers.nodes = {{-0.5, 0.0, 0.0}, {0.5, 0.4, 0.3}, {5.0, 0.0, 0.0}};   // the last one is outside
    view->SetLayers(&layers);
    view->Camera().panX = 7.0f;
    // Worked through: the two nodes inside the window average to x (−0.5+0.5)/2 = 0, y 0.4/2 = 0.2
    // and z 0.3/2 = 0.15. The node at x = 5 lies beyond the window's ±1.5 units and is left out.
    // The pan is reset to 0.
    view->AutomaticCentre();
    EXPECT_NEAR(view->Camera().centre[0], 0.0, 1e-9);
    EXPECT_NEAR(view->Camera().centre[1], 0.2, 1e-9);
    EXPECT_NEAR(view->Camera().centre[2], 0.15, 1e-9);
    EXPECT_FLOAT_EQ(view->Camera().panX, 0.0f);
}

TEST_F(ViewTest, ModelLoadedFitsTheCameraAndResultsLoadedKeepsIt)
{
    layers.size = 10.0;
    layers.centre = {1.0, 2.0, 3.0};
    view->SetLayers(&layers);
    view->Camera().scale = 0.25;
    // Loading results keeps the zoomed scale; only loading a model refits the camera.
    view->OnResultsLoaded();
    EXPECT_DOUBLE_EQ(view->Camera().scale, 0.25);
    // The refit sets scale 1 and halfSize to size/2 = 5. pixelsPerUnit is 20, which is the
    // 200-pixel height over the size 10, and the centre comes from Bounds.
    view->OnModelLoaded();
    EXPECT_DOUBLE_EQ(view->Camera().scale, 1.0);
    EXPECT_DOUBLE_EQ(view->Camera().halfSize, 5.0);
    EXPECT_DOUBLE_EQ(view->Camera().pixelsPerUnit, 20.0);
    EXPECT_EQ(view->Camera().centre, (std::array<double, 3>{1.0, 2.0, 3.0}));
}

TEST_F(ViewTest, CopyPutsAWhitePictureOfAWidthDivisibleByFourOnTheClipboard)
{
    // 302 is not divisible by 4, so the copied picture is cut to 300, the next lower multiple.
    view->resize(302, 200);
    ASSERT_TRUE(WaitFor([this] { return view->Camera().width == 302; }));
    tv::ViewSettings s;
    s.backgroundColour = 0x00202020;
    view->SetSettings(s);
    // Cleared first, so the image read back can only come from this copy.
    QApplication::clipboard()->clear();
    tvtest::RunViewCommand(*view, tv::cmd::Copy);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(300, 200));
    EXPECT_TRUE(SameColour(copied.pixelColor(250, 30), 255, 255, 255));
    // The window keeps its dark background; only the copy is white.
    EXPECT_TRUE(SameColour(view->grabFramebuffer().pixelColor(250, 30), 0x20, 0x20, 0x20));
}

TEST_F(ViewTest, FrozenViewKeepsItsPictureUntilReleased)
{
    // Frozen before the setting changes, so the window keeps showing the white frame it had.
    view->Freeze();
    tv::ViewSettings s;
    s.backgroundColour = 0x000000FF;   // red
    view->SetSettings(s);
    EXPECT_TRUE(SameColour(view->grabFramebuffer().pixelColor(250, 30), 255, 255, 255));
    view->Unfreeze();
    // After Unfreeze the setting made while frozen shows up in the next frame.
    EXPECT_TRUE(SameColour(view->grabFramebuffer().pixelColor(250, 30), 255, 0, 0));
}

TEST_F(ViewTest, KeysAndMouseChangeTheCamera)
{
    struct Case {
        const char* what;
        int mode;
        std::function<void(ViewTest&)> input;
        std::function<bool(const tv::Camera&)> expect;
    } cases[] = {
        {"arrow rotates by the setting", tv::ModeRotate,
         [](ViewTest& t) { t.SendKey(Qt::Key_Left, Qt::NoModifier); },
         [](const tv::Camera& c) { return c.phi == 40 && c.theta == 25; }},
        {"ctrl+arrow pans 20 pixels", tv::ModeRotate, [](ViewTest& t) { t.SendKey(Qt::Key_Left, Qt::ControlModifier); },
         [](const tv::Camera& c) { return c.panX == -20.0f && c.phi == 45; }},
        {"keypad plus zooms in", tv::ModeRotate, [](ViewTest& t) { t.SendKey(Qt::Key_Plus, Qt::KeypadModifier); },
         [](const tv::Camera& c) { return std::fabs(c.scale - 1.0 / std::sqrt(2.0)) < 1e-6; }},
        {"ctrl+keypad plus is not a zoom", tv::ModeRotate,
         [](ViewTest& t) { t.SendKey(Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier); },
         [](const tv::Camera& c) { return c.scale == 1.0; }},
        {"drag rotates", tv::ModeRotate,
         [](ViewTest& t) {
             // A 20-pixel drag to the left lowers phi by 10 degrees, from 45 to 35.
             t.SendMouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
             t.SendMouse(QEvent::MouseMove, {80, 100}, Qt::LeftButton);
             t.SendMouse(QEvent::MouseButtonRelease, {80, 100}, Qt::NoButton);
         },
         [](const tv::Camera& c) { return c.phi == 35; }},
        {"small drag is ignored", tv::ModeRotate,
         [](ViewTest& t) {
             // A move of 9 across and 8 up is too small to rotate, so phi and theta keep their
             // defaults.
             t.SendMouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
             t.SendMouse(QEvent::MouseMove, {91, 92}, Qt::LeftButton);
             t.SendMouse(QEvent::MouseButtonRelease, {91, 92}, Qt::NoButton);
         },
         [](const tv::Camera& c) { return c.phi == 45 && c.theta == 25; }},
        {"ctrl+drag in rotate mode pans", tv::ModeRotate,
         [](ViewTest& t) {
             // With Ctrl held, the drag pans by the 30 pixels moved instead of rotating.
             t.SendMouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::ControlModifier);
             t.SendMouse(QEvent::MouseMove, {130, 100}, Qt::LeftButton, Qt::ControlModifier);
             t.SendMouse(QEvent::MouseButtonRelease, {130, 100}, Qt::NoButton, Qt::ControlModifier);
         },
         [](const tv::Camera& c) { return c.panX == 30.0f && c.phi == 45; }},
        {"drag in move mode pans", tv::ModeMove,
         [](ViewTest& t) {
             // A drag 30 pixels up the screen gives a panY of +30 and leaves panX alone.
             t.SendMouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
             t.SendMouse(QEvent::MouseMove, {100, 70}, Qt::LeftButton);
             t.SendMouse(QEvent::MouseButtonRelease, {100, 70}, Qt::NoButton);
         },
         [](const tv::Camera& c) { return c.panY == 30.0f && c.panX == 0.0f; }},
        {"band zoom", tv::ModeZoom,
         [](ViewTest& t) {
             // A 26 by 26 band gives a scale of 26/200, which is the band's side over the
             // 200-pixel window height.
             t.SendMouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
             t.SendMouse(QEvent::MouseMove, {126, 126}, Qt::LeftButton);
             t.SendMouse(QEvent::MouseButtonRelease, {126, 126}, Qt::NoButton);
         },
         [](const tv::Camera& c) { return std::fabs(c.scale - 26.0 / 200.0) < 1e-9; }},
        {"wheel toward the user zooms out", tv::ModeRotate,
         [](ViewTest& t) {
             // One notch of −120 multiplies the scale from 1 to 1.21. With the wheel at the window
             // centre (150, 100), panX stays 0.
             QWheelEvent wheel(QPointF(150, 100), t.view->mapToGlobal(QPointF(150, 100)), QPoint(), QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(t.view.get(), &wheel);
         },
         [](const tv::Camera& c) { return std::fabs(c.scale - 1.21) < 1e-9 && c.panX == 0.0f; }},
    };
    for (const Case& k : cases) {
        // The camera is reset and resized to 300 x 200, so each case starts from phi 45, theta 25,
        // scale 1 and no pan, whatever the case before it did.
        view->Camera() = tv::Camera();
        view->Camera().Resize(300, 200);
        view->SetMode(k.mode);
        k.input(*this);
        const tv::Camera& c = view->Camera();
        EXPECT_TRUE(k.expect(c)) << k.what << ": phi " << c.phi << " theta " << c.theta << " scale " << c.scale
                                 << " pan " << c.panX << "," << c.panY;
    }
}

TEST_F(ViewTest, RotatingHidesShownLabelsAndPointsUntilTheKeyIsReleased)
{
    struct Case {
        int labels, points;
    } cases[] = {{tv::kDisplayShown, tv::kDisplayHidden}, {tv::kDisplayHidden, tv::kDisplayShown}};
    for (const Case& k : cases) {
        view->Display().labelsValue = k.labels;
        view->Display().pointsValue = k.points;
        // While the arrow is down, both values are negative whichever was shown, and the release
        // puts back the values set before.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
        EXPECT_LT(view->Display().labelsValue, 0);
        EXPECT_LT(view->Display().pointsValue, 0);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
        EXPECT_EQ(view->Display().labelsValue, k.labels);
        EXPECT_EQ(view->Display().pointsValue, k.points);
    }
}

TEST_F(ViewTest, HeldArrowKeyKeepsRotatingUntilReleased)
{
    // `repeat` marks the auto-repeated presses a held key produces.
    auto press = [this](bool repeat) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(view.get(), &event);
    };
    press(false);
    press(true);
    EXPECT_EQ(view->Camera().phi, 35);   // the first two presses rotate one step each
    press(true);                         // the third starts the continuous rotation
    // Degrees turned to the left from 45, wrapped into 0 to 359; for example phi 350 gives 55.
    const auto turned = [this] { return (45 - view->Camera().phi + 360) % 360; };
    ASSERT_TRUE(WaitFor([&] { return turned() >= 40; })) << "turned " << turned();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &release);
    // After the release, 100 ms of event processing must leave phi where it was, so the continuous
    // rotation ends with the key.
    const int stopped = view->Camera().phi;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(view->Camera().phi, stopped);
}

TEST_F(ViewTest, ModeAndDisplayCommands)
{
    const tvtest::ViewCommandRunner commands(*view);
    // An unknown mode number falls back to ModeNone.
    view->SetMode(1024);
    EXPECT_EQ(view->Mode(), tv::ModeNone);
    commands.Run(tv::cmd::SymbolScale);
    EXPECT_EQ(view->Mode(), tv::ModeSymbolScale);
    // Running SymbolScale again while already in that mode goes back to rotate.
    commands.Run(tv::cmd::SymbolScale);
    EXPECT_EQ(view->Mode(), tv::ModeRotate);
    commands.Run(tv::cmd::Dimensions);
    EXPECT_EQ(view->Mode(), tv::ModeDimension);
    EXPECT_TRUE(view->Display().dimensionsShown);
    // ShowLocalAxis enters the element-info mode but checks only its own command, not ElementInfo.
    commands.Run(tv::cmd::ShowLocalAxis);
    EXPECT_EQ(view->Mode(), tv::ModeElementInfo);
    EXPECT_TRUE(commands.Checked(tv::cmd::ShowLocalAxis));
    EXPECT_FALSE(commands.Checked(tv::cmd::ElementInfo));

    commands.Run(tv::cmd::ViewLabels);
    EXPECT_EQ(view->Display().labelsValue, tv::kDisplayShown);
    commands.Run(tv::cmd::ViewLabels);
    EXPECT_EQ(view->Display().labelsValue, tv::kDisplayHidden);

    // View3D switches between the line and solid styles each time it runs.
    commands.Run(tv::cmd::View3D);
    EXPECT_EQ(view->DrawStyle(), tv::StyleLine);
    commands.Run(tv::cmd::View3D);
    EXPECT_EQ(view->DrawStyle(), tv::StyleSolid);
    commands.Run(tv::cmd::Wireframe);
    EXPECT_EQ(view->DrawStyle(), tv::StyleWireframe);
    EXPECT_TRUE(commands.Checked(tv::cmd::Wireframe));
    commands.Run(tv::cmd::Solid);

    // From above means phi 180 and theta 90; ViewReset restores phi 45 and scale 1.
    commands.Run(tv::cmd::ViewZ);
    EXPECT_EQ(view->Camera().phi, 180);
    EXPECT_EQ(view->Camera().theta, 90);
    view->Camera().scale = 0.3;
    commands.Run(tv::cmd::ViewReset);
    EXPECT_EQ(view->Camera().phi, 45);
    EXPECT_DOUBLE_EQ(view->Camera().scale, 1.0);

    // Blinking supports without faulty supports or a HELB case does nothing.
    commands.Run(tv::cmd::BlinkSupports);
    EXPECT_EQ(view->Display().blinkState, 0);
    EXPECT_FALSE(view->BlinkTimerRunning());
    // BlinkValves starts and stops the blink timer on alternate runs.
    commands.Run(tv::cmd::BlinkValves);
    EXPECT_TRUE(view->BlinkTimerRunning());
    commands.Run(tv::cmd::BlinkValves);
    EXPECT_FALSE(view->BlinkTimerRunning());

    // Without a model only the fixed views are enabled.
    commands.Run(tv::cmd::RotateModel);
    // The arrow key leaves an undo step in the camera, yet the Undo command stays disabled.
    SendKey(Qt::Key_Left, Qt::NoModifier);
    EXPECT_TRUE(view->Camera().UndoAvailable());
    EXPECT_FALSE(commands.Enabled(tv::cmd::Undo));
    EXPECT_FALSE(commands.Enabled(tv::cmd::Wireframe));
    EXPECT_TRUE(commands.Enabled(tv::cmd::ViewX));
}

TEST(MainFrameView, TheViewIsTheCentralWidgetWithItsCommandsAndPanes)
{
    Document doc;
    MainWindow frame(&doc);
    frame.show();
    ASSERT_NE(frame.View(), nullptr);
    EXPECT_EQ(frame.centralWidget(), frame.View());
    QAction* xView = frame.CommandAction(tv::cmd::ViewX);
    ASSERT_NE(xView, nullptr);
    EXPECT_EQ(xView->shortcut(), QKeySequence("Ctrl+Shift+X"));
    ASSERT_NE(frame.CommandAction(tv::cmd::Undo), nullptr);
    EXPECT_EQ(frame.CommandAction(tv::cmd::Undo)->shortcuts().size(), 2);
    // Enabled states are read after UpdateCommands; with an empty document, Wireframe is off.
    frame.UpdateCommands();
    EXPECT_FALSE(frame.CommandAction(tv::cmd::Wireframe)->isEnabled());

    // The X view gives phi 90 and theta 0. After UpdateViewPanes the pane labels show them, each
    // text starting with a space.
    xView->trigger();
    EXPECT_EQ(frame.View()->Camera().phi, 90);
    EXPECT_EQ(frame.View()->Camera().theta, 0);
    frame.UpdateViewPanes();
    QStringList texts;
    for (QLabel* label : frame.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(" Phi = 90")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains(" Theta = 0"));
    EXPECT_TRUE(texts.contains(" Scale = 1.00000"));
}

TEST(MainFrameView, AMissingContextShowsAMessageInsteadOfTheView)
{
    Document doc;
    MainWindow frame(&doc);
    // Emitting the failure signal by hand replaces the central widget with a label that mentions
    // OpenGL and hides the view.
    emit frame.View()->contextCreationFailed();
    auto* message = qobject_cast<QLabel*>(frame.centralWidget());
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains("OpenGL"));
    EXPECT_FALSE(frame.View()->isVisible());
}
