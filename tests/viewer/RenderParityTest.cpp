// The renderer draws, without a display, the picture the viewer shows: the same
// choice made in the main window and drawn by its view gives the same model,
// stress colours and legends; only the renderer writes the status texts into
// its lower right corner.

#include "app/MainWindow.h"
#include "document/Document.h"
#include "app/ResultCommands.h"
#include "app/StressCommand.h"
#include "settings/RegFileStore.h"
#include "settings/TarvexVSetting.h"
#include "model/SavedStateStore.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"
#include "render/frame/ViewSettingsRecord.h"

#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tvtest::WaitFor;

const QString kSample = TARVEXV_SOURCE_DIR "/samples/sample-plant.bin";
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// The status texts stand in the lower right corner of the renderer's picture.
const QRect kStatusCorner(kWidth - 420, kHeight - 70, 420, 70);
// The stress legend stands at (width - 350, 15) and reaches left of it.
const QRect kLegend(kWidth - 400, 0, 400, 120);

class Silent : public tv::MessageSink {
public:
    void showMessage(const std::string&, const std::string&) override {}
};

struct Choice {
    const char* what;
    QStringList options;     // the renderer's options
    int loadCase;
    int stressCase;          // from 0; -1 for none
    int displacementForm;    // from 0; -1 for none
    int viewCommand;         // a fixed view's command; 0: the angles below
    int phi, theta;
    bool lines;
    int language;            // 1 English, 2 Russian
};

// The picture the main window's view draws for the choice, as its image
// export draws it, at the renderer's size.
QImage ViewerPicture(const Choice& c)
{
    Silent silent;
    Document doc;
    doc.SetMessageSink(&silent);
    MainWindow frame(&doc);
    frame.SetLanguage(c.language);
    frame.show();
    MainView* view = frame.View();
    if (!WaitFor([view] { return view->HasContext() && view->Camera().width > 0; }))
        return QImage();
    // The view gets the picture's size before the file opens, as the renderer's
    // does: the display ratios of a load follow the zoom of that moment.
    frame.resize(frame.size() + QSize(kWidth, kHeight) - view->size());
    if (!WaitFor([view] { return view->Camera().width == kWidth && view->Camera().height == kHeight; }))
        return QImage();
    if (!doc.OpenDocument(kSample))
        return QImage();
    if (c.loadCase != 1)
        doc.SwitchLoadCase(c.loadCase);
    if (c.stressCase >= 0) {
        StressDialog::Choice choice = tv::CurrentStressChoice(doc);
        choice.entry = c.stressCase;
        tv::ApplyStressChoice(doc, view, choice);
    }
    if (c.displacementForm >= 0) {
        // The dialog of F5, confirmed on the form.
        frame.Results()->runDialog = [&c](DisplacementDialog& d) {
            d.List()->setCurrentRow(c.displacementForm);
            return static_cast<int>(QDialog::Accepted);
        };
        frame.Results()->ShowDialog(false);
    }
    if (c.viewCommand != 0)
        tvtest::RunViewCommand(*view, c.viewCommand);
    else
        view->SetFixedView(c.phi, c.theta);
    if (c.lines)
        tvtest::RunViewCommand(*view, tv::cmd::View3D);
    const QImage picture = view->RenderImage(QSize(kWidth, kHeight), false);
    frame.SetLanguage(1);
    return picture.convertToFormat(QImage::Format_RGB888);
}

// The renderer's picture for the same choice, drawn with no display and with
// settings of its own (the defaults, as the viewer here has them).
QImage RendererPicture(const Choice& c, const QTemporaryDir& dir, QString& said)
{
    const QString out = dir.filePath(QString("%1.png").arg(c.what).replace(' ', '-'));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert(tv::kSettingsFileVariable, dir.filePath("renderer-settings.reg"));
    env.insert(tv::kStateFileVariable, dir.filePath("renderer-state.ssd"));
    QProcess renderer;
    renderer.setProcessEnvironment(env);
    renderer.start(TARVEXV_RENDER, QStringList{kSample, out} << c.options << "--size"
                                                             << QString("%1x%2").arg(kWidth).arg(kHeight));
    if (!renderer.waitForFinished(60000) || renderer.exitStatus() != QProcess::NormalExit ||
        renderer.exitCode() != 0) {
        said = QString::fromLocal8Bit(renderer.readAllStandardError());
        return QImage();
    }
    return QImage(out).convertToFormat(QImage::Format_RGB888);
}

bool Differ(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) > 40 || std::abs(a.green() - b.green()) > 40 ||
           std::abs(a.blue() - b.blue()) > 40;
}

// Pixels of `area` (outside `skip`) where the pictures differ.
int Differences(const QImage& a, const QImage& b, QRect area, QRect skip = QRect())
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!skip.contains(x, y) && Differ(a.pixelColor(x, y), b.pixelColor(x, y)))
                ++n;
    return n;
}

// A strongly coloured pixel: a painted element or a legend swatch, not the
// grey model, the black texts or the background.
bool Coloured(QColor c) { return c.hsvSaturation() > 128 && c.value() > 80; }

} // namespace

TEST(RenderParity, TheRendererDrawsWhatTheViewerShows)
{
    // The viewer's document keeps the default settings; the renderer reads its
    // own new settings file.
    const QLocale savedLocale;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const Choice choices[] = {
        {"stresses from below", {"--display", "stresses:2", "--view", "300,-40"}, 1, 1, -1, 0, 300, -40, false, 1},
        {"stresses ru front",
         {"--display", "stresses:Sustained (W+P1)", "--view", "front", "--language", "ru"},
         1, 0, -1, tv::cmd::ViewY, 0, 0, false, 2},
        {"displacements top lines",
         {"--load-case", "2", "--display", "displacements:2", "--view", "top", "--style", "lines"},
         2, -1, 1, tv::cmd::ViewZ, 0, 0, true, 1},
    };
    std::vector<QImage> viewer, rendered;
    for (const Choice& c : choices) {
        viewer.push_back(ViewerPicture(c));
        ASSERT_FALSE(viewer.back().isNull()) << c.what << ": the viewer drew nothing";
        QString said;
        rendered.push_back(RendererPicture(c, dir, said));
        ASSERT_FALSE(rendered.back().isNull()) << c.what << ": " << said.toStdString();
        ASSERT_EQ(rendered.back().size(), QSize(kWidth, kHeight)) << c.what;
    }
    QLocale::setDefault(savedLocale);

    const QRect whole(0, 0, kWidth, kHeight);
    for (std::size_t k = 0; k < std::size(choices); ++k) {
        const QImage& v = viewer[k];
        const QImage& r = rendered[k];
        const char* what = choices[k].what;
        // The whole picture but the status corner, the legends on their own.
        EXPECT_LE(Differences(v, r, whole, kStatusCorner), 30) << what;
        EXPECT_LE(Differences(v, r, kLegend), 5) << what;
        // Where the viewer shows coloured elements and swatches, the renderer has their colours.
        int coloured = 0, matched = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!kStatusCorner.contains(x, y) && Coloured(v.pixelColor(x, y))) {
                    ++coloured;
                    matched += Differ(v.pixelColor(x, y), r.pixelColor(x, y)) ? 0 : 1;
                }
        EXPECT_GT(coloured, 300) << what << ": the viewer's picture shows too few colours to compare";
        EXPECT_GE(matched, coloured * 99 / 100) << what;
        // The status texts are written into the corner, which the viewer leaves as it is.
        EXPECT_GT(Differences(v, r, kStatusCorner), 40) << what << ": no status texts";
    }
    // The comparison tells different pictures apart: each picture against the next choice's.
    for (std::size_t k = 0; k < std::size(choices); ++k)
        EXPECT_GT(Differences(viewer[k], rendered[(k + 1) % std::size(choices)], whole, kStatusCorner), 2000)
            << choices[k].what;
}
