/*
 * Drives the result display. Each command first checks that the model has elements, stops any
 * animation, and freezes the view while a modal dialog runs. It then changes the document's
 * display state through ChangeDisplay. The dialogs run through replaceable function members, and
 * their "Save in file" result emits animationExportRequested, which is connected back to
 * ExportAnimation with the source number. A QTimer paces the FormAnimator's frames, and the
 * document's cancel signal also stops the animation. The two status labels exist only after
 * AddStatusPanes.
 */
#include "app/ResultCommands.h"

#include "app/DialogMemory.h"
#include "document/Document.h"
#include "model/DisplacementOptions.h"
#include "model/FormAnimation.h"
#include "model/GradientLegend.h"
#include "display/ResultModes.h"
#include "display/ResultStatusText.h"
#include "text/TextLanguage.h"
#include "view/MainView.h"
#include "render/scene/DeformedShapeLayer.h"
#include "view/ViewCommands.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

ResultCommands::ResultCommands(Document* d, MainView* v, QWidget* w, DialogMemory& m)
    : QObject(w), doc(d), view(v), window(w), memory(m), timer(new QTimer(this))
{
    // Each timer timeout renders one animation frame.
    connect(timer, &QTimer::timeout, this, &ResultCommands::AnimationTick);
    // A cancelled operation in the document ends a running animation as well.
    connect(doc, &Document::operationCancelled, this, &ResultCommands::StopAnimation);
    // Without a view no exporter is made, and ExportAnimation then returns at once.
    if (view)
        exporter = std::make_unique<tv::AnimationExport>(*view, animator, window);
    // A direct connection to its own slot, so "Save in file" starts the export synchronously,
    // right after the chosen display has been applied.
    connect(this, &ResultCommands::animationExportRequested, this, &ResultCommands::ExportAnimation);
}

void ResultCommands::AddStatusPanes(QStatusBar* bar)
{
    statusPane = new QLabel(bar);
    scalePane = new QLabel(bar);
    statusPane->setMinimumWidth(300);
    scalePane->setMinimumWidth(125);
    // Both panes take stretch 1 and share the bar's spare width equally.
    bar->addPermanentWidget(statusPane, 1);
    bar->addPermanentWidget(scalePane, 1);
    UpdateStatusPanes();
}

void ResultCommands::UpdateStatusPanes()
{
    // Before AddStatusPanes the labels are null and the update does nothing.
    if (!statusPane || !scalePane)
        return;
    statusPane->setText(QString::fromStdString(tv::ModelStatusText(doc->Model(), doc->Display().result)));
    scalePane->setText(QString::fromStdString(tv::ResultScaleText(doc->Model(), doc->Display().result)));
}

void ResultCommands::ShowDialog(bool accelerations)
{
    Plant& model = doc->Model();
    if (model.ElementCount() == 0)
        return;
    const VectorForms& set = accelerations ? model.Accelerations() : model.Displacements();
    const tv::FormView& shown = accelerations ? doc->Display().result.forms.accelerations
                                              : doc->Display().result.forms.displacements;
    StopAnimation();
    // Freeze and Unfreeze bracket the modal dialog, and the view is unfrozen whatever the dialog
    // returns.
    view->Freeze();
    std::vector<QString> names;
    for (const VectorForm& form : set.forms)
        names.push_back(QString::fromStdString(form.name));
    DisplacementDialog dialog(accelerations ? DisplacementDialog::Kind::Accelerations : DisplacementDialog::Kind::Displacements,
                           names, tv::CurrentDisplacementChoice(doc->Display(), shown.selected), window);
    dialog.RememberPositionIn(&memory.displacementPosition);
    const int result = runDialog(dialog);
    view->Unfreeze();
    // "Save in file" also applies the choice first, so the exported clip shows what was chosen.
    if (result == QDialog::Accepted || result == DisplacementDialog::SaveInFile)
        doc->ChangeDisplay([accelerations, choice = dialog.Choice()](Plant& m, tv::DisplayState& d) {
            tv::ApplyDisplacementChoice(m, d, accelerations, choice);
        });
    if (result == DisplacementDialog::SaveInFile)
        emit animationExportRequested(1);
}

void ResultCommands::StepRatio(int direction)
{
    if (doc->Model().ElementCount() == 0)
        return;
    // The sign is passed through unchanged: Alt++ sends -1 and Alt+- sends +1.
    doc->ChangeDisplay([direction](Plant& m, tv::DisplayState& d) { tv::StepRatio(m, d.result, direction); });
}

void ResultCommands::ShowFormsDialog()
{
    Plant& model = doc->Model();
    if (model.ElementCount() == 0)
        return;
    StopAnimation();
    // Eigen forms take precedence; complex forms are listed only when there are no eigen forms,
    // and with neither the command ends after the animation was stopped.
    const bool eigen = model.Eigen().HasForms();
    if (!eigen && !model.Complex().HasForms())
        return;
    std::vector<QString> names;
    int current = -1;
    if (eigen) {
        for (const VectorForm& form : model.Eigen().forms)
            names.push_back(QString::fromStdString(form.name));
        current = doc->Display().result.forms.eigen.selected;
    } else {
        for (const ComplexForm& form : model.Complex().forms)
            names.push_back(QString::fromStdString(form.name));
        current = doc->Display().result.forms.complex.selected;
    }
    view->Freeze();
    DisplacementChoice initial;
    initial.form = current;
    DisplacementDialog dialog(DisplacementDialog::Kind::Forms, names, initial, window);
    dialog.RememberPositionIn(&memory.displacementPosition);
    const int result = runDialog(dialog);
    view->Unfreeze();
    if (result == QDialog::Accepted || result == DisplacementDialog::SaveInFile) {
        const int chosen = dialog.Choice().form;
        // An out-of-range choice falls back to form 0; for example -1, when nothing was picked,
        // shows the first form.
        const int form = chosen >= 0 && chosen < static_cast<int>(names.size()) ? chosen : 0;
        doc->ChangeDisplay([eigen, form](Plant& m, tv::DisplayState& d) {
            if (eigen)
                tv::ShowEigenForm(m, d.result, form);
            else
                tv::ShowComplexForm(m, d.result, form);
        });
    }
    if (result == DisplacementDialog::SaveInFile)
        emit animationExportRequested(1);
}

void ResultCommands::ToggleAnimation(bool withSettings)
{
    if (withSettings) {
        // The settings dialog runs even for an empty model, and accepted settings are stored
        // before the element check.
        AnimationDialog dialog(doc->Display().animation, window);
        if (runAnimationDialog(dialog) == QDialog::Accepted)
            doc->Display().animation = dialog.Settings();
    }
    Plant& model = doc->Model();
    if (model.ElementCount() == 0)
        return;
    // F8 toggles: a running animation is stopped and the view redrawn without starting a new one.
    if (animator.Running()) {
        StopAnimation();
        view->update();
        return;
    }
    // When Start reports zero frames there is nothing to animate, so the timer stays off.
    if (animator.Start(doc->Display().result, doc->Display().animation.framesCount) == 0)
        return;
    // The timer period is derived from the element count.
    timer->start(tv::AnimationPeriodMs(model.ElementCount()));
    view->SetAnimationRunning(true);
    view->update();
}

void ResultCommands::StopAnimation()
{
    timer->stop();
    // Stop receives the result state so it can restore what the animation changed.
    if (animator.Running())
        animator.Stop(doc->Display().result);
    view->SetAnimationRunning(false);
}

void ResultCommands::AnimationTick()
{
    Plant& model = doc->Model();
    if (model.ElementCount() == 0 || !animator.Running())
        return;
    // When Tick returns false the animation ends, and the update still redraws the final state.
    if (!animator.Tick(model, doc->Display().result))
        StopAnimation();
    view->update();
}

void ResultCommands::ExportAnimation(int source)
{
    if (!exporter || doc->Model().ElementCount() == 0)
        return;
    StopAnimation();
    // The int is cast straight to ClipSource: 0 for the menu export, 1 for the shown form, 2 for
    // the time history.
    exporter->Run(static_cast<tv::ClipSource>(source));
    UpdateStatusPanes();
}

void ResultCommands::InvertShape()
{
    if (doc->Model().ElementCount() == 0)
        return;
    doc->ChangeDisplay([](Plant& m, tv::DisplayState& d) { tv::ApplySpaceKey(m, d.result); });
}

void ResultCommands::ShowTimeHistoryDialog()
{
    Plant& model = doc->Model();
    if (model.ElementCount() == 0)
        return;
    StopAnimation();
    std::vector<QString> names;
    // k counts frames from 1, so an unnamed third frame is listed as "3".
    int k = 0;
    for (const VectorForm& frame : model.TimeHistory().forms) {
        ++k;
        names.push_back(frame.name.empty() ? QString::number(k) : QString::fromStdString(frame.name));
    }
    TimeHistoryChoice initial;
    // The dialog opens on the current playback range, step and loop flag.
    const tv::TimeHistoryPlayback& playback = doc->Display().result.timeHistory;
    initial.first = playback.first;
    initial.last = playback.last;
    initial.step = playback.step;
    initial.loop = playback.loop;
    view->Freeze();
    THSettingDialog dialog(names, initial, window);
    dialog.RememberPositionIn(&memory.timeHistoryPosition);
    const int result = runTimeHistoryDialog(dialog);
    view->Unfreeze();
    if (result == QDialog::Accepted || result == THSettingDialog::SaveInFile) {
        const TimeHistoryChoice c = dialog.Choice();
        // Without frames the parameters are reset and the mode stays.
        doc->ChangeDisplay([c](Plant& m, tv::DisplayState& d) {
            tv::ShowTimeHistory(m, d.result, c.first, c.last, c.step, c.loop);
        });
    }
    if (result == THSettingDialog::SaveInFile)
        emit animationExportRequested(2);
}

