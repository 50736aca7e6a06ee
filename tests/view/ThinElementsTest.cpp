// Elements thinner than a pixel in the solid style: the overview of a large
// plant shows every element, not scattered dots.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "model/Plant.h"
#include "tools/writer/LargePlant.h"
#include "view/MainView.h"
#include "render/scene/ModelScene.h"
#include "view/ViewCommands.h"

#include <QImage>

#include <gtest/gtest.h>

using tvtest::Background;
using tvtest::WaitFor;

namespace {

class OverviewView : public MainView {
public:
    OverviewView() : MainView(nullptr) {}
};

// The share of the pixels inked in `lines` that have ink in `solid` within one
// pixel (lines and triangles are rasterised by different rules).
double Coverage(const QImage& lines, const QImage& solid)
{
    long inked = 0, covered = 0;
    for (int y = 1; y + 1 < lines.height(); ++y)
        for (int x = 1; x + 1 < lines.width(); ++x) {
            if (Background(lines.pixelColor(x, y)))
                continue;
            ++inked;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = !Background(solid.pixelColor(x + dx, y + dy));
            covered += near ? 1 : 0;
        }
    return inked == 0 ? 0.0 : static_cast<double>(covered) / static_cast<double>(inked);
}

} // namespace

TEST(ThinElements, TheFittedSolidPictureOfALargePlantCoversTheLineModel)
{
    tvw::LargePlantOptions options;
    options.elements = 4000;
    options.branches = 40;
    tv::BinFile file(tvw::largePlant(options).bytes());
    Plant model;
    ASSERT_TRUE(model.Load(file));
    tv::ModelScene scene{model};
    scene.Refresh();
    OverviewView view;
    view.resize(600, 400);
    view.axesVisible = false;
    view.show();
    ASSERT_TRUE(WaitFor([&] { return view.HasContext() && view.Camera().width == 600; }))
        << "no OpenGL context for the view";
    view.SetLayers(&scene);
    view.OnModelLoaded();

    tvtest::RunViewCommand(view, tv::cmd::View3D);
    ASSERT_EQ(view.DrawStyle(), tv::StyleLine);
    const QImage lines = view.RenderImage(QSize(600, 400), false);
    tvtest::RunViewCommand(view, tv::cmd::Solid);
    const QImage solid = view.RenderImage(QSize(600, 400), false);
    ASSERT_FALSE(lines.isNull());
    ASSERT_FALSE(solid.isNull());
    EXPECT_GE(Coverage(lines, solid), 0.98);
    // Zoomed in, the tubes are wide and still cover their centre lines.
    for (int k = 0; k < 6; ++k)
        tvtest::RunViewCommand(view, tv::cmd::ZoomIn);
    const QImage nearSolid = view.RenderImage(QSize(600, 400), false);
    tvtest::RunViewCommand(view, tv::cmd::View3D);
    EXPECT_GE(Coverage(view.RenderImage(QSize(600, 400), false), nearSolid), 0.98);
}
