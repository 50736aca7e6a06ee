// The frame renderer without a widget: in a context of its own it draws what
// the main view draws in its window, and the highlights it is handed without a
// document.

#include "camera/Camera.h"
#include "display/DisplayState.h"
#include "display/ResultModes.h"
#include "model/Plant.h"
#include "model/tables/ModelSelection.h"
#include "render/frame/FrameRenderer.h"
#include "render/scene/ModelScene.h"
#include "resultsfile/BinFile.h"
#include "tests/viewer/OffscreenGl.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The sample plant and its scene; each context gets a scene of its own, as the
// scene keeps the lists and buffers it made in one.
struct SamplePlant {
    Plant model;
    tv::ModelScene scene{model};
    bool Load()
    {
        tv::BinFile file(tvw::samplePlantBytes());
        if (!model.Load(file))
            return false;
        scene.Refresh();
        return true;
    }
};

// The frame renderer's picture of the sample plant, fitted as a view fits a new model.
QImage RendererPicture(const tv::DisplayState& display, const tv::FrameState& state)
{
    SamplePlant plant;
    if (!plant.Load())
        return QImage();
    tvtest::OffscreenGl gl;
    if (!gl.MakeCurrent())
        return QImage();
    QImage image;
    {
        const auto target = tvtest::WhiteTarget(kWidth, kHeight);
        tv::FrameRenderer frame;
        frame.SetLayers(&plant.scene);
        frame.SetModel(&plant.model);
        frame.InitContext();
        if (state.drawStyle != tv::StyleLine)
            frame.GLState().ApplyStyle(state.drawStyle);
        tv::Camera camera;
        camera.Resize(kWidth, kHeight);
        double size = 0.0;
        std::array<double, 3> centre{};
        if (plant.scene.Bounds(size, centre))
            camera.FitToModel(size, centre);
        tv::DisplayState shown = display;
        tv::SetAutoRatios(plant.model, shown.result, camera.PixelScale());
        frame.Draw(camera, shown, state);
        glFinish();
        image = tv::FrameRenderer::ReadPixels(0, 0, kWidth, kHeight);
        frame.ReleaseContext();
    }
    gl.Release();
    return image;
}

int Differing(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

bool Green(QColor c) { return c.green() > 150 && c.red() < 80 && c.blue() < 80; }
bool Red(QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; }

int Count(const QImage& image, bool (*test)(QColor))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += tvtest::CountRow(image, y, 0, image.width() - 1, test);
    return n;
}

} // namespace

TEST(FrameRenderer, DrawsInItsOwnContextWhatTheViewShows)
{
    const struct {
        const char* name;
        int style;
        int resultDisplayMode;
    } cases[] = {
        {"solid", tv::StyleSolid, 0},
        {"line model", tv::StyleLine, 0},
        {"wireframe", tv::StyleWireframe, 0},
        {"stress colours", tv::StyleSolid, 5},
    };
    for (const auto& c : cases) {
        SamplePlant shown;
        ASSERT_TRUE(shown.Load());
        MainView view(nullptr);
        view.resize(kWidth, kHeight);
        view.show();
        ASSERT_TRUE(tvtest::WaitFor([&] { return view.HasContext() && view.Camera().width == kWidth; }));
        view.SetLayers(&shown.scene);
        view.OnModelLoaded();
        view.SetDrawStyle(c.style);
        view.Display().result.mode = c.resultDisplayMode;
        const QImage expected = view.RenderImage(QSize(kWidth, kHeight), false).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(expected.isNull()) << c.name;

        tv::FrameState state;
        state.drawStyle = c.style;
        tv::DisplayState display;
        display.result.mode = c.resultDisplayMode;
        const QImage picture = RendererPicture(display, state);
        ASSERT_FALSE(picture.isNull()) << c.name << ": no off-screen context";
        // The plant is there, not only the background and the tripod.
        int plantPixels = 0;
        for (int y = 0; y < kHeight / 2; ++y)
            plantPixels += kWidth - tvtest::CountRow(picture, y, 0, kWidth - 1, tvtest::Background);
        EXPECT_GT(plantPixels, 200) << c.name;
        EXPECT_EQ(Differing(picture, expected), 0) << c.name;
    }
}

TEST(FrameRenderer, DrawsTheHighlightsItIsHanded)
{
    SamplePlant plant;
    ASSERT_TRUE(plant.Load());
    tv::ModelSelection everyEntry;
    for (int i = 0; i < plant.model.ElementCount(); ++i)
        everyEntry.Add(i);
    const struct {
        const char* name;
        int style;
        int markedNode;
        const tv::ModelSelection* markedEntries;
        bool (*highlight)(QColor);
    } cases[] = {
        // A green sphere at the node.
        {"the node the find command marked", tv::StyleSolid, 0, nullptr, Green},
        // Thick green outlines.
        {"the entries marked from the table, in the line model", tv::StyleLine, -1, &everyEntry, Green},
        // A red wire outline in front of the entries drawn again.
        {"the entries marked from the table, in the volume model", tv::StyleSolid, -1, &everyEntry, Red},
    };
    for (const auto& c : cases) {
        tv::DisplayState display;
        tv::FrameState plain;
        plain.drawStyle = c.style;
        plain.axesVisible = false;   // the tripod has a green arrow
        tv::FrameState marked = plain;
        marked.markedNode = c.markedNode;
        marked.markedEntries = c.markedEntries;
        const QImage before = RendererPicture(display, plain);
        const QImage after = RendererPicture(display, marked);
        ASSERT_FALSE(before.isNull() || after.isNull()) << c.name;
        EXPECT_GT(Count(after, c.highlight), Count(before, c.highlight) + 20) << c.name;
    }
}
