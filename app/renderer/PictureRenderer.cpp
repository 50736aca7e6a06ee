#include "app/renderer/PictureRenderer.h"

#include "document/CTarvexVDoc.h"
#include "app/ResultCommands.h"
#include "app/StressCommand.h"
#include "app/cli/RenderOptions.h"
#include "app/renderer/HeadlessGl.h"
#include "settings/AppSettings.h"
#include "settings/TarvexVSetting.h"
#include "export/image/ImageFormats.h"
#include "model/ResultStatusText.h"
#include "view/BitmapFont.h"
#include "view/CTarvexView.h"
#include "view/ModelScene.h"
#include "view/ViewCommands.h"
#include "view/ViewSceneSetup.h"

#include <EGL/egl.h>

#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>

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
std::string StatusLines(const CModel& model)
{
    std::string lines;
    const std::int32_t loadCase = model.SelectedLoadCase();
    if (loadCase >= 1 && static_cast<std::size_t>(loadCase) <= model.LoadCases().size())
        lines += model.LoadCases()[static_cast<std::size_t>(loadCase) - 1] + "\n";
    lines += ModelStatusText(model);
    // The ratio pane says only "--:--" while no shape is shown.
    const int mode = model.ResultDisplayMode();
    if (mode != ResultNone && mode != ResultStress)
        lines += "\n" + ResultScaleText(model);
    return lines;
}

void ApplyDisplay(CTarvexVDoc& doc, CTarvexView& view, RenderDisplay display, int item)
{
    CModel& model = doc.Model();
    switch (display) {
    case RenderDisplay::Piping: break;
    case RenderDisplay::Stresses: {
        StressDlg::Choice choice = CurrentStressChoice(doc);
        choice.entry = item;
        ApplyStressChoice(doc, &view, choice);
        break;
    }
    case RenderDisplay::Displacements:
    case RenderDisplay::Accelerations: {
        // The dialog's choice as it opens, with the form picked.
        const DisplacementChoice choice = CurrentDisplacementChoice(doc, item);
        ApplyDisplacementChoice(model, doc.Display(), display == RenderDisplay::Accelerations, choice);
        break;
    }
    case RenderDisplay::Eigen:
        model.SetEigenMode(item);
        doc.Display().resultDisplayMode = model.ResultDisplayMode();
        break;
    }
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
    const QSize size(options.width, options.height);
    // The context goes last, after the view and the scene that drew in it.
    HeadlessGl gl;
    std::string why;
    if (!gl.Create(size.width(), size.height(), why)) {
        err << program << ": render: OpenGL could not be started without a display: " << why << "\n";
        return 1;
    }

    // The stored settings, as the viewer starts with them.
    StreamSink settingsSink(err, program + ": warning: ");
    AppSettings settings;
    settings.Load(&settingsSink);

    CTarvexVDoc doc(settings);
    StreamSink loadSink(err, program + ": " + options.resultsFile + ": ");
    doc.SetMessageSink(&loadSink);
    QLocale::setDefault(QLocale(options.russian ? QLocale::Russian : QLocale::English));
    doc.SetLanguage(options.russian ? 2 : 1);

    CTarvexView view(&doc);
    const std::unique_ptr<ModelScene> scene = AttachModelScene(view, doc.Model(), doc.Display(), settings.Record());
    // The context is EGL's own, which Qt does not know.
    scene->SetGlLookup([](const char* name) { return reinterpret_cast<render::GlFunction>(eglGetProcAddress(name)); });
    // The scene recomputes what the view asks before the view hears of the model.
    QObject::connect(&doc, &CTarvexVDoc::modelLoaded, [&scene] { scene->Refresh(); });
    QObject::connect(&doc, &CTarvexVDoc::resultsLoaded, [&scene] { scene->Refresh(); });
    QObject::connect(&doc, &CTarvexVDoc::modelLoaded, &view, &CTarvexView::OnModelLoaded);
    QObject::connect(&doc, &CTarvexVDoc::resultsLoaded, &view, &CTarvexView::OnResultsLoaded);

    // As in the viewer, the context is set up and the window has its size before the file opens.
    view.InitCurrentContext();
    view.Camera().Resize(size.width(), size.height());
    // The names go on as the command line gave them: not every name is UTF-8.
    if (!doc.OpenLocalFile(QByteArray::fromStdString(options.resultsFile))) {
        if (loadSink.count == 0)
            err << program << ": " << options.resultsFile << ": the results file could not be loaded\n";
        return 1;
    }
    if (options.loadCase != 1)
        doc.SwitchLoadCase(options.loadCase);
    if (!LoadCaseFound(doc.Model(), options, why)) {
        err << program << ": " << options.resultsFile << ": " << why << "\n";
        return 2;
    }
    const int item = ResolveRenderItem(doc.Model(), options, why);
    if (item < 0) {
        err << program << ": " << options.resultsFile << ": " << why << "\n";
        return 2;
    }
    ApplyDisplay(doc, view, options.display, item);
    view.SetFixedView(options.phi, options.theta);
    view.SetDrawStyle(DrawStyleOf(options.style));

    QImage image = view.RenderInCurrentContext(size, false);
    if (image.isNull()) {
        err << program << ": render: the picture could not be drawn\n";
        return 1;
    }
    DrawStatusTexts(image, StatusLines(doc.Model()));
    QString error;
    if (!SaveImageFileLocal(image, QByteArray::fromStdString(options.imageFile), &error)) {
        err << program << ": " << options.imageFile << ": the picture could not be written: "
            << error.toStdString() << "\n";
        return 1;
    }
    return 0;
}

} // namespace tv
