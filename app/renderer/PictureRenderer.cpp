#include "app/renderer/PictureRenderer.h"

#include "app/cli/RenderOptions.h"
#include "app/renderer/DisplaySetup.h"
#include "app/renderer/HeadlessGl.h"
#include "settings/AppSettings.h"
#include "settings/TarvexVSetting.h"
#include "camera/Camera.h"
#include "display/DisplayState.h"
#include "display/ResultModes.h"
#include "export/image/ImageFormats.h"
#include "model/Plant.h"
#include "model/ComponentSwitches.h"
#include "model/PlantFile.h"
#include "display/ResultStatusText.h"
#include "model/SavedStateStore.h"
#include "render/fonts/BitmapFont.h"
#include "render/frame/FrameRenderer.h"
#include "render/frame/ViewSettingsRecord.h"
#include "render/scene/ModelScene.h"
#include "text/TextLanguage.h"

#include <EGL/egl.h>
#include <GL/gl.h>

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <filesystem>
#include <ostream>

namespace tv {

namespace {

// The load's and the settings' messages go to standard error, one per line group.
class StreamSink : public MessageSink {
public:
    StreamSink(std::ostream& err, std::string prefix) : err(err), prefix(std::move(prefix)) {}
    void showMessage(const std::string& text, const std::string&) override
    {
        err << prefix << text << "\n";
        ++count;
    }
    int count = 0;

private:
    std::ostream& err;
    std::string prefix;
};

// The status texts of what the model shows now, one per line.
std::string StatusLines(const Plant& model, const ResultChoice& choice)
{
    std::string lines;
    const std::int32_t loadCase = model.SelectedLoadCase();
    if (loadCase >= 1 && static_cast<std::size_t>(loadCase) <= model.LoadCases().size())
        lines += model.LoadCases()[static_cast<std::size_t>(loadCase) - 1] + "\n";
    lines += ModelStatusText(model, choice);
    // The ratio pane says only "--:--" while no shape is shown.
    if (choice.mode != ResultNone && choice.mode != ResultStress)
        lines += "\n" + ResultScaleText(model, choice);
    return lines;
}

int DrawStyleOf(RenderStyle style)
{
    switch (style) {
    case RenderStyle::Lines: return StyleLine;
    case RenderStyle::Wireframe: return StyleWireframe;
    case RenderStyle::Solid: break;
    }
    return StyleSolid;
}

// The results file as the viewer opens it: the model loaded with the stored
// symbol limit, the symbol switches of what it holds, and the show/hide choice
// remembered for the file. The file's bytes stay for the other load cases.
class LoadedPlant {
public:
    LoadedPlant(Plant& model, MessageSink& messages) : model(model), messages(messages)
    {
        model.SetMessageSink(&messages);
    }
    ~LoadedPlant() { model.SetMessageSink(nullptr); }
    LoadedPlant(const LoadedPlant&) = delete;
    LoadedPlant& operator=(const LoadedPlant&) = delete;

    // False when the file could not be read or loaded; what went wrong is told.
    bool Load(const std::string& path, const AppSettings& settings, DisplayState& display)
    {
        if (!file.Open(path)) {
            Warn(file.Problem());
            return false;
        }
        ModelLoadOptions options;
        options.symbolLimit = settings.Record().maxExtraDataSize;
        const QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
        if (!file.Load(model, options, name.toStdString())) {
            Warn(file.Problem());
            return false;
        }
        std::error_code error;
        const QByteArray loaded = QByteArray::fromStdString(
            std::filesystem::absolute(path, error).lexically_normal().string());
        ComponentSwitches components;
        components.Update(model);
        components.ApplyToSupports(model);
        StartResultChoice(model, display.result);
        display.teeFlag = components.Shown(ComponentSwitches::kTeesBit);
        SavedStateStore stateStore{SavedStateStore::DefaultFile()};
        stateStore.LoadStateFile();
        stateStore.ReapplyShowHide(model, QFile::decodeName(loaded).toStdString(), &components);
        return true;
    }

    // The load's warnings, once the model is loaded.
    void TellWarnings() { Warn(model.LastWarning()); }

    // Reads the results of another load case from the loaded bytes; the display
    // leaves its result mode. What could not be read is told.
    void SwitchLoadCase(int loadCase, DisplayState& display, const std::string& path)
    {
        if (model.ElementCount() <= 0)
            return;
        LeaveResultDisplay(model, display.result);
        const bool read = file.ReadLoadCase(model, loadCase);
        StartResultChoice(model, display.result);
        if (!read)
            Warn(file.Problem());
        if (!file.Unchanged(path))
            Warn(PlantFile::ChangedOnDiskText());
    }

private:
    void Warn(const std::string& text)
    {
        if (!text.empty())
            messages.showWarning(text, "TarvexV");
    }

    Plant& model;
    MessageSink& messages;
    PlantFile file;
};

// The camera of a fresh view of the picture's size, fitted to the model; the
// display ratios of the results follow its zoom.
void FitCamera(Camera& camera, ModelScene& scene)
{
    double size = 0.0;
    std::array<double, 3> centre{0.0, 0.0, 0.0};
    if (scene.Bounds(size, centre))
        camera.FitToModel(size, centre);
}

} // namespace

void DrawStatusTexts(QImage& image, const std::string& lines)
{
    if (lines.empty() || image.isNull())
        return;
    const QColor background = image.pixelColor(image.width() - 1, image.height() - 1);
    const QColor ink(255 - background.red(), 255 - background.green(), 255 - background.blue());
    const QFont font = AxisLabelFont();
    const QFontMetrics metrics(font);
    const QStringList texts = QString::fromStdString(lines).split('\n');
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    int baseline = image.height() - 8 - metrics.descent() - (static_cast<int>(texts.size()) - 1) * metrics.height();
    for (const QString& text : texts) {
        const QString shown = text.trimmed();
        painter.drawText(image.width() - 10 - metrics.horizontalAdvance(shown), baseline, shown);
        baseline += metrics.height();
    }
}

int RenderPicture(const RenderOptions& options, const std::string& program, std::ostream& err)
{
    const int width = options.width;
    const int height = options.height;
    // The context goes last, after the scene that drew in it.
    HeadlessGl gl;
    std::string why;
    if (!gl.Create(width, height, why)) {
        err << program << ": render: OpenGL could not be started without a display: " << why << "\n";
        return 1;
    }

    // The stored settings, as the viewer starts with them.
    StreamSink settingsSink(err, program + ": warning: ");
    AppSettings settings;
    settings.Load(&settingsSink);

    QLocale::setDefault(QLocale(options.russian ? QLocale::Russian : QLocale::English));
    setRussianTexts(options.russian);
    Plant model;
    model.UpdateCategoryTitles();
    DisplayState display;
    display.elementDraw = ElementDrawSettingsFromRecord(settings.Record());
    ModelScene scene(model, &display);
    scene.ApplyMeshSettings(display.elementDraw, model.DefaultRadius());
    // The context is EGL's own, which Qt does not know.
    scene.SetGlLookup([](const char* name) { return reinterpret_cast<render::GlFunction>(eglGetProcAddress(name)); });
    FrameRenderer frame;
    frame.SetSettings(ViewSettingsFromRecord(settings.Record()));
    frame.SetLayers(&scene);
    frame.SetModel(&model);

    // As in the viewer, the context is set up and the window has its size before the file opens.
    frame.InitContext();
    Camera camera;
    camera.Resize(width, height);
    StreamSink loadSink(err, program + ": " + options.resultsFile + ": ");
    LoadedPlant plant(model, loadSink);
    if (!plant.Load(options.resultsFile, settings, display)) {
        if (loadSink.count == 0)
            err << program << ": " << options.resultsFile << ": the results file could not be loaded\n";
        return 1;
    }
    scene.Refresh();
    FitCamera(camera, scene);
    SetAutoRatios(model, display.result, camera.PixelScale());
    plant.TellWarnings();
    if (options.loadCase != 1) {
        plant.SwitchLoadCase(options.loadCase, display, options.resultsFile);
        scene.Refresh();
        SetAutoRatios(model, display.result, camera.PixelScale());
    }
    if (!LoadCaseFound(model, options, why)) {
        err << program << ": " << options.resultsFile << ": " << why << "\n";
        return 2;
    }
    const int item = ResolveRenderItem(model, options, why);
    if (item < 0) {
        err << program << ": " << options.resultsFile << ": " << why << "\n";
        return 2;
    }
    SetUpDisplay(model, display, options.display, item);
    camera.SetView(options.phi, options.theta);
    FrameState state;
    state.drawStyle = DrawStyleOf(options.style);
    if (state.drawStyle != StyleLine)
        frame.GLState().ApplyStyle(state.drawStyle);

    frame.GLState().Replay();
    frame.Draw(camera, display, state);
    glFinish();
    QImage image = FrameRenderer::ReadPixels(0, 0, width, height);
    if (image.isNull()) {
        err << program << ": render: the picture could not be drawn\n";
        return 1;
    }
    DrawStatusTexts(image, StatusLines(model, display.result));
    QString error;
    if (!SaveImageFileLocal(image, QByteArray::fromStdString(options.imageFile), &error)) {
        err << program << ": " << options.imageFile << ": the picture could not be written: "
            << error.toStdString() << "\n";
        return 1;
    }
    return 0;
}

} // namespace tv
