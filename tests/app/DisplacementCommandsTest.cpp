// The displacement dialog and the commands around it: which boxes are usable,
// what a confirmed dialog does to the model and the view, the ratio steps and
// the status panes.

#include "tests/viewer/ViewerTestSupport.h"
#include "app/MainWindow.h"
#include "commands/Command.h"
#include "document/Document.h"
#include "app/DisplacementDialog.h"
#include "app/ResultCommands.h"
#include "text/MessageSink.h"
#include "text/TextLanguage.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "render/scene/DeformedShapeLayer.h"
#include "render/scene/ModelScene.h"
#include "view/ViewCommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using tvtest::WaitFor;

DisplacementChoice Defaults() { return DisplacementChoice(); }

} // namespace

// Each row sets the Undeformed and Gradient boxes. The lines box must follow Undeformed and the
// smooth box must follow Gradient, so {true, false} enables the lines box and disables the smooth
// box.
TEST(DisplacementDialog, BoxesFollowTheirParentBox)
{
    // Two form names are enough to fill the list, because the case table only drives the two
    // parent boxes.
    DisplacementDialog dlg(DisplacementDialog::Kind::Displacements, {"a", "bb"}, Defaults());
    struct Case {
        bool undeformed, gradient;
        bool linesEnabled, smoothEnabled;
    };
    const Case cases[] = {{true, false, true, false}, {false, true, false, true}, {true, true, true, true},
                          {false, false, false, false}};
    for (const auto& c : cases) {
        dlg.UndeformedBox()->setChecked(c.undeformed);
        dlg.GradientBox()->setChecked(c.gradient);
        EXPECT_EQ(dlg.UndeformedLinesBox()->isEnabled(), c.linesEnabled) << c.undeformed << c.gradient;
        EXPECT_EQ(dlg.SmoothBox()->isEnabled(), c.smoothEnabled) << c.undeformed << c.gradient;
    }
}

TEST(DisplacementDialog, ChoiceReadsTheBoxes)
{
    DisplacementChoice initial;
    // The list's current row must come back as form 1, and gradientMode 2 must come back as a
    // checked smooth box, as the next checks show.
    initial.form = 1;
    initial.gradientMode = 2;
    initial.spline = false;
    DisplacementDialog dlg(DisplacementDialog::Kind::Displacements, {"a", "b", "c"}, initial);
    EXPECT_EQ(dlg.List()->currentRow(), 1) << "the current form is selected";
    EXPECT_TRUE(dlg.SmoothBox()->isChecked());
    EXPECT_FALSE(dlg.SplineBox()->isChecked());

    struct Case {
        bool gradient, smooth;
        int mode;
    };
    // gradientMode is derived from the two boxes. With no gradient it is 0 whatever Smooth says,
    // with Gradient alone it is 1, and with Gradient and Smooth it is 2.
    const Case cases[] = {{false, false, 0}, {false, true, 0}, {true, false, 1}, {true, true, 2}};
    for (const auto& c : cases) {
        dlg.GradientBox()->setChecked(c.gradient);
        dlg.SmoothBox()->setChecked(c.smooth);
        EXPECT_EQ(dlg.Choice().gradientMode, c.mode) << c.gradient << c.smooth;
    }
    // Choice reads the list row and the boxes at the moment it is called, so these later changes
    // show up without any confirm step.
    dlg.List()->setCurrentRow(2);
    dlg.RotatingBox()->setChecked(true);
    dlg.UndeformedBox()->setChecked(false);
    const DisplacementChoice c = dlg.Choice();
    EXPECT_EQ(c.form, 2);
    EXPECT_TRUE(c.linesWhileRotating);
    EXPECT_FALSE(c.showUndeformed);
}

TEST(DisplacementDialog, KindsHaveTheirCaptionsAndControls)
{
    // The text language is global state, so it is saved here and set back at the end for the tests
    // that follow.
    const bool russian = tv::russianTexts();
    tv::setRussianTexts(false);
    DisplacementDialog acc(DisplacementDialog::Kind::Accelerations, {}, Defaults());
    EXPECT_EQ(acc.windowTitle(), "View Accelerations");
    DisplacementDialog forms(DisplacementDialog::Kind::Forms, {"1"}, Defaults());
    EXPECT_EQ(forms.windowTitle(), "View EigenForms");
    // The forms kind keeps Gradient and Smooth disabled and hides Undeformed and Rotating, while
    // the accelerations kind still shows Undeformed.
    EXPECT_FALSE(forms.GradientBox()->isEnabled());
    EXPECT_FALSE(forms.SmoothBox()->isEnabled());
    EXPECT_TRUE(forms.UndeformedBox()->isHidden());
    EXPECT_TRUE(forms.RotatingBox()->isHidden());
    EXPECT_FALSE(acc.UndeformedBox()->isHidden());
    tv::setRussianTexts(true);
    DisplacementDialog ru(DisplacementDialog::Kind::Accelerations, {}, Defaults());
    // With Russian texts on, the same kind takes its caption in Russian, compared against a UTF-8
    // literal.
    EXPECT_EQ(ru.windowTitle(), QString::fromUtf8("Показать ускорения"));
    tv::setRussianTexts(russian);
}

TEST(DisplacementChoiceApplied, ASetWithoutFormsTurnsTheDisplayOff)
{
    // An empty Plant has no displacement forms, so applying a choice must switch the result mode
    // from 1 back to 0.
    Plant model;
    tv::DisplayState display;
    display.result.mode = 1;
    DisplacementChoice choice;
    choice.gradientMode = 1;
    choice.spline = false;
    ApplyDisplacementChoice(model, display, false, choice);
    EXPECT_EQ(display.result.mode, 0);
    EXPECT_EQ(display.result.mode, 0);
    // Although the display goes off, the gradient mode and the spline flag from the choice are
    // still written to the display state.
    EXPECT_EQ(display.result.gradientMode, 1) << "the options are stored all the same";
    EXPECT_FALSE(display.displacement.spline);
}

namespace {

// Keeps each message text in order and drops the second argument, so tests can look at what the
// document reported.
class RecordingSink : public tv::MessageSink {
public:
    void showMessage(const std::string& text, const std::string&) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

// The sample plant loaded in a main window.
class DisplacementCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // English texts are forced for the whole fixture because the pane and caption checks
        // compare English strings, and TearDown puts the saved flag back.
        russian = tv::russianTexts();
        tv::setRussianTexts(false);
        const QString path = dir.filePath("sample.bin");
        const auto bytes = tvw::samplePlantBytes();
        // The sample plant is written to a temporary file, so OpenDocument goes through the real
        // file loading.
        tvtest::WriteBytes(path, bytes);
        // The sink is set before the window is built, so messages from opening the document are
        // recorded too.
        doc.SetMessageSink(&sink);
        frame = std::make_unique<MainWindow>(&doc);
        frame->resize(800, 600);
        frame->show();
        // The document is opened only once the view has its rendering context. WaitFor polls until
        // it does, or SetUp fails.
        ASSERT_TRUE(WaitFor([&] { return frame->View()->HasContext(); }));
        ASSERT_TRUE(doc.OpenDocument(path));
        // The tests below pick form 1 of the displacement set, so at least two forms must exist.
        ASSERT_GE(doc.Model().Displacements().count, 2) << "the sample's first load case has displacement forms";
        commands = frame->Results();
        ASSERT_NE(commands, nullptr);
    }
    void TearDown() override
    {
        // The window is destroyed while English texts are still set, and only then is the saved
        // language flag restored.
        frame.reset();
        tv::setRussianTexts(russian);
    }

    QTemporaryDir dir;
    Document doc;
    RecordingSink sink;
    std::unique_ptr<MainWindow> frame;
    ResultCommands* commands = nullptr;
    bool russian = false;
};

} // namespace

TEST_F(DisplacementCommands, ConfirmedDialogShowsTheChosenForm)
{
    // UpdateCommands refreshes the enabled and checked states of the actions before they are read.
    frame->UpdateCommands();
    EXPECT_TRUE(frame->CommandAction(tv::cmd::Displacements)->isEnabled());
    EXPECT_FALSE(frame->CommandAction(tv::cmd::Displacements)->isChecked());
    // With no deformed shape, both panes show their placeholder texts with a leading blank. Once a
    // form is shown, the texts drop that blank.
    EXPECT_EQ(commands->ScalePane()->text(), " D.Scale: --:--");
    EXPECT_EQ(commands->StatusPane()->text(), " Status: Piping") << "no deformed shape, nothing painted";
    // The ratio keys work whenever a model is loaded; with no deformed shape they change nothing shown.
    for (const int id : {tv::cmd::DisplacementScaleUp, tv::cmd::DisplacementScaleDown}) {
        EXPECT_TRUE(frame->CommandAction(id)->isEnabled()) << id;
        // Triggering the ratio keys here must leave the scale pane on its placeholder.
        frame->CommandAction(id)->trigger();
    }
    EXPECT_EQ(commands->ScalePane()->text(), " D.Scale: --:--");

    bool frozenDuringDialog = false;
    // runDialog is called with the built dialog instead of running it modally. The lambda sets the
    // boxes and returns the result code that exec would give.
    commands->runDialog = [&](DisplacementDialog& dlg) {
        // The view is read while the dialog is up, to check that drawing stays frozen for the
        // dialog's lifetime.
        frozenDuringDialog = frame->View()->Frozen();
        dlg.List()->setCurrentRow(1);
        dlg.GradientBox()->setChecked(true);
        dlg.SplineBox()->setChecked(false);
        return int(QDialog::Accepted);
    };
    frame->CommandAction(tv::cmd::Displacements)->trigger();
    EXPECT_TRUE(frozenDuringDialog);
    EXPECT_FALSE(frame->View()->Frozen()) << "released after the dialog";
    const Plant& model = doc.Model();
    // Accepting row 1 with Gradient on and Spline off gives mode 1, selected form 1, gradient mode
    // 1 (gradient without smooth) and spline off.
    EXPECT_EQ(doc.Display().result.mode, 1);
    EXPECT_EQ(doc.Display().result.forms.displacements.selected, 1);
    EXPECT_EQ(doc.Display().result.gradientMode, 1);
    EXPECT_FALSE(doc.Display().displacement.spline);
    EXPECT_TRUE(frame->CommandAction(tv::cmd::Displacements)->isChecked());
    const QString name = QString::fromStdString(model.Displacements().forms[1].name);
    // The status pane names the shown form by the name stored in the model's form 1.
    EXPECT_EQ(commands->StatusPane()->text(), "Status: Displacement - " + name);
    // ratioTexts holds char buffers, which are read up to their terminator and compared with the
    // scale pane.
    const QString ratio = QString::fromLatin1(doc.Display().result.forms.displacements.ratioTexts[1].data());
    EXPECT_EQ(commands->ScalePane()->text(), "D.Scale: " + ratio);

    // Alt++ magnifies one step; Alt+- goes back.
    const int index = doc.Display().result.forms.displacements.ratioIndices[1];
    frame->CommandAction(tv::cmd::DisplacementScaleUp)->trigger();
    // Magnifying moves to the previous entry of the ratio steps, so an index of 5 becomes 4.
    // Scaling down then returns to the same index and so to the same text.
    EXPECT_EQ(doc.Display().result.forms.displacements.ratioIndices[1], index - 1);
    EXPECT_NE(commands->ScalePane()->text(), "D.Scale: " + ratio);
    frame->CommandAction(tv::cmd::DisplacementScaleDown)->trigger();
    EXPECT_EQ(commands->ScalePane()->text(), "D.Scale: " + ratio);
}

TEST_F(DisplacementCommands, CancelKeepsTheDisplayAndSaveAsksForTheExport)
{
    // Gradient is checked inside a dialog that is then rejected, to show that a cancel copies none
    // of the boxes into the display.
    commands->runDialog = [](DisplacementDialog& dlg) {
        dlg.GradientBox()->setChecked(true);
        return int(QDialog::Rejected);
    };
    // ShowDialog(false) opens the displacement kind. ShowDialog(true) further down works on the
    // accelerations set, as its check on forms.accelerations shows.
    commands->ShowDialog(false);
    EXPECT_EQ(doc.Display().result.mode, 0);
    EXPECT_EQ(doc.Display().result.gradientMode, 0) << "a cancelled dialog stores nothing";
    EXPECT_FALSE(frame->View()->Frozen());

    int exportKind = 0;
    // The slot records the export kind the signal carries, and 0 means that no export was
    // requested.
    QObject::connect(commands, &ResultCommands::animationExportRequested, [&](int kind) { exportKind = kind; });
    // The export that follows stops at its file dialog.
    commands->Exporter()->chooseFile = [](const QString&, const QStringList&, bool&) { return QString(); };
    commands->Exporter()->showMessage = [](const QString&, const QString&) {};
    commands->runDialog = [](DisplacementDialog& dlg) {
        // With no current row, the SaveInFile result still applies the choice and takes the first
        // form.
        dlg.List()->clearSelection();
        dlg.List()->setCurrentRow(-1);
        return int(DisplacementDialog::SaveInFile);
    };
    commands->ShowDialog(true);
    // Saving in a file from this dialog emits animationExportRequested with kind 1.
    EXPECT_EQ(exportKind, 1);
    EXPECT_EQ(doc.Display().result.mode, 6);
    EXPECT_EQ(doc.Display().result.forms.accelerations.selected, 0) << "no selection takes the first form";
}

namespace {

// Counts strongly red pixels, meaning red above 100 with green and blue below 40. For example
// (200, 10, 10) counts and (200, 50, 10) does not.
int RedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 100 && c.green() < 40 && c.blue() < 40 ? 1 : 0;
        }
    return n;
}

} // namespace

TEST_F(DisplacementCommands, EigenFormsAreChosenInvertedAndAnimated)
{
    const Plant& model = doc.Model();
    ASSERT_TRUE(model.Eigen().HasForms());
    // The red count before any form is shown is the baseline, and the eigen form must add more
    // than 50 red pixels to it.
    const int redBefore = RedPixels(frame->View()->RenderImage(QSize(400, 300), false));
    commands->runDialog = [](DisplacementDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "View EigenForms");
        dlg.List()->setCurrentRow(0);
        return int(QDialog::Accepted);
    };
    // ShowFormsDialog builds the dialog in its Forms kind, which the hook checks by the caption.
    commands->ShowFormsDialog();
    EXPECT_EQ(doc.Display().result.mode, 2);
    EXPECT_EQ(doc.Display().result.mode, 2);
    EXPECT_GT(RedPixels(frame->View()->RenderImage(QSize(400, 300), false)), redBefore + 50)
        << "the eigen form is drawn in red";

    commands->InvertShape();
    // InvertShape on an eigen form flips the sign kept in the display to -1.
    EXPECT_EQ(doc.Display().result.eigenSign, -1);

    frame->UpdateCommands();
    // The animation action is enabled only after UpdateCommands sees a shown form.
    ASSERT_TRUE(frame->CommandAction(tv::cmd::Animation)->isEnabled());
    frame->CommandAction(tv::cmd::Animation)->trigger();
    EXPECT_TRUE(commands->AnimationTimer()->isActive());
    EXPECT_TRUE(frame->View()->AnimationRunning());
    EXPECT_EQ(commands->Animator().TimerId(), 23456);
    const float first = commands->Animator().EigenFactor();
    // A direct tick must change the eigen factor, which shows that the tick callback advances the
    // animation without waiting for the real timer.
    commands->AnimationTick();
    EXPECT_NE(commands->Animator().EigenFactor(), first);
    // Triggering the same action a second time stops both the timer and the view's animation flag.
    frame->CommandAction(tv::cmd::Animation)->trigger();
    EXPECT_FALSE(commands->AnimationTimer()->isActive());
    EXPECT_FALSE(frame->View()->AnimationRunning());
}

TEST_F(DisplacementCommands, SwingEndsWhenTheDialogOpens)
{
    commands->runDialog = [](DisplacementDialog&) { return int(QDialog::Accepted); };
    commands->ShowDialog(false);
    ASSERT_EQ(doc.Display().result.mode, 1);
    const auto& set = doc.Display().result.forms.displacements;
    // set is a reference into the live display, so the ratio text is copied here before the
    // animation changes it.
    const std::string before(set.ratioTexts[0].data());
    commands->ToggleAnimation();
    ASSERT_EQ(commands->Animator().TimerId(), 12345);
    commands->AnimationTick();
    commands->AnimationTick();
    // After two ticks the swing writes its own ratio text, which begins with a blank.
    EXPECT_EQ(set.ratioTexts[0][0], ' ') << "the swing shows its own ratio";
    commands->runDialog = [](DisplacementDialog&) { return int(QDialog::Rejected); };
    // Even a rejected dialog ends the animation and puts the stored ratio text back.
    commands->ShowDialog(false);
    EXPECT_FALSE(commands->Animator().Running()) << "opening the dialog stops the animation";
    EXPECT_EQ(std::string(set.ratioTexts[0].data()), before) << "and restores the ratio";
}

// Picking a load case, the one already chosen too (as Ctrl+Tab does with one
// load case), leaves the result display whole: model, view and animation.
TEST_F(DisplacementCommands, PickingALoadCaseAgainLeavesTheDisplayEverywhere)
{
    Plant& model = doc.Model();
    const int chosen = model.SelectedLoadCase();
    // The first pick is the current load case and the second is another one: 2 when the current
    // case is 1, otherwise 1.
    for (const int pick : {chosen, chosen == 1 ? 2 : 1}) {
        SCOPED_TRACE(pick);
        commands->runDialog = [](DisplacementDialog&) { return int(QDialog::Accepted); };
        commands->ShowDialog(false);
        ASSERT_EQ(doc.Display().result.mode, ResultDisplacement);
        // ToggleAnimation(true) runs the animation settings dialog first, and this hook accepts it
        // unchanged.
        commands->runAnimationDialog = [](AnimationDialog&) { return int(QDialog::Accepted); };
        commands->ToggleAnimation(true);
        ASSERT_TRUE(commands->Animator().Running());

        // Switching the load case, even to the current one, must end the result mode, the
        // animation and the scale readout.
        doc.SwitchLoadCase(pick);
        EXPECT_EQ(doc.Display().result.mode, 0);
        EXPECT_EQ(doc.Display().result.mode, 0);
        EXPECT_FALSE(commands->Animator().Running());
        EXPECT_EQ(commands->ScalePane()->text(), " D.Scale: --:--");
        // With a single load case the second pick would not exist, so the loop stops after the
        // first.
        if (model.LoadCases().size() < 2)
            break;
    }
}

TEST_F(DisplacementCommands, TimeHistoryParametersStartTheFrameDisplay)
{
    const Plant& model = doc.Model();
    // The dialog below uses frames 1 to 3, so at least four time-history frames are needed.
    ASSERT_GE(model.TimeHistory().count, 4);
    commands->runTimeHistoryDialog = [](THSettingDialog& dlg) {
        dlg.FromList()->setCurrentRow(1);
        dlg.ToList()->setCurrentRow(3);
        dlg.StepBox()->setValue(2);
        return int(QDialog::Accepted);
    };
    commands->ShowTimeHistoryDialog();
    EXPECT_EQ(doc.Display().result.mode, 4);
    EXPECT_EQ(doc.Display().result.mode, 4);
    // The frame display starts on the From frame, which is row 1.
    EXPECT_EQ(doc.Display().result.forms.frames.selected, 1);
    commands->InvertShape();
    // For time-history frames, InvertShape jumps to the other end of the chosen range, here from
    // frame 1 to frame 3.
    EXPECT_EQ(doc.Display().result.forms.frames.selected, 3);
    EXPECT_TRUE(commands->StatusPane()->text().startsWith("Status: Time History "));
    // The scale pane shows the frame scale, with the prefix F.Scale rather than D.Scale.
    EXPECT_TRUE(commands->ScalePane()->text().startsWith("F.Scale: "));

    // Ctrl+F8: the settings first, then the animation with them.
    commands->runAnimationDialog = [](AnimationDialog& dlg) {
        // OnlyAnimation, set in the settings dialog, must be stored in the display's animation
        // settings before the animation runs.
        dlg.OnlyAnimationBox()->setChecked(true);
        return int(QDialog::Accepted);
    };
    commands->ToggleAnimation(true);
    EXPECT_TRUE(doc.Display().animation.onlyAnimation);
    EXPECT_EQ(commands->Animator().TimerId(), 45678);
    // Without the flag, toggling stops the running animation.
    commands->ToggleAnimation();
    EXPECT_FALSE(commands->Animator().Running());
}

TEST_F(DisplacementCommands, GradientLegendKeysActOnlyOnDisplacements)
{
    // The view hands Ctrl+Shift+arrows and Ctrl+Shift+Page Up / Down to the scene.
    tv::ModelScene& scene = *frame->Scene();
    tv::LegendLayer& legends = scene.Legends();
    // With no result shown, both legend keys return false and the gradient legend stays at x 0.
    EXPECT_FALSE(scene.MoveLegend(10, 0)) << "nothing shown";
    EXPECT_FALSE(scene.ResizeGradientLegend(-1));
    EXPECT_EQ(legends.second.x, 0);

    commands->runDialog = [](DisplacementDialog&) { return int(QDialog::Accepted); };
    commands->ShowDialog(false);
    struct Step {
        int dx, dy, size;
        int x, y;
        float factor;
    };
    // Each step with size 0 moves the legend, and the others resize it. Moving by (-10, 0) and
    // then (0, 10) gives (-10, 10). Growing at factor 1.0 keeps 1.0, each shrink takes off 0.1
    // (first 0.9, then 0.8), and resizing never moves the legend.
    const Step steps[] = {{-10, 0, 0, -10, 0, 1.0f}, {0, 10, 0, -10, 10, 1.0f}, {0, 0, 1, -10, 10, 1.0f},
                          {0, 0, -1, -10, 10, 0.9f}, {0, 0, -1, -10, 10, 0.8f}};
    for (const auto& s : steps) {
        if (s.size == 0)
            EXPECT_TRUE(scene.MoveLegend(s.dx, s.dy));
        else
            EXPECT_TRUE(scene.ResizeGradientLegend(s.size));
        EXPECT_EQ(legends.second.x, s.x);
        EXPECT_EQ(legends.second.y, s.y);
        EXPECT_FLOAT_EQ(legends.SizeFactor(), s.factor);
    }
}

TEST_F(DisplacementCommands, EscStopsTheAnimationThenEndsTheDisplayThenMinimises)
{
    commands->runDialog = [](DisplacementDialog&) { return int(QDialog::Accepted); };
    commands->ShowDialog(false);
    ASSERT_EQ(doc.Display().result.mode, ResultDisplacement);
    commands->ToggleAnimation();
    ASSERT_TRUE(commands->Animator().Running());

    // CancelOperation works in stages, and its first call only stops the animation while keeping
    // the displacement display.
    frame->CancelOperation();
    EXPECT_FALSE(commands->Animator().Running()) << "the animation stops first";
    EXPECT_EQ(doc.Display().result.mode, ResultDisplacement);

    EXPECT_TRUE(frame->CommandAction(tv::cmd::Displacements)->isChecked());
    EXPECT_NE(commands->StatusPane()->text(), " Status: Piping");
    EXPECT_NE(commands->ScalePane()->text(), " D.Scale: --:--");

    // The second call ends the display, and the third call, with nothing left to end, minimises
    // the window.
    frame->CancelOperation();
    EXPECT_EQ(doc.Display().result.mode, ResultNone) << "then the display ends";
    // The document's signal brings the commands and the status panes along.
    EXPECT_FALSE(frame->CommandAction(tv::cmd::Displacements)->isChecked());
    EXPECT_EQ(commands->StatusPane()->text(), " Status: Piping");
    EXPECT_EQ(commands->ScalePane()->text(), " D.Scale: --:--");
    // windowState is a set of flags, so the minimised bit is tested with a mask.
    EXPECT_FALSE(frame->windowState() & Qt::WindowMinimized);

    frame->CancelOperation();
    EXPECT_TRUE(frame->windowState() & Qt::WindowMinimized) << "with nothing to end the window goes";
}
