#pragma once
// What the result-display commands do: the dialogs of F5, Ctrl+F5, F7 and
// F10, the ratio steps of Alt++ and Alt+-, the animation of F8 with its timer,
// the Space key, and the two status panes that name the shown form and its
// ratio.

#include "app/AnimationDialog.h"
#include "app/DisplacementDialog.h"
#include "app/THSettingDialog.h"
#include "export/animationui/AnimationExport.h"
#include "display/FormAnimator.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Plant;
struct DialogMemory;
class Document;
class MainView;
class QLabel;
class QStatusBar;
class QTimer;

namespace tv {
struct DisplayState;
class DeformedShapeLayer;
}


class ResultCommands : public QObject {
    Q_OBJECT
public:
    // The dialogs open and note their places in `memory`, which must outlive the commands.
    ResultCommands(Document* doc, MainView* view, QWidget* window, DialogMemory& memory);

    void AddStatusPanes(QStatusBar* bar);
    void UpdateStatusPanes();

    // F5 (false) and Ctrl+F5 (true).
    void ShowDialog(bool accelerations);
    // Alt++ (-1) and Alt+- (+1).
    void StepRatio(int direction);
    // F7: the eigen forms, or the complex forms when there are no eigen forms.
    void ShowFormsDialog();
    // F10: the time-history parameters.
    void ShowTimeHistoryDialog();
    // F8: starts the animation of the shown display, or stops a running one;
    // with Ctrl (withSettings) the animation settings are asked first.
    void ToggleAnimation(bool withSettings = false);
    // Ends a running animation (a swing restores its ratio).
    void StopAnimation();
    // One animation frame (the timer's tick).
    void AnimationTick();
    // Space: the eigen sign, the complex phase or the next time-history frame.
    void InvertShape();
    const tv::FormAnimator& Animator() const { return animator; }
    // "Export Animation to AVI..." (source 0) and the "Save in file..." buttons
    // (1 the shown form, 2 the time history): records the animation into a clip.
    void ExportAnimation(int source);
    tv::AnimationExport* Exporter() const { return exporter.get(); }
    QTimer* AnimationTimer() const { return timer; }

    // Runs the dialog modally; tests replace it.
    std::function<int(DisplacementDialog&)> runDialog = [](DisplacementDialog& d) { return d.exec(); };
    std::function<int(THSettingDialog&)> runTimeHistoryDialog = [](THSettingDialog& d) { return d.exec(); };
    std::function<int(AnimationDialog&)> runAnimationDialog = [](AnimationDialog& d) { return d.exec(); };

    QLabel* StatusPane() const { return statusPane; }
    QLabel* ScalePane() const { return scalePane; }

signals:
    // "Save in file...": the animation export of `kind` (1: the shown form) is to start.
    void animationExportRequested(int kind);

private:
    Document* doc;
    MainView* view;
    QWidget* window;
    DialogMemory& memory;
    QLabel* statusPane = nullptr;
    QLabel* scalePane = nullptr;
    tv::FormAnimator animator;
    QTimer* timer;
    std::unique_ptr<tv::AnimationExport> exporter;
};
