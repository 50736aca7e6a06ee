// Frame times of the line model, the solid volume model and its stress-colour
// drawing for the sample plant and for a generated plant of 20,000 elements.
// The stress colours draw every element by itself, so they are the baseline the
// batched styles are read against. Runs in an X server:
// xvfb-run -a build/bench/tarvexv-framebench

#include "model/Plant.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "render/scene/ModelScene.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

using namespace tvw;

namespace {

// Runs the event loop until `condition` holds or five seconds have passed.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Branches of staircases: pipe along x, bend up, pipe along z, bend back to x,
// with a valve now and then; `branches` x `perBranch` elements in all.
std::vector<std::uint8_t> StaircasePlant(int branches, int perBranch)
{
    PlantLayout p;
    p.systems = {"S"};
    p.materials = {"M"};
    p.sections = {{"P", 114.3f, 6.0f, "M", false}};
    p.loadGroups = {"G"};
    int node = 0;
    auto label = [&node] { return "N" + std::to_string(++node); };
    for (int b = 0; b < branches; ++b) {
        PlantBranch branch;
        branch.startNode = label();
        branch.start = {0, 1000.0 * b, 0};
        for (int k = 0; branch.elements.size() + 1 < static_cast<std::size_t>(perBranch); ++k) {
            switch (k % 4) {
            case 0:
                if (k % 40 == 0)
                    branch.elements.push_back(plantValve(label(), {1, 0, 0}, 300, "P", "V"));
                else
                    branch.elements.push_back(plantPipe(label(), {1, 0, 0}, 400, "P"));
                break;
            case 1: branch.elements.push_back(plantBend(label(), {1, 0, 0}, {0, 0, 1}, 150, "P")); break;
            case 2: branch.elements.push_back(plantPipe(label(), {0, 0, 1}, 400, "P")); break;
            default: branch.elements.push_back(plantBend(label(), {0, 0, 1}, {1, 0, 0}, 150, "P")); break;
            }
        }
        p.branches.push_back(branch);
    }
    return PlantBuilder(p).bytes();
}

int DrawnPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height() * 2 / 3; ++y)   // above the axes tripod
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += (c.red() < 245 || c.green() < 245 || c.blue() < 245) ? 1 : 0;
        }
    return n;
}

// Milliseconds per frame of `frames` off-screen frames of 800 x 600, less the time
// of an empty frame, so that the read-back is not counted.
double FrameMs(MainView& view, int frames, QImage& last)
{
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < frames; ++k)
        last = view.RenderImage(QSize(800, 600), false);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count() / frames;
}

// False, with the reason on standard error, when the plant cannot be shown.
bool Report(const char* name, const std::vector<std::uint8_t>& bytes, int frames, int lineFrames)
{
    Plant model;
    tv::BinFile file(bytes);
    const auto loadStart = std::chrono::steady_clock::now();
    if (!model.Load(file)) {
        std::fprintf(stderr, "%s: the plant does not load\n", name);
        return false;
    }
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();
    tv::ModelScene scene(model);
    scene.Refresh();

    MainView view(nullptr);
    view.resize(800, 600);
    view.show();
    if (!WaitFor([&] { return view.HasContext() && view.Camera().width == 800; })) {
        std::fprintf(stderr, "no OpenGL context for the view\n");
        return false;
    }
    view.SetDrawStyle(tv::StyleSolid);
    QImage image;
    // The first frame makes the off-screen target; the empty frames after it
    // are the read-back alone (many: it is taken off every figure).
    FrameMs(view, 1, image);
    const double emptyMs = FrameMs(view, 20, image);
    view.SetLayers(&scene);
    view.OnModelLoaded();

    // As for the line model below, the first frame builds the batch and its list.
    const double firstSolidMs = FrameMs(view, 1, image);
    const double solidMs = FrameMs(view, frames, image);
    bool drawn = DrawnPixels(image) > 1000;
    // The stress colours draw every element by itself (into a display list
    // while nothing changes); the unpainted plant takes the same path.
    view.Display().result.mode = ResultStress;
    const double firstStressMs = FrameMs(view, 1, image);
    const double stressMs = FrameMs(view, frames, image);
    drawn = drawn && DrawnPixels(image) > 1000;
    view.Display().result.mode = ResultNone;
    view.SetDrawStyle(tv::StyleLine);

    // The first line-model frame batches the segments and compiles them into a
    // display list; rotating replays it, which is what the second figure is about.
    const double firstLineMs = FrameMs(view, 1, image);
    const double lineMs = FrameMs(view, lineFrames, image);
    drawn = drawn && DrawnPixels(image) > 200;
    view.SetDrawStyle(tv::StyleSolid);
    view.SetLayers(nullptr);

    // A frame of a small plant takes about as long as the read-back, which
    // varies from frame to frame: what is left may come out below nothing.
    auto net = [emptyMs](double ms) { return std::max(0.0, ms - emptyMs); };
    std::printf("%s: %d elements, load %.0f ms; per frame (800 x 600, read-back %.1f ms taken "
                "off): line model %.1f ms (first frame, building its batches, %.1f ms), solid %.1f ms (first "
                "frame %.1f ms), stress colours %.1f ms (first frame %.1f ms)\n",
                name, model.ElementCount(), loadMs, emptyMs, net(lineMs), net(firstLineMs), net(solidMs),
                net(firstSolidMs), net(stressMs), net(firstStressMs));
    if (!drawn)
        std::fprintf(stderr, "%s: a picture came out (nearly) empty; the figures measure nothing\n", name);
    return drawn;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool sample = Report("sample plant", samplePlantBytes(), 20, 20);
    const bool large = Report("generated plant", StaircasePlant(100, 200), 3, 30);
    return sample && large ? 0 : 1;
}
