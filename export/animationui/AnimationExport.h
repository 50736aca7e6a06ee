#pragma once
// The animation export command: the file and clip dialogs, the recording of
// the shown animation frame by frame off screen into an AVI or GIF writer with
// a progress dialog that can cancel, and the messages of each way it can end.

#include "export/animation/ClipPlan.h"
#include "export/savename/SaveName.h"

#include <QRect>
#include <QString>

#include <functional>

class MainView;
class ClipParamDialog;
class QWidget;

namespace tv {

class FormAnimator;

struct ClipRequest {
    QString path;                  // the extension rule is applied (again) when recording
    ClipFormat format = ClipFormat::Avi;
    ClipSource source = ClipSource::None;
    ClipSettings clip;
    int frameCount = 0;            // n: 2n - 1 frames are recorded
    QRect region;                  // the part of the view recorded; empty: all of it
};

struct ClipResult {
    enum Outcome { Written, Cancelled, Failed };
    Outcome outcome = Failed;
    QString path;                  // the file name actually used
    int frames = 0;                // frames written
    QString error;
};

class AnimationExport {
public:
    AnimationExport(MainView& view, FormAnimator& animator, QWidget* window);

    // The command ("Export Animation to AVI...", or "Save in file..." of a
    // display dialog with its source).
    void Run(ClipSource source);
    // Records the clip: the animation of the shown display from its start, 2n - 1
    // frames. The file appears only when every frame was written.
    ClipResult Record(const ClipRequest& request);

    // The command is allowed with a source, or while displacements are shown.
    bool Allowed(ClipSource source) const;

    // The modal steps; tests put their own in. chooseFile gets the start name
    // and the filters and returns the name (empty: cancelled) and the filter
    // index through `gif`; it asks nothing about an existing file, since the
    // extension may still be added. askReplace is asked about the final name
    // when that file exists; declined, the file dialog opens again.
    std::function<QString(const QString& start, const QStringList& filters, bool& gif)> chooseFile;
    AskReplace askReplace;
    std::function<int(ClipParamDialog&)> runClipDialog;
    std::function<void(const QString& caption, const QString& text)> showMessage;
    // Called after each frame with the frames done and the total; false cancels.
    // Without one, a progress dialog with a Cancel button is shown.
    std::function<bool(int done, int total)> progress;

private:
    MainView& view;
    FormAnimator& animator;
    QWidget* window;
};

} // namespace tv
