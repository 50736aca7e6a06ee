// The loaded plant in the main view: what a person sees of the pipes in the line
// model and the volume model, hidden elements, picking of the element under the
// cursor, and the document and main frame around a load.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/support/DamagedFiles.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "model/PickedElements.h"
#include "model/Plant.h"
#include "geometry/elements/ValveElement.h"
#include "app/SettingDialog.h"
#include "settings/AppSettings.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/ResultsWriter.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "render/scene/ModelScene.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace tvw;

namespace {

using tvtest::WaitFor;
using tvtest::Background;
using tvtest::CountColumn;
using tvtest::CountRow;

// Two pipes of outside diameter 200 forming an L in the plane z = 0, from (0, 0)
// along x to (2000, 0) and along y to (2000, 2000); a second branch: a beam from
// (0, 2000) along x, 1000 long.
PlantLayout LPlant()
{
    PlantLayout p;
    p.systems = {"S"};
    p.materials = {"M"};
    // The pipe section has an outside diameter of 200; SmallestElementSize and the fit below both
    // come from it.
    p.sections = {{"P", 200.0f, 10.0f, "M", false}};
    p.beamSections = {{"HEB", 7810.0f, 5.7e7f, 2.0e7f, 200.0f, 200.0f, "M", 1}};
    p.loadGroups = {"G"};
    PlantBranch pipes;
    pipes.startNode = "10";
    pipes.start = {0, 0, 0};
    pipes.elements = {plantPipe("20", {1, 0, 0}, 2000, "P"), plantPipe("30", {0, 1, 0}, 2000, "P")};
    PlantBranch steel;
    steel.startNode = "40";
    steel.start = {0, 2000, 0};
    PlantElement beam = plantBeam("50", {1, 0, 0}, 1000, "HEB");
    beam.onBeamSection = true;
    steel.elements = {beam};
    // With two branches the plant loads as five elements (asserted in SetUp); the beam is element
    // position 3.
    p.branches = {pipes, steel};
    return p;
}
std::vector<std::uint8_t> LPlantBytes() { return PlantBuilder(LPlant()).bytes(); }

// A MainView made with nullptr; each test gives it a scene through SetLayers.
class TestView : public MainView {
public:
    TestView() : MainView(nullptr) {}
};

// The L plant in a 600 x 400 view seen from above (x to the right, y upwards),
// fitted: 400 / 2200 pixels per unit around the centre (1000, 1000). The first
// pipe's centre line lies on row 382, the second pipe's on column 482, the
// beam's on row 18.
class PlantViewTest : public ::testing::Test {
public:
    void SetUp() override
    {
        tv::BinFile file(LPlantBytes());
        ASSERT_TRUE(model.Load(file));
        ASSERT_EQ(model.ElementCount(), 5);
        // The scene is refreshed after the load, so it works from the loaded model before the view
        // draws it.
        scene.Refresh();
        view.resize(600, 400);
        // The axis triad would add ink to the pixel counts.
        view.axesVisible = false;
        view.show();
        // Waiting for a camera width of exactly 600 makes sure the resize has reached the camera
        // before the fit.
        ASSERT_TRUE(WaitFor([this] { return view.HasContext() && view.Camera().width == 600; }))
            << "no OpenGL context for the view";
        view.SetLayers(&scene);
        // The polygon state is program-wide: an earlier test may have left wireframe.
        tvtest::RunViewCommand(view, tv::cmd::Solid);
        tvtest::RunViewCommand(view, tv::cmd::ViewZ);
        // The fit runs after ViewZ, so it is taken in the top view the class comment describes.
        view.OnModelLoaded();
    }

    QImage Frame() { return view.RenderImage(QSize(600, 400), false); }
    // Both the fine and the coarse copy of the element are hidden, so every style and the picking
    // treat it as gone.
    void Hide(int i)
    {
        model.GetElement(i)->shown = 0;
        model.GetCoarseElement(i)->shown = 0;
    }

    // Members are built in declaration order, so the model exists before the scene that takes it.
    // The view is destroyed first, while the scene is still alive.
    Plant model;
    tv::ModelScene scene{model};
    TestView view;
};

// A shaded tube: not background, channels within 25 of each other, and red brighter than 40.
bool Grey(QColor c)
{
    return !Background(c) && std::abs(c.red() - c.green()) < 25 && std::abs(c.green() - c.blue()) < 25 &&
           c.red() > 40;
}
bool Dark(QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }
// Green must beat red by more than 60 and blue by more than 25.
bool BeamGreen(QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 25; }

} // namespace

TEST_F(PlantViewTest, SolidTubesAreAsWideAsThePipesAndTheLineModelIsAThinLine)
{
    const QImage solid = Frame();
    ASSERT_FALSE(solid.isNull());
    // The buffer calls were found in the context, which holds the tubes.
    EXPECT_TRUE(scene.SolidsInBuffers());
    // Across the first pipe: about 2 x 100 x 400 / 2200 = 36 grey pixels.
    const int across = CountColumn(solid, 300, 300, 399, Grey);
    // The first pipe is 200 * 400 / 2200, about 36 pixels, across; 28 to 40 allows for the tube's
    // shading and edges.
    EXPECT_GE(across, 28) << "the tube of the first pipe";
    EXPECT_LE(across, 40);
    // Row 200 crosses the second pipe, whose centre line is column 482.
    EXPECT_GE(CountRow(solid, 200, 430, 540, Grey), 28) << "the tube of the second pipe";
    // Nothing in the empty middle of the L.
    EXPECT_EQ(CountRow(solid, 200, 150, 420, [](QColor c) { return !Background(c); }), 0);

    tvtest::RunViewCommand(view, tv::cmd::View3D);
    ASSERT_EQ(view.DrawStyle(), tv::StyleLine);
    const QImage lines = Frame();
    // In the line model the pipe is a centre line of 1 to 3 pixels, not a 36-pixel tube.
    const int line = CountColumn(lines, 300, 300, 399, [](QColor c) { return !Background(c); });
    EXPECT_GE(line, 1) << "the centre line of the first pipe";
    EXPECT_LE(line, 3);
    EXPECT_GE(CountColumn(lines, 300, 378, 386, Dark), 1) << "pipes take the base line colour (black)";
    // Column 210 crosses the beam, whose centre line is row 18; it must have the beam colour and
    // no grey.
    EXPECT_GE(CountColumn(lines, 210, 10, 26, BeamGreen), 1) << "beams have their own colour";
    EXPECT_EQ(CountColumn(lines, 210, 10, 26, Grey), 0);
}

TEST_F(PlantViewTest, TheFitCentresTheBoundsAndScalesTheirSizeToTheShorterSide)
{
    // Size 2000 + the 200 diameter; 400 pixels for it.
    EXPECT_NEAR(view.Camera().PixelScale(), 400.0 / 2200.0, 1e-9);
    tvtest::RunViewCommand(view, tv::cmd::View3D);
    const QImage lines = Frame();
    // Collect the pixel rows (or columns) that hold ink, so both edges of a line can be compared
    // with where it should be.
    auto inkRows = [&](int x, int y0, int y1) {
        std::vector<int> rows;
        for (int y = y0; y <= y1; ++y)
            if (!Background(lines.pixelColor(x, y)))
                rows.push_back(y);
        return rows;
    };
    auto inkColumns = [&](int y, int x0, int x1) {
        std::vector<int> columns;
        for (int x = x0; x <= x1; ++x)
            if (!Background(lines.pixelColor(x, y)))
                columns.push_back(x);
        return columns;
    };
    struct Line {
        const char* what;
        std::vector<int> ink;
        double expected;   // pixel row or column of the centre line
    };
    // 1000 units off the centre at 400 / 2200 pixels per unit is 181.8 pixels. The lines are
    // expected at row 381.8, row 18.2 and column 481.8.
    const Line centreLines[] = {
        {"first pipe (y = 0)", inkRows(250, 200, 399), 200.0 + 1000.0 * 400.0 / 2200.0},
        {"beam (y = 2000)", inkRows(250, 0, 199), 200.0 - 1000.0 * 400.0 / 2200.0},
        {"second pipe (x = 2000)", inkColumns(250, 300, 599), 300.0 + 1000.0 * 400.0 / 2200.0},
    };
    for (const Line& l : centreLines) {
        ASSERT_FALSE(l.ink.empty()) << l.what;
        // The first and the last inked pixel must both lie within 2 pixels, so the line is thin
        // and centred where it should be.
        EXPECT_LE(std::abs(l.ink.front() - l.expected), 2.0) << l.what;
        EXPECT_LE(std::abs(l.ink.back() - l.expected), 2.0) << l.what;
    }
    // The first pipe starts at x = 0, 1000 units left of the centre column.
    const std::vector<int> along = inkColumns(centreLines[0].ink.front(), 0, 299);
    ASSERT_FALSE(along.empty());
    // The pipe's left end at x = 0 lies at 300 - 181.8 = 118.2.
    EXPECT_NEAR(along.front(), 300.0 - 1000.0 * 400.0 / 2200.0, 2.0);
}

TEST_F(PlantViewTest, WireframeStylesDrawEdgesNotFilledTubes)
{
    // Measured in the solid style first, as the reference for a filled tube.
    const int filled = CountColumn(Frame(), 300, 300, 399, [](QColor c) { return !Background(c); });
    tvtest::RunViewCommand(view, tv::cmd::Wireframe);
    const QImage wire = Frame();
    const int edges = CountColumn(wire, 300, 300, 399, [](QColor c) { return !Background(c); });
    EXPECT_GE(edges, 2) << "the edges of the tube";
    // A wireframe tube shows only its edges: at least 2 pixels, and fewer than half of the filled
    // count.
    EXPECT_LT(edges, filled / 2) << "a wireframe tube is not filled";
    EXPECT_EQ(CountColumn(wire, 300, 300, 399, Grey), 0) << "one line colour, no shading";
}

TEST_F(PlantViewTest, AHiddenElementLeavesNoPixelsInEveryStyle)
{
    // Hides the second pipe, which row 200 crosses between columns 430 and 560.
    Hide(1);
    for (int command : {tv::cmd::Solid, tv::cmd::Wireframe, tv::cmd::View3D}) {
        tvtest::RunViewCommand(view, command);
        const QImage image = Frame();
        EXPECT_EQ(CountRow(image, 200, 430, 560, [](QColor c) { return !Background(c); }), 0)
            << "style " << view.DrawStyle();
        EXPECT_GE(CountColumn(image, 300, 300, 399, [](QColor c) { return !Background(c); }), 1)
            << "the other pipe stays, style " << view.DrawStyle();
    }
}

TEST_F(PlantViewTest, PickingNamesTheElementUnderTheCursor)
{
    tvtest::RunViewCommand(view, tv::cmd::ElementInfo);
    // The pixels are the centre lines from the fit: the first pipe (row 382), the second pipe
    // (column 482) and the beam (row 18). (250, 200) lies in the empty middle of the L.
    EXPECT_EQ(view.PickObject(300, 382), 0);
    EXPECT_EQ(view.PickObject(482, 200), 1);
    EXPECT_EQ(view.PickObject(210, 18), 3);
    EXPECT_EQ(view.PickObject(250, 200), -1);
    Hide(1);
    EXPECT_EQ(view.PickObject(482, 200), -1) << "a hidden element cannot be picked";

    // Nodes: the start of the first pipe at (0, 0) lies at pixel (118, 382).
    tvtest::RunViewCommand(view, tv::cmd::NodeInfo);
    // The pipe's left end at x = 0 lies at pixel (118, 382), so node mode picks node 0 there.
    EXPECT_EQ(view.PickObject(118, 382), 0);
}

TEST_F(PlantViewTest, QueriesDescribeTheLoadedPlant)
{
    double size = 0;
    std::array<double, 3> centre{};
    ASSERT_TRUE(scene.Bounds(size, centre));
    // 2000 of extent plus the 200 diameter, centred at (1000, 1000).
    EXPECT_DOUBLE_EQ(size, 2200.0);
    EXPECT_NEAR(centre[0], 1000.0, 1e-3);
    EXPECT_NEAR(centre[1], 1000.0, 1e-3);
    EXPECT_FLOAT_EQ(scene.SmallestElementSize(), 200.0f) << "the pipes' diameter, not the beam";
    EXPECT_EQ(scene.NodeCount(), 5);
    EXPECT_EQ(scene.NodeLabel(1), "20");
    std::array<double, 3> p{};
    ASSERT_TRUE(scene.NodePoint(1, p));
    EXPECT_NEAR(p[0], 2000.0, 1e-3);
    // There are five nodes, so position 5 is out of range.
    EXPECT_FALSE(scene.NodePoint(5, p));
    EXPECT_FALSE(scene.HasValves());
    Hide(1);
    // A node is no longer given once its element is hidden.
    EXPECT_FALSE(scene.NodePoint(1, p));

    // After the model is cleared and the scene refreshed, there is nothing to bound and Bounds
    // fails.
    model.Clear();
    scene.Refresh();
    EXPECT_FALSE(scene.Bounds(size, centre));
}

TEST_F(PlantViewTest, FewerSidesAfterTheSettingsRebuildTheMeshes)
{
    const int before = model.GetElement(0)->MakeMesh().VertexCount();
    tv::ElementDrawSettings fewer;
    fewer.pipeSides = 12;
    fewer.bendSegments = 10;
    // The settings (12 sides, 10 bend segments) and the radius of 100 go into the model, and the
    // meshes are rebuilt from them at once.
    scene.ApplyMeshSettings(fewer, 100.0f);
    EXPECT_EQ(model.SideCount(), 12);
    EXPECT_EQ(model.BendSegmentCount(), 10);
    EXPECT_LT(model.GetElement(0)->MakeMesh().VertexCount(), before);
    const QImage image = Frame();
    // The view draws the rebuilt mesh without a reload; the tube is still at least 28 pixels
    // across.
    EXPECT_GE(CountColumn(image, 300, 300, 399, Grey), 28) << "the rebuilt tube is drawn";
}

TEST(PlantViewBlink, ValvesDisappearInTheDarkHalfOfTheirBlink)
{
    PlantLayout p = LPlant();
    p.branches.resize(1);
    // Pipe 0 to 1000, valve 1000 to 1500, pipe 1500 to 2500. The bounds' centre, x = 1250, is the
    // valve's middle, so column 250 of the 500-wide picture crosses the valve.
    p.branches[0].elements = {plantPipe("20", {1, 0, 0}, 1000, "P"), plantValve("21", {1, 0, 0}, 500, "P", "V"),
                              plantPipe("30", {1, 0, 0}, 1000, "P")};
    Plant model;
    tv::BinFile file(PlantBuilder(p).bytes());
    ASSERT_TRUE(model.Load(file));
    tv::DisplayState display;
    // The scene reads blinkState from this display state when its blink phase is toggled.
    tv::ModelScene scene(model, &display);
    scene.Refresh();
    EXPECT_TRUE(scene.HasValves());
    TestView view;
    view.resize(500, 300);
    view.axesVisible = false;
    view.show();
    ASSERT_TRUE(WaitFor([&] { return view.HasContext() && view.Camera().width == 500; }));
    view.SetLayers(&scene);
    tvtest::RunViewCommand(view, tv::cmd::Solid);
    tvtest::RunViewCommand(view, tv::cmd::ViewZ);
    view.OnModelLoaded();
    // The valve's middle (1250, 0) lies at the centre of the picture.
    auto valvePixels = [&] {
        return CountColumn(view.RenderImage(QSize(500, 300), false), 250, 100, 200,
                           [](QColor c) { return !Background(c); });
    };
    EXPECT_GT(valvePixels(), 5);

    display.blinkState = 2;   // supports only: the valves stay
    scene.ToggleBlinkPhase();
    EXPECT_FALSE(scene.ValvesBlinkedOut());
    // With blinkState 1 the first toggle blinks the valves out and leaves their column empty; the
    // next toggle brings them back.
    display.blinkState = 1;
    scene.ToggleBlinkPhase();
    EXPECT_TRUE(scene.ValvesBlinkedOut());
    EXPECT_EQ(valvePixels(), 0);
    scene.ToggleBlinkPhase();
    EXPECT_GT(valvePixels(), 5);
    // The phase is toggled into the dark half before the reset, so the reset itself must bring the
    // valves back.
    scene.ToggleBlinkPhase();
    scene.ResetBlinkPhase();
    EXPECT_GT(valvePixels(), 5) << "blinking stopped: the valves are drawn";
    // The view stops using the scene before the test's locals are destroyed.
    view.SetLayers(nullptr);
}

// Each document keeps its own element settings: two scenes of two models made
// with different side counts and valve styles at the same time keep theirs, and
// a later load of one model builds with its own.
TEST(PlantViewSettings, TwoDocumentsKeepTheirOwnElementSettings)
{
    PlantLayout p = LPlant();
    p.branches.resize(1);
    p.branches[0].elements = {plantPipe("20", {1, 0, 0}, 1000, "P"), plantValve("21", {1, 0, 0}, 500, "P", "V"),
                              plantPipe("30", {1, 0, 0}, 1000, "P")};
    const std::vector<std::uint8_t> bytes = PlantBuilder(p).bytes();
    // This local struct hides the application's Document within this test; it only pairs a model
    // with its display state.
    struct Document {
        Plant model;
        tv::DisplayState display;
    };
    Document fine, coarse;
    fine.display.elementDraw.pipeSides = 36;
    fine.display.elementDraw.valvesAsBow = true;
    coarse.display.elementDraw.pipeSides = 12;
    coarse.display.elementDraw.valvesAsBow = false;
    // Returns the model's first valve, or nullptr when it has none.
    auto valveOf = [](const Plant& m) -> const ValveElement* {
        for (int i = 0; i < m.ElementCount(); ++i)
            if (m.GetElement(i)->Type() == tv::kValve)
                return static_cast<const ValveElement*>(m.GetElement(i));
        return nullptr;
    };
    std::vector<std::unique_ptr<tv::ModelScene>> scenes;
    for (Document* d : {&fine, &coarse}) {
        tv::BinFile file(bytes);
        ASSERT_TRUE(d->model.Load(file));
        scenes.push_back(std::make_unique<tv::ModelScene>(d->model, &d->display));
        // Each scene applies its own document's settings and its model's own default radius to
        // that model only.
        scenes.back()->ApplyMeshSettings(d->display.elementDraw, d->model.DefaultRadius());
    }
    ASSERT_NE(valveOf(fine.model), nullptr);
    ASSERT_NE(valveOf(coarse.model), nullptr);
    EXPECT_TRUE(valveOf(fine.model)->IsBow());
    EXPECT_FALSE(valveOf(coarse.model)->IsBow());
    // 36 sides give the fine pipe more vertices than the 12 of the coarse one.
    EXPECT_GT(fine.model.GetElement(0)->MakeMesh().VertexCount(), coarse.model.GetElement(0)->MakeMesh().VertexCount());

    // A reload builds the meshes with the model's own settings again.
    for (Document* d : {&coarse, &fine}) {
        tv::BinFile file(bytes);
        ASSERT_TRUE(d->model.Load(file));
    }
    EXPECT_TRUE(valveOf(fine.model)->IsBow());
    EXPECT_FALSE(valveOf(coarse.model)->IsBow());
    EXPECT_EQ(fine.model.SideCount(), 36);
    EXPECT_EQ(coarse.model.SideCount(), 12);
}

// --- the document and the main frame ----------------------------------------------

namespace {

class RecordingSink : public tv::MessageSink {
public:
    // Keeps every message text in the order it arrives; the caption is dropped.
    void showMessage(const std::string& text, const std::string&) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

QString WriteFile(const QTemporaryDir& dir, const char* name, const std::vector<std::uint8_t>& bytes)
{
    const QString path = dir.filePath(name);
    tvtest::WriteBytes(path, bytes);
    return path;
}

} // namespace

TEST(MainFrameModel, TheSamplePlantIsDrawnAndItsLoadCasesListed)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "sample.bin", samplePlantBytes());
    Document doc;
    RecordingSink sink;
    doc.SetMessageSink(&sink);
    MainWindow frame(&doc);
    frame.resize(800, 600);
    frame.show();
    ASSERT_TRUE(WaitFor([&] { return frame.View()->HasContext(); }));
    ASSERT_TRUE(doc.OpenDocument(path));
    EXPECT_TRUE(sink.messages.empty());

    const QImage image = frame.View()->RenderImage(QSize(400, 300), false);
    ASSERT_FALSE(image.isNull());
    int drawn = 0;
    // The rows below 200 are left out, where the axes tripod sits.
    for (int y = 0; y < 200; ++y)   // above the axes tripod's corner
        drawn += CountRow(image, y, 0, 399, [](QColor c) { return !Background(c); });
    EXPECT_GT(drawn, 500) << "the plant covers a good part of the picture";
    // Grey pipes, orange valves and green steel are all there.
    int grey = 0, orange = 0, green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            grey += Grey(c) ? 1 : 0;
            // Orange: strong red, green between 70 and red minus 40, little blue.
            orange += (c.red() > 150 && c.green() > 70 && c.green() < c.red() - 40 && c.blue() < 90) ? 1 : 0;
            green += BeamGreen(c) ? 1 : 0;
        }
    EXPECT_GT(grey, 300);
    EXPECT_GT(orange, 5);
    EXPECT_GT(green, 20);

    // The sample's load cases are offered in the load-case box.
    EXPECT_TRUE(frame.LoadCaseBox()->isVisible());
    // One entry per load case the model read.
    EXPECT_EQ(frame.LoadCaseBox()->count(), static_cast<int>(doc.Model().LoadCases().size()));
    EXPECT_GT(frame.LoadCaseBox()->count(), 1);
}

TEST(MainFrameModel, PickingALoadCaseReadsItsResultsAndKeepsTheCamera)
{
    QTemporaryDir dir;
    ResultsFileWriter w = PlantBuilder(LPlant()).write();
    // Two load-case names, then two load cases numbered 1 and 2.
    w.section("RESL", results::reslBody({{"Operating"}, {"Sustained"}}));
    results::beginLoadCase(w, 1);
    results::beginLoadCase(w, 2);
    const QString path = WriteFile(dir, "cases.bin", w.bytes());
    Document doc;
    RecordingSink sink;
    doc.SetMessageSink(&sink);
    MainWindow frame(&doc);
    frame.show();
    ASSERT_TRUE(WaitFor([&] { return frame.View()->HasContext(); }));
    ASSERT_TRUE(doc.OpenDocument(path));

    QComboBox* box = frame.LoadCaseBox();
    ASSERT_EQ(box->count(), 2);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentIndex(), 0);
    // Entry 1 starts with its case number, 2.
    EXPECT_TRUE(box->itemText(1).startsWith("2")) << box->itemText(1).toStdString();

    bool resultsRead = false;
    bool refitted = false;
    QObject::connect(&doc, &Document::resultsLoaded, [&] { resultsRead = true; });
    QObject::connect(&doc, &Document::modelLoaded, [&] { refitted = true; });
    // Zooming first makes the camera differ from the fit, so a refit by the switch would change
    // the scale.
    frame.Commands().Find(tv::cmd::ZoomIn)->run();
    const double zoomed = frame.View()->Camera().scale;
    // Sends the signal a user's choice of the second entry would send.
    emit box->activated(1);
    EXPECT_TRUE(resultsRead);
    EXPECT_FALSE(refitted);
    // The box index is 0-based and the load case number is not: index 1 selects case 2.
    EXPECT_EQ(doc.Model().SelectedLoadCase(), 2);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(frame.View()->Camera().scale, zoomed) << "another load case keeps the camera";
    EXPECT_EQ(doc.Model().ElementCount(), 5) << "the model is not rebuilt";
}

TEST(MainFrameModel, DamagedResultsLoadTheModelAndWarnInTheStatusBar)
{
    QTemporaryDir dir;
    ResultsFileWriter w = PlantBuilder(LPlant()).write();
    ByteWriter list;
    list.countedText("");
    // A case list that claims a million load cases. The load keeps the five elements and records a
    // warning, which the status bar shows word for word.
    list.i32(1000000).i32(0);   // far more load cases than the file holds
    w.section("RESL", list);
    const QString path = WriteFile(dir, "damaged.bin", w.bytes());
    Document doc;
    RecordingSink sink;
    doc.SetMessageSink(&sink);
    MainWindow frame(&doc);
    frame.show();
    ASSERT_TRUE(doc.OpenDocument(path));
    EXPECT_EQ(doc.Model().ElementCount(), 5);
    ASSERT_FALSE(doc.Model().LastWarning().empty());
    EXPECT_EQ(frame.statusBar()->currentMessage(), QString::fromStdString(doc.Model().LastWarning()));
}

TEST(MainFrameModel, AppliedSettingsReachTheModelAndTheView)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "plant.bin", LPlantBytes());
    Document doc;
    RecordingSink sink;
    doc.SetMessageSink(&sink);
    MainWindow frame(&doc);
    frame.show();
    ASSERT_TRUE(WaitFor([&] { return frame.View()->HasContext(); }));
    ASSERT_TRUE(doc.OpenDocument(path));
    const int vertices = doc.Model().GetElement(0)->MakeMesh().VertexCount();

    TarvexVSetting& record = doc.Settings().Record();
    record.countEdgesForPipe = 12;
    // A dark blue background; it is checked in a corner away from the plant.
    record.backgroundColor = MakeRgb(0, 0, 80);
    SettingDialogContext context;
    context.defaultPipeRadius = 100.0;
    // Pushes the changed record into the model, whose meshes are rebuilt, and into the view, whose
    // background changes.
    frame.ApplySettings(context);

    EXPECT_EQ(doc.Model().SideCount(), 12);
    EXPECT_LT(doc.Model().GetElement(0)->MakeMesh().VertexCount(), vertices) << "the meshes were rebuilt";
    const QImage image = frame.View()->RenderImage(QSize(200, 150), false);
    const QColor corner = image.pixelColor(190, 5);
    // Small tolerances allow for the render's rounding of the colour.
    EXPECT_TRUE(corner.red() < 10 && corner.green() < 10 && std::abs(corner.blue() - 80) < 5)
        << corner.name().toStdString();
}

TEST(MainFrameModel, AFailedBuildEmptiesTheViewWithoutRefittingIt)
{
    QTemporaryDir dir;
    const QString good = WriteFile(dir, "good.bin", LPlantBytes());
    auto unbuildable = LPlantBytes();
    // The bad file is the good plant with the first element given a type no element is built from.
    ASSERT_TRUE(tvtest::giveFirstElementAnUnknownType(unbuildable));
    const QString bad = WriteFile(dir, "bad.bin", unbuildable);
    Document doc;
    RecordingSink sink;
    doc.SetMessageSink(&sink);
    MainWindow frame(&doc);
    frame.show();
    ASSERT_TRUE(WaitFor([&] { return frame.View()->HasContext(); }));
    ASSERT_TRUE(doc.OpenDocument(good));
    // Remember the good file's fit, to show that the failed load does not refit.
    const double scale = frame.View()->Camera().pixelsPerUnit;
    // The good load's messages are cleared, so only the failed load's message is counted.
    sink.messages.clear();

    bool loadedSent = false;
    QObject::connect(&doc, &Document::modelLoaded, [&] { loadedSent = true; });
    EXPECT_FALSE(doc.OpenDocument(bad));
    EXPECT_FALSE(loadedSent);
    EXPECT_EQ(sink.messages.size(), 1u) << "the load's message went to the replaced sink";
    // The old plant is gone, while the file path stays the good one.
    EXPECT_EQ(doc.Model().ElementCount(), 0);
    EXPECT_EQ(doc.FilePath(), QFileInfo(good).absoluteFilePath());
    EXPECT_DOUBLE_EQ(frame.View()->Camera().pixelsPerUnit, scale);
    EXPECT_FALSE(frame.LoadCaseBox()->isVisible());

    const QImage image = frame.View()->RenderImage(QSize(300, 200), false);
    int drawn = 0;
    // The top 100 rows must hold no ink at all.
    for (int y = 0; y < 100; ++y)
        drawn += CountRow(image, y, 0, 299, [](QColor c) { return !Background(c); });
    EXPECT_EQ(drawn, 0) << "nothing of the previous plant is left";

    EXPECT_FALSE(doc.SwitchLoadCase(1)) << "no model, no load case";
}

TEST(DocumentLifetime, EachDocumentHasItsOwnSelectionOfItsOwnModel)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "sample.bin", samplePlantBytes());
    Document first, second;
    RecordingSink sink;
    for (Document* doc : {&first, &second}) {
        doc->SetMessageSink(&sink);
        ASSERT_TRUE(doc->OpenDocument(path));
        // Each document's selection refers to its own model's element access.
        EXPECT_EQ(doc->ElementSelection().Model(), &doc->Model().ElementAccess());
    }
    // A selection in one document leaves the other's empty.
    first.ElementSelection().AddElement(1);
    EXPECT_EQ(first.ElementSelection().Items().size(), 1u);
    EXPECT_TRUE(second.ElementSelection().Items().empty());
    // A new load empties the selection: its items name positions of the old model.
    ASSERT_TRUE(first.OpenDocument(path));
    EXPECT_TRUE(first.ElementSelection().Items().empty());
}
