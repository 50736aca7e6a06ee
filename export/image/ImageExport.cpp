/*
 * Saves the view's picture as an image file, either from the menu command or from a path given
 * directly. The command wraps the save dialog, the replace question and the error message around
 * SaveViewImage, which captures the frame and hands it to SaveImageFile.
 */
#include "export/image/ImageExport.h"

#include "document/Document.h"
#include "export/image/ImageFormats.h"
#include "export/savename/SaveName.h"
#include "text/TextLanguage.h"
#include "view/MainView.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tv {

bool SaveViewImage(MainView& view, const QString& path, QString* error)
{
    return SaveImageFile(view.CaptureImage(false), path, error);
}

void RunImageExportCommand(MainView& view)
{
    // Only a pause that this call made is resumed at the end, so blinking that was already paused
    // elsewhere stays paused.
    const bool paused = view.PauseSupportBlink();
    const QStringList filters = ImageSaveFilters();
    QString folder;
    if (const Document* doc = view.ShownDocument(); doc && !doc->FilePath().isEmpty())
        folder = QFileInfo(doc->FilePath()).absolutePath();
    QString selected = filters.value(0);
    QString start = folder.isEmpty() ? QString("*.png") : QDir(folder).filePath("*.png");
    // The extension is added after the dialog, so the dialog's own question
    // would ask about the name as typed; the question is asked about the final
    // name instead, and the dialog opens again when the user declines.
    const auto finalName = [&selected](const QString& chosen) {
        // `selected` is captured by reference, so the filter picked in the latest dialog decides
        // the extension.
        return ImageFileNameWithExtension(chosen, ImageFilterIndex(selected));
    };
    QString path;
    // The loop repeats only when ConfirmedSaveName yields an empty name (the replace was
    // declined). A cancelled dialog breaks out with path still empty, and the next dialog starts
    // at the name last typed.
    while (path.isEmpty()) {
        const QString chosen = QFileDialog::getSaveFileName(&view, QString(), start, filters.join(";;"), &selected,
                                                            QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty())
            break;
        path = ConfirmedSaveName(chosen, finalName, ReplaceQuestionBox(&view));
        start = chosen;
    }
    if (!path.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString why;
        const bool saved = SaveViewImage(view, path, &why);
        QApplication::restoreOverrideCursor();
        if (!saved)
            QMessageBox::critical(&view, QString::fromUtf8(BiText{"TarvexV error", "Ошибка TarvexV"}.get()),
                                  QString::fromUtf8(BiText{"Error storage image data to file",
                                                           "Ошибка сохранения изображения в файл"}
                                                        .get()) +
                                      "\n" + why);
    }
    if (paused)
        view.ResumeSupportBlink();
}

} // namespace tv
