// The supports' tube extruder draws its tubes through GLE.

#include "tests/viewer/ViewCommandRunner.h"
#include "render/supports/SupportGl.h"
#include "view/MainView.h"
#include "render/scene/SceneLayers.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QElapsedTimer>

#include <GL/gl.h>

#include <gtest/gtest.h>

namespace {

// A force arrow's shaft along x from -1 to 1 with radius 0.2, through the factory.
class ArrowLayers : public tv::SceneLayers {
public:
    // Records whether the factory returned a tube, so a failing test tells no tube apart from a
    // tube that drew nothing.
    bool made = false;
    bool Bounds(double& size, std::array<double, 3>& centre) const override
    {
        // A 4-unit model about the origin, for the view to fit to.
        size = 4.0;
        centre = {0.0, 0.0, 0.0};
        return true;
    }
    void DrawModel(const tv::SceneParams&) override
    {
        auto tube = tv::makeSupportTube(3);
        made = tube != nullptr;
        if (!tube)
            return;
        // Four points along x on the axis, each with radius 0.2.
        for (float x : {-1.5f, -1.0f, 0.0f, 1.0f})
            tube->AddPoint(x, 0.0f, 0.0f, 12, 0.2f);
        // Flush hands the gathered points over for drawing before DrawModel returns.
        tube->Flush();
    }
};

} // namespace

TEST(GleSupportTube, TheExtruderDrawsARedTubeWhereTheArrowLies)
{
    ArrowLayers layers;
    MainView view(nullptr);
    view.resize(300, 200);
    view.axesVisible = false;
    view.show();
    QElapsedTimer timer;
    timer.start();
    // Lets the event loop run for up to 5 s until the view has its context and its camera is 300
    // pixels wide.
    while (!(view.HasContext() && view.Camera().width == 300) && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(view.HasContext());
    view.SetLayers(&layers);
    tvtest::RunViewCommand(view, tv::cmd::Solid);
    tvtest::RunViewCommand(view, tv::cmd::ViewZ);
    view.OnModelLoaded();
    const QImage image = view.RenderImage(QSize(300, 200), false);
    view.SetLayers(nullptr);
    ASSERT_TRUE(layers.made);
    // 50 pixels per unit around the centre: the tube covers rows 90..110 near x = 150.
    int red = 0;
    // Column 150 is the image centre; radius 0.2 at 50 pixels per unit is about 20 pixels, so 12
    // to 24 red pixels allows for shaded edges.
    for (int y = 80; y <= 120; ++y) {
        const QColor c = image.pixelColor(150, y);
        // Red means a red channel above both other channels by more than 60.
        red += (c.red() > c.green() + 60 && c.red() > c.blue() + 60) ? 1 : 0;
    }
    EXPECT_GE(red, 12);
    EXPECT_LE(red, 24);
    // Row 30 lies 2.4 units above the axis, well clear of the tube, and must be background.
    const QColor outside = image.pixelColor(150, 30);
    EXPECT_TRUE(outside.red() > 245 && outside.green() > 245 && outside.blue() > 245);
}
