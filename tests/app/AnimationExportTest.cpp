// The animation export on the sample plant: clips of an eigen form and of the
// time history read back by ffprobe and ImageMagick, the export region, the
// name a clip is written under and the question before it replaces a file,
// the refusals and what a cancel leaves behind.

#include "tests/viewer/MainWindowTest.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "app/ResultCommands.h"
#include "export/animationui/AnimationExport.h"
#include "export/animationui/ClipParamDialog.h"
#include "export/savename/SaveName.h"
#include "text/MessageSink.h"
#include "text/TextLanguage.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QProcess>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tvtest::WaitFor;

// Waits at most 60 s and returns only standard output. Standard error and the exit status are
// ignored, so a failing tool shows up as empty output, which the line-count checks then fail.
QString Output(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// SetUp opens the sample plant and replaces the exporter's message, replace-question and progress
// hooks with recorders that the tests read afterwards.
class AnimationExportTest : public tvtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure in the base SetUp leaves the frame unusable, so nothing more is set up.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(doc.OpenDocument(Write("sample.bin", tvw::samplePlantBytes())));
        commands = frame->Results();
        exporter = commands->Exporter();
        ASSERT_NE(exporter, nullptr);
        // Recorded as "caption: text", which is the form the tests compare against, for example
        // "Attention: Not create AVI-file !".
        exporter->showMessage = [this](const QString& caption, const QString& text) {
            messages << caption + ": " + text;
        };
        exporter->askReplace = [this](const QString& question) {
            questions << question;
            // Answers are taken from the front of the queue. An empty queue answers yes, so tests
            // that queue nothing replace existing files.
            return replaceAnswers.isEmpty() || replaceAnswers.takeFirst();
        };
        exporter->progress = [this](int done, int total) {
            progressCalls++;
            lastTotal = total;
            // With cancelAt 0 the recording always goes on. Otherwise the first call whose done
            // reaches cancelAt returns false and cancels.
            return cancelAt == 0 || done < cancelAt;
        };
    }
    // The file dialog answers with `name` (empty: cancelled) and the format.
    void Choose(const QString& name, bool gif)
    {
        // Also counts the calls and keeps the filters offered, so tests can check whether the file
        // dialog opened at all and which formats it listed.
        exporter->chooseFile = [this, name, gif](const QString&, const QStringList& filters, bool& isGif) {
            chooserCalls++;
            shownFilters = filters;
            isGif = gif;
            return name;
        };
    }
    // Hidden files are listed too, so a temporary file left behind by the export would show up in
    // the comparisons.
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    ResultCommands* commands = nullptr;
    tv::AnimationExport* exporter = nullptr;
    QStringList messages;
    QStringList questions;
    QList<bool> replaceAnswers;   // the answers to the replace question, in turn; yes when none is left
    QStringList shownFilters;
    int chooserCalls = 0;
    int progressCalls = 0;
    int lastTotal = 0;
    int cancelAt = 0;
};

} // namespace

TEST_F(AnimationExportTest, AnEigenFormSavedFromItsDialogBecomesAGifOfTwoNMinusOneFrames)
{
    ASSERT_TRUE(doc.Model().Eigen().HasForms());
    const QString name = dir.filePath("eigen");
    Choose(name, true);
    int clipDialogs = 0;
    // The hook stands in for the modal clip dialog. It checks the defaults the exporter gave the
    // boxes, then sets 6 frames a second.
    exporter->runClipDialog = [&](ClipParamDialog& d) {
        ++clipDialogs;
        // A GIF's length is fixed; the frames per second of forms are not.
        EXPECT_FALSE(d.SecondsBox()->isEnabled());
        EXPECT_EQ(d.SecondsBox()->value(), 1);
        EXPECT_TRUE(d.FramesPerSecondBox()->isEnabled());
        EXPECT_EQ(d.FramesPerSecondBox()->value(), 25);
        d.FramesPerSecondBox()->setValue(6);
        return int(QDialog::Accepted);
    };
    // SaveInFile from the forms dialog is the path that starts the export of the eigen form.
    commands->runDialog = [](DisplacementDialog&) { return int(DisplacementDialog::SaveInFile); };
    commands->ShowFormsDialog();

    EXPECT_EQ(clipDialogs, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    // 6 frames a second for the fixed 1 s gives N = 6, so 2·6 − 1 = 11 frames.
    EXPECT_EQ(lastTotal, 11);
    EXPECT_EQ(Entries(), QStringList({"eigen.gif", "sample.bin"}));
    // The recording ends the display and the animation.
    EXPECT_EQ(doc.Display().result.mode, 0);
    EXPECT_FALSE(commands->Animator().Running());
    EXPECT_FALSE(frame->View()->AnimationRunning());

    const QString gif = dir.filePath("eigen.gif");
    // %T is each frame's delay in hundredths of a second, followed by the frame's width and
    // height.
    const QString info = Output(TARVEXV_IDENTIFY, {"-format", "%T %w %h\n", gif});
    const QStringList lines = info.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11) << info.toStdString();
    const QString size = QString::number(frame->View()->Camera().width) + " " +
                         QString::number(frame->View()->Camera().height);
    // 6 frames a second: each frame 16 or 17 hundredths, 11 frames in 1.83 s.
    int hundredths = 0;
    for (const QString& line : lines) {
        const int delay = line.section(' ', 0, 0).toInt();
        // 100 / 6 ≈ 16.67 hundredths, so each frame's delay must round to 16 or 17.
        EXPECT_TRUE(delay == 16 || delay == 17) << line.toStdString();
        EXPECT_EQ(line.section(' ', 1), size);
        hundredths += delay;
    }
    EXPECT_EQ(hundredths, 183);
    // The form swings: the frames as a viewer shows them are not all alike.
    QString convert = TARVEXV_IDENTIFY;
    // The convert tool is looked for beside identify, by replacing the last "identify" in its
    // path.
    convert.replace(convert.lastIndexOf("identify"), 8, "convert");
    // -coalesce renders every frame in full before its mean brightness is taken, so partial frames
    // cannot make the means differ by themselves.
    const QString means = Output(convert, {gif, "-coalesce", "-format", "%[fx:mean]\n", "info:"});
    QStringList distinct = means.split('\n', Qt::SkipEmptyParts);
    distinct.removeDuplicates();
    EXPECT_GT(distinct.size(), 1) << means.toStdString();
}

TEST_F(AnimationExportTest, TheTimeHistoryBecomesAnAviAtItsStepsPerSecond)
{
    ASSERT_TRUE(doc.SwitchLoadCase(3));
    Plant& model = doc.Model();
    ASSERT_TRUE(model.TimeHistory().HasForms());
    // At most 40, and never past the last step of the history.
    const int last = std::min(model.TimeHistory().count - 1, 40);
    const QString name = dir.filePath("history.avi");
    Choose(name, false);
    int clipDialogs = 0;
    exporter->runClipDialog = [&](ClipParamDialog& d) {
        ++clipDialogs;
        EXPECT_FALSE(d.FramesPerSecondBox()->isEnabled()) << "a time history brings its own rate";
        if (clipDialogs == 1) {
            EXPECT_EQ(d.SecondsBox()->value(), 25);
            // The requested length is longer than the chosen steps allow, so the exporter asks
            // again. The second time the box holds last / 2.
            d.SecondsBox()->setValue(last / 2 + 5);   // longer than the frames: asked again
        } else {
            EXPECT_EQ(d.SecondsBox()->value(), last / 2);
            d.SecondsBox()->setValue(2);
        }
        return int(QDialog::Accepted);
    };
    // Steps 0 to last taken 2 at a time give n = last / 2. For example, last = 40 gives n = 20.
    commands->runTimeHistoryDialog = [last](THSettingDialog& d) {
        d.FromList()->setCurrentRow(0);
        d.ToList()->setCurrentRow(last);
        d.StepBox()->setValue(2);
        return int(THSettingDialog::SaveInFile);
    };
    commands->ShowTimeHistoryDialog();

    EXPECT_EQ(clipDialogs, 2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    const int n = last / 2;
    const QString json = Output(TARVEXV_FFPROBE, {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                               "-show_entries", "stream=codec_name,width,height,r_frame_rate,nb_read_frames",
                                               "-of", "default=noprint_wrappers=1", name});
    EXPECT_TRUE(json.contains("codec_name=msvideo1")) << json.toStdString();
    // With n = 20 this is 39 frames, shown at 20 / 2 = 10 frames a second over the 2 s chosen.
    EXPECT_TRUE(json.contains("nb_read_frames=" + QString::number(2 * n - 1))) << json.toStdString();
    EXPECT_TRUE(json.contains("r_frame_rate=" + QString::number(n / 2) + "/1")) << json.toStdString();
    // The frame width and height are rounded down to a multiple of 4. For example, a width of 803
    // gives 800.
    EXPECT_TRUE(json.contains("width=" + QString::number(frame->View()->Camera().width / 4 * 4)));
    EXPECT_TRUE(json.contains("height=" + QString::number(frame->View()->Camera().height / 4 * 4)));
}

TEST_F(AnimationExportTest, TheRegionSetInTheClipDialogIsTheFrameSize)
{
    // A plain accept shows the displacements (mode 1). Nothing is saved at this step.
    commands->runDialog = [](DisplacementDialog& d) { return int(QDialog::Accepted); };
    commands->ShowDialog(false);
    ASSERT_EQ(doc.Display().result.mode, 1);
    const QString name = dir.filePath("part.gif");
    Choose(name, true);
    QRect shownWhileOpen;
    exporter->runClipDialog = [&](ClipParamDialog& d) {
        d.FramesPerSecondBox()->setValue(2);
        d.RegionBox()->setChecked(true);
        EXPECT_TRUE(d.IndentsGroup()->isVisibleTo(&d));
        // The order of the four indents follows from the expected rectangle: left 100, right 40,
        // top 30, bottom 50. That gives x 100, y 30, width w − 140 and height h − 80.
        d.IndentSlider(0)->setValue(100);
        d.IndentSlider(1)->setValue(40);
        d.IndentSlider(2)->setValue(30);
        d.IndentSlider(3)->setValue(50);
        // Read while the dialog is still open, because the region is gone once the recording ends.
        shownWhileOpen = frame->View()->ExportRegionRect();
        return int(QDialog::Accepted);
    };
    // "Export Animation to AVI..." while displacements are shown.
    frame->UpdateCommands();
    ASSERT_NE(frame->CommandAction(tv::cmd::AnimationExport), nullptr);
    ASSERT_TRUE(frame->CommandAction(tv::cmd::AnimationExport)->isEnabled());
    frame->CommandAction(tv::cmd::AnimationExport)->trigger();
    const int w = frame->View()->Camera().width, h = frame->View()->Camera().height;
    EXPECT_EQ(shownWhileOpen, QRect(100, 30, w - 140, h - 80));
    EXPECT_TRUE(frame->View()->ExportRegionRect().isEmpty()) << "the region ends with the recording";
    // Displacements as a GIF: 5 s at 2 frames per second, 2n - 1 frames.
    const QString info = Output(TARVEXV_IDENTIFY, {"-format", "%w %h\n", name});
    const QStringList lines = info.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 19) << info.toStdString();
    EXPECT_EQ(lines[0], QString("%1 %2").arg(w - 140).arg(h - 80));
}

TEST_F(AnimationExportTest, TheClipGetsItsExtensionAndReplacesAFileOnlyWhenTheUserAgrees)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("avi-clips"));
    // A folder whose name ends in ".gif", to show that an existing folder named like the extension
    // does not count as a file.
    ASSERT_TRUE(QDir(dir.path()).mkpath("old.gif"));
    for (const char* name : {"old.avi", "avi-clips/run.avi"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old clip");
    }
    struct Case {
        const char* name;
        QStringList typed;          // what the file dialog gives, in turn
        bool gif;
        QList<bool> answers;        // to the replace question, in turn
        QStringList asked;          // the files the question named
        const char* written;        // empty: nothing written
    };
    // Each row gives the names typed in turn, the format, the answers to the replace question, the
    // files the question must name, and the file that must end up written.
    const Case cases[] = {
        {"a folder named like the extension", {"avi-clips/new"}, false, {}, {}, "avi-clips/new.avi"},
        {"a folder named like the GIF extension", {"old.gif/run"}, true, {}, {}, "old.gif/run.gif"},
        {"the extension is added, then the name exists", {"avi-clips/run"}, false, {true}, {"avi-clips/run.avi"},
         "avi-clips/run.avi"},
        {"declined, then another name", {"old", "fresh.AVI"}, false, {false}, {"old.avi"}, "fresh.AVI"},
        {"declined, then the dialog cancelled", {"old.avi", ""}, false, {false}, {"old.avi"}, ""},
    };
    exporter->runClipDialog = [](ClipParamDialog& d) {
        d.FramesPerSecondBox()->setValue(2);
        d.SecondsBox()->setValue(1);
        return int(QDialog::Accepted);
    };
    commands->runDialog = [](DisplacementDialog&) { return int(DisplacementDialog::SaveInFile); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        questions.clear();
        replaceAnswers = c.answers;
        QStringList typed = c.typed;
        // Each call takes the next typed name. An empty or exhausted list returns an empty name,
        // which the exporter takes as a cancel. Other names are made relative to the temporary
        // folder.
        exporter->chooseFile = [&](const QString&, const QStringList&, bool& isGif) {
            isGif = c.gif;
            const QString name = typed.isEmpty() ? QString() : typed.takeFirst();
            return name.isEmpty() ? name : dir.filePath(name);
        };
        commands->ShowFormsDialog();
        // Every declined name reopens the file dialog once, so all typed names must have been
        // used.
        EXPECT_TRUE(typed.isEmpty()) << "the file dialog opens once more for each declined name";
        QStringList expectedQuestions;
        for (const QString& a : c.asked)
            expectedQuestions << tv::ReplaceQuestionText(dir.filePath(a));
        EXPECT_EQ(questions, expectedQuestions);
        if (*c.written) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
            QFile written(dir.filePath(c.written));
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            // The first bytes tell the format apart: a GIF starts with "GIF8" and an AVI (RIFF)
            // file with "RIFF".
            EXPECT_EQ(written.read(4), c.gif ? QByteArray("GIF8") : QByteArray("RIFF"));
        } else {
            EXPECT_EQ(messages, QStringList({"Attention: Not create AVI-file !"}));
        }
    }
    // A declined name keeps its old file.
    QFile old(dir.filePath("old.avi"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old clip"));
    // A name that already ends in .avi gets no second extension, and a folder-relative name gets
    // no file without one.
    EXPECT_FALSE(QFile::exists(dir.filePath("old.avi.avi")));
    EXPECT_FALSE(QFile::exists(dir.filePath("avi-clips/new")));
}

TEST_F(AnimationExportTest, RefusalsAndCancelsSayWhyAndLeaveFilesAlone)
{
    // Nothing shown and no source: the notice, no file dialog.
    Choose(dir.filePath("x.avi"), false);
    // With nothing displayed there is nothing to record, so the exporter refuses before the file
    // dialog is opened.
    commands->ExportAnimation(0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Attention:")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("View EigenForms"));
    EXPECT_EQ(chooserCalls, 0);

    // The file dialog cancelled, then the clip dialog cancelled.
    messages.clear();
    Choose(QString(), false);
    commands->ExportAnimation(1);
    EXPECT_EQ(messages, QStringList({"Attention: Not create AVI-file !"}));
    // The file dialog offers two formats, the second of them GIF.
    ASSERT_EQ(shownFilters.size(), 2);
    EXPECT_TRUE(shownFilters[1].startsWith("GIF"));

    messages.clear();
    Choose(dir.filePath("clip.avi"), false);
    exporter->runClipDialog = [](ClipParamDialog&) { return int(QDialog::Rejected); };
    commands->ExportAnimation(1);
    EXPECT_EQ(messages, QStringList({"Attention: Not create AVI-file !"}));

    // Cancelled in the middle of the recording: the old clip stays and no
    // temporary file is left.
    QFile old(dir.filePath("clip.avi"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old clip");
    old.close();
    messages.clear();
    exporter->runClipDialog = [](ClipParamDialog& d) {
        d.FramesPerSecondBox()->setValue(2);
        d.SecondsBox()->setValue(3);
        return int(QDialog::Accepted);
    };
    // The recording is cancelled from the progress hook partway through the 3 s clip at 2 frames a
    // second.
    cancelAt = 3;
    commands->runDialog = [](DisplacementDialog&) { return int(DisplacementDialog::SaveInFile); };
    commands->ShowFormsDialog();
    EXPECT_EQ(questions, QStringList({tv::ReplaceQuestionText(dir.filePath("clip.avi"))}));
    EXPECT_EQ(progressCalls, 3);
    // A cancel from the progress hook is not reported as a failure.
    EXPECT_TRUE(messages.isEmpty()) << "a cancel is the user's own choice";
    // Neither a partial clip nor a temporary file may remain beside the old clip.
    EXPECT_EQ(Entries(), QStringList({"clip.avi", "sample.bin"}));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old clip"));
}

TEST_F(AnimationExportTest, AFailingWriteIsReportedAndLeavesNoFile)
{
    // A folder that does not exist cannot take the clip.
    const QString name = dir.filePath("missing/clip.gif");
    Choose(name, true);
    exporter->runClipDialog = [](ClipParamDialog&) { return int(QDialog::Accepted); };
    commands->runDialog = [](DisplacementDialog&) { return int(DisplacementDialog::SaveInFile); };
    // The clip dialog is accepted with its defaults. The folder does not exist, so the write
    // fails.
    commands->ShowFormsDialog();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("missing/clip.gif")) << messages[0].toStdString();
    // No progress calls means the failure is found before any frame is recorded.
    EXPECT_EQ(progressCalls, 0);
    EXPECT_EQ(Entries(), QStringList({"sample.bin"}));
}
