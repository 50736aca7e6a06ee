#include "app/ResultCommands.h"

#include "app/DialogMemory.h"
#include "document/CTarvexVDoc.h"
#include "model/DisplacementOptions.h"
#include "model/FormAnimation.h"
#include "model/GradientLegend.h"
#include "model/ResultStatusText.h"
#include "text/TextLanguage.h"
#include "view/CTarvexView.h"
#include "render/scene/DeformedShapeLayer.h"
#include "view/ViewCommands.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

void ApplyDisplacementChoice(CModel& model, tv::DisplayState& display, bool accelerations,
                             const DisplacementChoice& choice)
{
    const DISPLSET& set = accelerations ? model.Accelerations() : model.Displacements();
    if (set.HasForms()) {
        const int form = choice.form >= 0 && choice.form < set.count ? choice.form : 0;
        if (accelerations)
            model.SetAccelerationMode(form);
        else
            model.SetDisplacementMode(form);
    } else {
        // Leaves the mode at 0: no set has form -1.
        model.SetDisplacementMode(-1);
    }
    display.resultDisplayMode = model.ResultDisplayMode();
    tv::DisplacementOptions& options = display.displacement;
    options.spline = choice.spline;
    options.showUndeformed = choice.showUndeformed;
    options.undeformedAsLines = choice.undeformedAsLines;
    options.linesWhileRotating = choice.linesWhileRotating;
    model.SetGradientMode(choice.gradientMode);
}

ResultCommands::ResultCommands(CTarvexVDoc* d, CTarvexView* v, QWidget* w, DialogMemory& m)
    : QObject(w), doc(d), view(v), window(w), memory(m), timer(new QTimer(this))
{
    connect(timer, &QTimer::timeout, this, &ResultCommands::AnimationTick);
    connect(doc, &CTarvexVDoc::operationCancelled, this, &ResultCommands::StopAnimation);
    if (view)
        exporter = std::make_unique<tv::AnimationExport>(*view, animator, window);
    connect(this, &ResultCommands::animationExportRequested, this, &ResultCommands::ExportAnimation);
}

DisplacementChoice CurrentDisplacementChoice(const CTarvexVDoc& doc, int form)
{
    DisplacementChoice choice;
    choice.form = form;
    const tv::DisplacementOptions& options = doc.Display().displacement;
    choice.spline = options.spline;
    choice.showUndeformed = options.showUndeformed;
    choice.undeformedAsLines = options.undeformedAsLines;
    choice.linesWhileRotating = options.linesWhileRotating;
    choice.gradientMode = doc.Model().GradientMode();
    return choice;
}

void ResultCommands::AddStatusPanes(QStatusBar* bar)
{
    statusPane = new QLabel(bar);
    scalePane = new QLabel(bar);
    statusPane->setMinimumWidth(300);
    scalePane->setMinimumWidth(125);
    bar->addPermanentWidget(statusPane, 1);
    bar->addPermanentWidget(scalePane, 1);
    UpdateStatusPanes();
}

void ResultCommands::UpdateStatusPanes()
{
    if (!statusPane || !scalePane)
        return;
    statusPane->setText(QString::fromStdString(tv::ModelStatusText(doc->Model())));
    scalePane->setText(QString::fromStdString(tv::ResultScaleText(doc->Model())));
}

void ResultCommands::ShowDialog(bool accelerations)
{
    CModel& model = doc->Model();
    if (model.ElementCount() == 0)
        return;
    const DISPLSET& set = accelerations ? model.Accelerations() : model.Displacements();
    StopAnimation();
    view->Freeze();
    std::vector<QString> names;
    for (const DISPL& form : set.forms)
        names.push_back(QString::fromStdString(form.name));
    DisplacementDlg dialog(accelerations ? DisplacementDlg::Kind::Accelerations : DisplacementDlg::Kind::Displacements,
                           names, CurrentDisplacementChoice(*doc, set.selected), window);
    dialog.RememberPositionIn(&memory.displacementPosition);
    const int result = runDialog(dialog);
    view->Unfreeze();
    if (result == QDialog::Accepted || result == DisplacementDlg::SaveInFile)
        ApplyDisplacementChoice(model, doc->Display(), accelerations, dialog.Choice());
    view->update();
    UpdateStatusPanes();
    if (result == DisplacementDlg::SaveInFile)
        emit animationExportRequested(1);
}

void ResultCommands::StepRatio(int direction)
{
    if (doc->Model().ElementCount() == 0)
        return;
    if (doc->Model().StepRatio(direction)) {
        view->update();
        UpdateStatusPanes();
    }
}

void ResultCommands::ShowFormsDialog()
{
    CModel& model = doc->Model();
    if (model.ElementCount() == 0)
        return;
    StopAnimation();
    const bool eigen = model.Eigen().HasForms();
    if (!eigen && !model.Complex().HasForms())
        return;
    std::vector<QString> names;
    int current = -1;
    if (eigen) {
        for (const DISPL& form : model.Eigen().forms)
            names.push_back(QString::fromStdString(form.name));
        current = model.Eigen().selected;
    } else {
        for (const DISPL_EX& form : model.Complex().forms)
            names.push_back(QString::fromStdString(form.name));
        current = model.Complex().selected;
    }
    view->Freeze();
    DisplacementChoice initial;
    initial.form = current;
    DisplacementDlg dialog(DisplacementDlg::Kind::Forms, names, initial, window);
    dialog.RememberPositionIn(&memory.displacementPosition);
    const int result = runDialog(dialog);
    view->Unfreeze();
    if (result == QDialog::Accepted || result == DisplacementDlg::SaveInFile) {
        const int chosen = dialog.Choice().form;
        const int form = chosen >= 0 && chosen < static_cast<int>(names.size()) ? chosen : 0;
        if (eigen)
            model.SetEigenMode(form);
        else
            model.SetComplexMode(form);
        doc->Display().resultDisplayMode = model.ResultDisplayMode();
    }
    view->update();
    UpdateStatusPanes();
    if (result == DisplacementDlg::SaveInFile)
        emit animationExportRequested(1);
}

void ResultCommands::ToggleAnimation(bool withSettings)
{
    if (withSettings) {
        AnimationDlg dialog(doc->Display().animation, window);
        if (runAnimationDialog(dialog) == QDialog::Accepted)
            doc->Display().animation = dialog.Settings();
    }
    CModel& model = doc->Model();
    if (model.ElementCount() == 0)
        return;
    if (animator.Running()) {
        StopAnimation();
        view->update();
        return;
    }
    if (animator.Start(model, doc->Display().animation.framesCount) == 0)
        return;
    timer->start(tv::AnimationPeriodMs(model.ElementCount()));
    view->SetAnimationRunning(true);
    view->update();
}

void ResultCommands::StopAnimation()
{
    timer->stop();
    if (animator.Running())
        animator.Stop(doc->Model());
    view->SetAnimationRunning(false);
}

void ResultCommands::AnimationTick()
{
    CModel& model = doc->Model();
    if (model.ElementCount() == 0 || !animator.Running())
        return;
    if (!animator.Tick(model))
        StopAnimation();
    view->update();
}

void ResultCommands::ExportAnimation(int source)
{
    if (!exporter || doc->Model().ElementCount() == 0)
        return;
    StopAnimation();
    exporter->Run(static_cast<tv::ClipSource>(source));
    UpdateStatusPanes();
}

void ResultCommands::InvertShape()
{
    if (doc->Model().ElementCount() == 0)
        return;
    if (doc->Model().ApplySpaceKey()) {
        view->update();
        UpdateStatusPanes();
    }
}

void ResultCommands::ShowTimeHistoryDialog()
{
    CModel& model = doc->Model();
    if (model.ElementCount() == 0)
        return;
    StopAnimation();
    std::vector<QString> names;
    int k = 0;
    for (const DISPL& frame : model.TimeHistory().forms) {
        ++k;
        names.push_back(frame.name.empty() ? QString::number(k) : QString::fromStdString(frame.name));
    }
    TimeHistoryChoice initial;
    initial.first = model.TimeHistoryFirstFrame();
    initial.last = model.TimeHistoryLastFrame();
    initial.step = model.TimeHistoryStep();
    initial.loop = model.TimeHistoryLoop();
    view->Freeze();
    THSettingDlg dialog(names, initial, window);
    dialog.RememberPositionIn(&memory.timeHistoryPosition);
    const int result = runTimeHistoryDialog(dialog);
    view->Unfreeze();
    if (result == QDialog::Accepted || result == THSettingDlg::SaveInFile) {
        const TimeHistoryChoice c = dialog.Choice();
        // Without frames the parameters are reset and the mode stays.
        model.SetTimeHistoryMode(c.first, c.last, c.step, c.loop);
        doc->Display().resultDisplayMode = model.ResultDisplayMode();
    }
    view->update();
    UpdateStatusPanes();
    if (result == THSettingDlg::SaveInFile)
        emit animationExportRequested(2);
}

