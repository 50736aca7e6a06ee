/*
 * Runs the animation export. Run checks that the shown document can be recorded, gets a file name
 * through chooseFile and askReplace, and lets the user set the clip and a region of the view in
 * ClipParamDialog. Record then opens a GIF or AVI writer for that area and restarts the animator.
 * For each frame it renders the view off screen, passes the area's pixels to the writer, reports
 * progress and ticks the animator, and at the end it finishes or aborts the writer. The modal
 * steps are std::function members set in the constructor, so tests can replace any of them before
 * calling Run.
 */
#include "export/animationui/AnimationExport.h"

#include "display/ResultModes.h"
#include "document/Document.h"
#include "export/animation/AviAnimationWriter.h"
#include "export/animation/GifAnimationWriter.h"
#include "export/animationui/ClipParamDialog.h"
#include "display/FormAnimator.h"
#include "text/TextLanguage.h"
#include "view/MainView.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>

#include <memory>

namespace tv {

namespace {

// BiText's text, read with get(), is taken as UTF-8.
QString Text(const BiText& t) { return QString::fromUtf8(t.get()); }

const BiText kAttention{"Attention", "Внимание"};
const BiText kNotCreated{"Not create AVI-file !", "Не удалось создать AVI-файл!"};

} // namespace

AnimationExport::AnimationExport(MainView& v, FormAnimator& a, QWidget* w) : view(v), animator(a), window(w)
{
    // The selected filter decides the format: gif is true only when the second (GIF) filter was
    // chosen. The overwrite check is switched off here because askReplace asks about the final
    // name.
    chooseFile = [this](const QString& start, const QStringList& filters, bool& gif) {
        QString selected = filters.value(0);
        const QString name = QFileDialog::getSaveFileName(window, QString(), start, filters.join(";;"), &selected,
                                                          QFileDialog::DontConfirmOverwrite);
        gif = selected == filters.value(1);
        return name;
    };
    askReplace = ReplaceQuestionBox(window);
    runClipDialog = [](ClipParamDialog& d) { return d.exec(); };
    showMessage = [this](const QString& caption, const QString& text) {
        QMessageBox::warning(window, caption, text);
    };
}

// False without a shown document or with a model of no elements. Otherwise any source but None is
// allowed, and None only while the result mode is ResultDisplacement.
bool AnimationExport::Allowed(ClipSource source) const
{
    const Document* doc = view.ShownDocument();
    if (!doc || doc->Model().ElementCount() == 0)
        return false;
    return source != ClipSource::None || doc->Display().result.mode == ResultDisplacement;
}

void AnimationExport::Run(ClipSource source)
{
    Document* doc = view.ShownDocument();
    // Nothing to record ends silently; the warning below is only for a document whose display is
    // not allowed.
    if (!doc || doc->Model().ElementCount() == 0)
        return;
    if (!Allowed(source)) {
        showMessage(Text(kAttention),
                    Text({"     Recording of Time History/Mode Shepes animation\n\tin AVI-file should be done with use of\n"
                          "\"View EigenForms\" or \"Time History Parameters..\" dialogs!",
                          "     Для записи анимации колебаний\n\tв AVI-файл необходимо выбрать\n"
                          "\"Формы колебаний\" или \"Параметры вынужденных колебаний..\" в соответствующих диалогах!"}));
        return;
    }
    // The mode is read once, before the dialogs, and is used for the default settings and for the
    // frame count.
    const int mode = doc->Display().result.mode;

    QString folder;
    if (!doc->FilePath().isEmpty())
        folder = QFileInfo(doc->FilePath()).absolutePath();
    const QStringList filters = {Text({"AVI Files (*.avi *.AVI)", "AVI файлы (*.avi *.AVI)"}),
                                 Text({"GIF files (*.gif *.GIF)", "GIF анимация (*.gif *.GIF)"})};
    bool gif = false;
    // The dialog starts at "*.avi" in the document's folder, or at a bare "*.avi" when the
    // document has no path.
    QString start = folder.isEmpty() ? QString("*.avi") : QDir(folder).filePath("*.avi");
    // As in the other save dialogs: the question is about the name the clip is
    // written under, and the dialog opens again when the user declines.
    const auto finalName = [&gif](const QString& chosen) {
        // gif is captured by reference, so the extension rule uses the format that chooseFile has
        // just reported.
        return QString::fromStdString(ClipFileName(chosen.toStdString(), gif ? ClipFormat::Gif : ClipFormat::Avi));
    };
    QString path;
    // An empty name from the dialog cancels the whole command. ConfirmedSaveName gives an empty
    // path when replacing is declined, so the loop opens the dialog again, starting from the name
    // just chosen.
    while (path.isEmpty()) {
        const QString chosen = chooseFile(start, filters, gif);
        if (chosen.isEmpty()) {
            showMessage(Text(kAttention), Text(kNotCreated));
            return;
        }
        path = ConfirmedSaveName(chosen, finalName, askReplace);
        start = chosen;
    }

    ClipRequest request;
    request.path = path;
    request.format = gif ? ClipFormat::Gif : ClipFormat::Avi;
    request.source = source;
    request.clip = DefaultClipSettings(request.format, source, mode);
    const TimeHistoryPlayback& playback = doc->Display().result.timeHistory;
    const TimeHistoryRange range{playback.first, playback.last, playback.step};
    const int viewWidth = view.Camera().width, viewHeight = view.Camera().height;
    // The region starts as the whole view (all indents 0).
    ExportRegion region;
    // The region's right and bottom edges start at the view size, so all four indents are 0.
    region.right = viewWidth;
    region.bottom = viewHeight;
    // Each round builds a new dialog from the current settings and indents. Its callbacks update
    // the region and the view's highlighted rectangle while it is open. QRect's bottom-right
    // corner is inclusive, hence right - 1 and bottom - 1: a region from 0 to 800 gives a
    // rectangle 800 wide.
    while (true) {
        const int indents[4] = {region.Indent(ExportRegion::Left, viewWidth, viewHeight),
                                region.Indent(ExportRegion::Right, viewWidth, viewHeight),
                                region.Indent(ExportRegion::Top, viewWidth, viewHeight),
                                region.Indent(ExportRegion::Bottom, viewWidth, viewHeight)};
        ClipParamDialog dialog(request.clip, QSize(viewWidth, viewHeight), indents, window);
        dialog.regionSwitched = [this, &region](bool on) {
            region.SetActive(on);
            view.SetExportRegion(region.InUse() ? QRect(QPoint(region.left, region.top),
                                                         QPoint(region.right - 1, region.bottom - 1))
                                                  : QRect());
        };
        dialog.indentChanged = [this, &region, viewWidth, viewHeight](int edge, int value) {
            region.SetIndent(edge, value, viewWidth, viewHeight);
            view.SetExportRegion(region.InUse() ? QRect(QPoint(region.left, region.top),
                                                         QPoint(region.right - 1, region.bottom - 1))
                                                  : QRect());
        };
        view.update();
        // On cancel the highlight is cleared and the command ends with the not-created message.
        if (runClipDialog(dialog) != QDialog::Accepted) {
            view.SetExportRegion(QRect());
            showMessage(Text(kAttention), Text(kNotCreated));
            return;
        }
        request.clip = dialog.Settings();
        request.frameCount = ClipFrameCount(source, mode, request.clip, range);
        // A clip that ClipTooShort rejects gets its seconds set to the frame count, and the dialog
        // opens again showing that length.
        if (request.frameCount > 0 && ClipTooShort(request.frameCount, request.clip)) {
            request.clip.seconds = request.frameCount;
            continue;
        }
        break;
    }
    if (region.InUse())
        request.region = QRect(QPoint(region.left, region.top), QPoint(region.right - 1, region.bottom - 1));

    std::unique_ptr<QProgressDialog> dialog;
    // A window-modal dialog is built only when no progress callback is installed. Its range is the
    // number of frames written, and a minimum duration of 0 shows it at once.
    if (!progress) {
        dialog = std::make_unique<QProgressDialog>(Text({"Generate:", "Создание:"}), Text({"Cancel", "Отмена"}), 0,
                                                   ClipFramesWritten(request.frameCount), window);
        dialog->setWindowTitle(Text({"Export Animation", "Экспорт анимации"}));
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(0);
        dialog->setValue(0);
    }
    QProgressDialog* shown = dialog.get();
    // The callback is restored right after Record, before the dialog is destroyed, so the lambda
    // holding `shown` cannot outlive it.
    auto restoreProgress = progress;
    if (!progress)
        progress = [shown](int done, int) {
            shown->setValue(done);
            return !shown->wasCanceled();
        };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ClipResult result = Record(request);
    QApplication::restoreOverrideCursor();
    progress = restoreProgress;
    dialog.reset();

    // The highlight is removed and the result display is left whatever the outcome.
    view.SetExportRegion(QRect());
    // The display ends with the recording.
    doc->ChangeDisplay([](Plant& model, DisplayState& d) { LeaveResultDisplay(model, d.result); });
    // Only a failure gets a message; a cancelled or written clip ends silently.
    if (result.outcome == ClipResult::Failed)
        showMessage(Text({"TarvexV error", "Ошибка TarvexV"}),
                    Text({"The animation file could not be written:", "Не удалось записать файл анимации:"}) + "\n" +
                        result.path + "\n" + result.error);
}

ClipResult AnimationExport::Record(const ClipRequest& request)
{
    ClipResult result;
    Document* doc = view.ShownDocument();
    if (!doc) {
        result.error = "no document";
        return result;
    }
    Plant& model = doc->Model();
    ResultChoice& choice = doc->Display().result;
    const int mode = choice.mode;
    // A total of zero or less returns with the default outcome, Failed, before any file is opened.
    const int total = ClipFramesWritten(request.frameCount);
    if (total <= 0) {
        result.error = Text({"The clip has no frames.", "В клипе нет кадров."});
        return result;
    }
    const int viewWidth = view.Camera().width, viewHeight = view.Camera().height;
    const QRect whole(0, 0, viewWidth, viewHeight);
    // An empty region means the whole view; any other region is clipped to the view. For example,
    // (700, 0, 200, 100) in an 800-wide view becomes (700, 0, 100, 100).
    const QRect area = request.region.isEmpty() ? whole : request.region.intersected(whole);
    if (area.isEmpty()) {
        result.error = Text({"The view has no size.", "У окна нет размера."});
        return result;
    }

    std::unique_ptr<AnimationWriter> writer;
    std::string path = request.path.toStdString();
    const int rate = ClipFrameRate(request.source, mode, request.frameCount, request.clip);
    path = ClipFileName(path, request.format);
    if (request.format == ClipFormat::Gif)
        writer = std::make_unique<GifAnimationWriter>();
    else
        writer = std::make_unique<AviAnimationWriter>();
    // The path is set before Open, so a failure message names the file.
    result.path = QString::fromStdString(path);
    if (!writer->Open(path, area.width(), area.height(), std::max(rate, 1))) {
        result.error = QString::fromStdString(writer->Error());
        return result;
    }

    // The animation starts from its beginning: a time history at its first frame.
    if (mode == ResultTimeHistory)
        ShowTimeHistory(model, choice, choice.timeHistory.first, choice.timeHistory.last, choice.timeHistory.step,
                        choice.timeHistory.loop);
    // A running animator is stopped first, so Start begins the clip at its first frame with the
    // clip's frame rate.
    if (animator.Running())
        animator.Stop(choice);
    animator.Start(choice, request.clip.framesPerSecond);
    view.SetAnimationRunning(true);

    // The outcome starts as Written; a failure or a cancel replaces it and leaves the loop.
    result.outcome = ClipResult::Written;
    for (int i = 0; i < total; ++i) {
        QImage frame = view.RenderImage(QSize(viewWidth, viewHeight), false);
        if (frame.isNull()) {
            result.outcome = ClipResult::Failed;
            result.error = Text({"The view could not be drawn off screen.", "Не удалось нарисовать вид вне экрана."});
            break;
        }
        // RGB32 gives 4 bytes a pixel, which FrameView's 4 * x stride relies on. The view starts
        // at the area's top-left pixel and takes its size from the writer, which may have rounded
        // it down, and its stride from bytesPerLine.
        frame = frame.convertToFormat(QImage::Format_RGB32);
        const FrameView pixels{frame.constScanLine(area.top()) + 4 * area.left(), writer->Width(), writer->Height(),
                               frame.bytesPerLine()};
        if (!writer->AddFrame(pixels)) {
            result.outcome = ClipResult::Failed;
            result.error = QString::fromStdString(writer->Error());
            break;
        }
        ++result.frames;
        // A cancel comes after the frame is counted. The animator is ticked only after a frame is
        // kept, so the next frame shows the next step.
        if (progress && !progress(i + 1, total)) {
            result.outcome = ClipResult::Cancelled;
            break;
        }
        animator.Tick(model, choice);
    }
    // The animator stops and the running flag clears on every outcome.
    animator.Stop(choice);
    view.SetAnimationRunning(false);

    // Finish is tried only when every frame went in; any other outcome calls Abort, which discards
    // the temporary file.
    if (result.outcome == ClipResult::Written && !writer->Finish()) {
        result.outcome = ClipResult::Failed;
        result.error = QString::fromStdString(writer->Error());
    }
    if (result.outcome != ClipResult::Written)
        writer->Abort();
    return result;
}

} // namespace tv
