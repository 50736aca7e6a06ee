#include "export/image/ImageExport.h"

#include "app/CTarvexVDoc.h"
#include "export/image/ImageFormats.h"
#include "model/TextLanguage.h"
#include "view/CTarvexView.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tv {

bool SaveViewImage(CTarvexView& view, const QString& path)
{
    return SaveImageFile(view.CaptureImage(false), path);
}

void RunImageExportCommand(CTarvexView& view)
{
    const bool paused = view.PauseSupportBlink();
    const QStringList filters = ImageSaveFilters();
    QString folder;
    if (const CTarvexVDoc* doc = view.Document(); doc && !doc->FilePath().isEmpty())
        folder = QFileInfo(doc->FilePath()).absolutePath();
    QString selected = filters.value(0);
    const QString chosen = QFileDialog::getSaveFileName(&view, QString(), folder.isEmpty() ? QString("*.png") : QDir(folder).filePath("*.png"),
                                                        filters.join(";;"), &selected);
    if (!chosen.isEmpty()) {
        const QString path = ImageFileNameWithExtension(chosen, ImageFilterIndex(selected));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool saved = SaveViewImage(view, path);
        QApplication::restoreOverrideCursor();
        if (!saved)
            QMessageBox::critical(&view, BiText{"TarvexV error", "Ошибка TarvexV"}.get(),
                                  BiText{"Error storage image data to file",
                                         "Ошибка сохранения изображения в файл"}.get());
    }
    if (paused)
        view.ResumeSupportBlink();
}

} // namespace tv
