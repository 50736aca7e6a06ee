// The deformed shape of the displacement display on screen: moved away from the
// undeformed pipes by the ratio the load chose, as tubes and as lines, with or
// without the undeformed model, and the gradient legend's colours.

#include "display/ResultModes.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "model/Plant.h"
#include "model/DeformationColours.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/ResultsWriter.h"
#include "view/MainView.h"
#include "render/scene/ModelScene.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tvw;

namespace {

using tvtest::WaitFor;
using tvtest::Background;
using tvtest::CountColumn;

bool Drawn(QColor c) { return !Background(c); }
bool Green(QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; }

// Two pipes of outside diameter 100 along x, 10 (0, 0) - 20 (2000, 0) - 30
// (4000, 0); in the one form node 20 moves 2 along y.
std::vector<std::uint8_t> PlantBytes()
{
    PlantLayout p;
    p.systems = {"S"};
    p.materials = {"M"};
    p.sections = {{"P", 100.0f, 5.0f, "M", false}};
    p.loadGroups = {"G"};
    PlantBranch b;
    b.startNode = "10";
    b.start = {0, 0, 0};
    b.elements = {plantPipe("20", {1, 0, 0}, 2000, "P"), plantPipe("30", {1, 0, 0}, 2000, "P")};
    p.branches = {b};
    PlantBuilder builder(p);
    auto w = builder.write();
    w.section("RESL", results::reslBody({{"Case", 0}}));
    results::beginLoadCase(w, 1);
    results::DisplacementForms d;
    d.itemCount = static_cast<std::int32_t>(builder.labels().size());
    d.namePieces = {0};
    d.names = {"Thermal"};
    for (const auto& label : builder.labels())
        d.values.insert(d.values.end(), {0, label == "20" ? 2.0f : 0.0f, 0, 0, 0, 0});
    w.section("DSPL", results::dsplBody(d));
    return w.bytes();
}

class TestView : public MainView {
public:
    TestView() : MainView(nullptr) {}
};

// Seen from above, fitted: node 20 lies at pixel (300, 200), the pipes on row 200.
class DeformedShapeView : public ::testing::Test {
public:
    void SetUp() override
    {
        tv::BinFile file(PlantBytes());
        ASSERT_TRUE(model.Load(file));
        ASSERT_EQ(model.Displacements().count, 1);
        scene.Refresh();
        view.resize(600, 400);
        view.axesVisible = false;
        view.show();
        ASSERT_TRUE(WaitFor([this] { return view.HasContext() && view.Camera().width == 600; }))
            << "no OpenGL context for the view";
        view.SetLayers(&scene);
        tvtest::RunViewCommand(view, tv::cmd::Solid);
        tvtest::RunViewCommand(view, tv::cmd::ViewZ);
        view.OnModelLoaded();
        // What a view with a document does after a load: the ratios at its zoom.
        tv::StartResultChoice(model, view.Display().result);
        tv::SetAutoRatios(model, view.Display().result, view.Camera().PixelScale());
        tv::ShowDisplacementForm(model, view.Display().result, 0);
    }
    void TearDown() override
    {
        view.Display().result.mode = 0;
    }

    // Pixels node 20 moves up on screen at the form's ratio.
    double Shift() const { return 2.0 * view.Display().result.forms.displacements.ratios[0] * view.Camera().PixelScale(); }
    QImage Frame() { return view.RenderImage(QSize(600, 400), false); }

    Plant model;
    TestView view;
    // The scene draws what the view's display values choose.
    tv::ModelScene scene{model, &view.Display()};
};

} // namespace

TEST_F(DeformedShapeView, LoadChoosesARatioThatMovesTheShapeUnderThirtyPixels)
{
    const double shift = Shift();
    EXPECT_LT(shift, 30.0);
    EXPECT_GT(shift, 15.0) << "the next larger ratio would still have been below 30";
}

TEST_F(DeformedShapeView, DeformedShapeIsDrawnAwayFromTheUndeformedModel)
{
    const int moved = 200 - static_cast<int>(std::lround(Shift()));
    struct Case {
        const char* what;
        int style;
        bool showUndeformed;
        bool spline;
    };
    const Case cases[] = {
        {"tubes alone", tv::cmd::Solid, false, true},
        {"tubes over the model", tv::cmd::Solid, true, true},
        {"straight tubes", tv::cmd::Solid, false, false},
        {"lines alone", tv::cmd::View3D, false, true},
        {"straight lines over the line model", tv::cmd::View3D, true, false},
    };
    for (const auto& c : cases) {
        view.Display().displacement.showUndeformed = c.showUndeformed;
        view.Display().displacement.spline = c.spline;
        if (c.style == tv::cmd::View3D && view.DrawStyle() != tv::StyleLine)
            tvtest::RunViewCommand(view, tv::cmd::View3D);
        const QImage image = Frame();
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(CountColumn(image, 300, moved - 1, moved + 1, Green), 1) << c.what << ": the moved node";
        // The undeformed pipe at node 20 shows only when asked for.
        EXPECT_EQ(CountColumn(image, 300, 199, 201, Drawn) > 0, c.showUndeformed) << c.what;
        // The ends are held: the shape meets the undeformed line at x = 0.
        EXPECT_GE(CountColumn(image, 130, 196, 204, Green), 1) << c.what << ": the held end";
        EXPECT_EQ(CountColumn(image, 130, 150, moved - 12, Drawn), 0) << c.what << ": nothing far above the end";
    }
}

TEST_F(DeformedShapeView, WithoutResultModeOnlyTheModelIsDrawn)
{
    view.Display().result.mode = 0;
    const QImage image = Frame();
    const int moved = 200 - static_cast<int>(std::lround(Shift()));
    EXPECT_EQ(CountColumn(image, 300, moved - 2, moved + 2, Green), 0);
    EXPECT_GE(CountColumn(image, 300, 199, 201, Drawn), 1);
}

TEST_F(DeformedShapeView, GradientLegendShowsTheClassColours)
{
    view.Display().result.gradientMode = (tv::GradientStepped);
    const QImage image = Frame();
    // 400 rows: g = 20, x0 = 580, y0 = 40; class i's point is centred at row 60 + 20 i.
    for (int cls : {0, 7, 15}) {
        const tv::Rgb8 want = tv::ClassColour(cls);
        const QColor got = image.pixelColor(580, 60 + 20 * cls);
        EXPECT_NEAR(got.red(), want[0], 3) << "class " << cls;
        EXPECT_NEAR(got.green(), want[1], 3) << "class " << cls;
        EXPECT_NEAR(got.blue(), want[2], 3) << "class " << cls;
    }
    // The tubes take the gradient: the moved node is in the top class, no longer plain green.
    const int moved = 200 - static_cast<int>(std::lround(Shift()));
    EXPECT_EQ(CountColumn(image, 300, moved - 1, moved + 1, Green), 0);
    view.Display().result.gradientMode = (tv::GradientNone);
    EXPECT_NE(Frame().pixelColor(580, 60), image.pixelColor(580, 60)) << "no legend without a gradient";
}
