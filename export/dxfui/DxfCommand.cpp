/*
 * Runs the DXF export command. RunDxfExportCommand asks for a file name and loops until a
 * confirmed name is given or the dialog is cancelled. It then freezes the view, shows the size
 * dialog with defaults taken from the model, and calls ExportViewDxf. That function writes the
 * shown document's model through WriteDxfFile, using a view height taken from the camera. A failed
 * export is reported in a message box along with the writer's reason.
 */
#include "export/dxfui/DxfCommand.h"

#include "document/Document.h"
#include "export/dxf/DxfExport.h"
#include "export/dxfui/DXFSetting.h"
#include "export/savename/SaveName.h"
#include "view/MainView.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tv {

bool ExportViewDxf(MainView& view, const QString& path, double textSize, double extradataSize, QString* error)
{
    Document* doc = view.ShownDocument();
    // Returns false with `error` left untouched when there is nothing to export.
    if (!doc || doc->Model().ElementCount() <= 0)
        return false;
    // Example: a camera halfSize of 50 gives a view height of 100.
    const double viewHeight = 2.0 * view.Camera().halfSize;
    std::string why;
    // The path is passed in the local 8-bit file-name encoding, and the reason is decoded back
    // with fromLocal8Bit.
    const bool written = WriteDxfFile(doc->Model(), QFile::encodeName(path).toStdString(), textSize, extradataSize,
                                      viewHeight, &why);
    if (!written && error)
        *error = QString::fromLocal8Bit(why.c_str());
    // The export clears the bends' tangent-line flags.
    view.update();
    return written;
}

void RunDxfExportCommand(MainView& view)
{
    Document* doc = view.ShownDocument();
    if (!doc || doc->Model().ElementCount() <= 0)
        return;
    const QString folder = QFileInfo(doc->FilePath()).absolutePath();
    // An unsaved document has no folder, so the dialog starts at a bare "file01.dxf".
    QString start = doc->FilePath().isEmpty() ? QString("file01.dxf") : QDir(folder).filePath("file01.dxf");
    // The dialog's own question would ask about the name as typed; ".dxf" may
    // still be added, so the question is asked about the final name, and the
    // dialog opens again when the user declines.
    const auto finalName = [](const QString& chosen) {
        return QFile::decodeName(DxfFileName(QFile::encodeName(chosen).toStdString()).c_str());
    };
    QString path;
    // An empty result from ConfirmedSaveName means the replace question was declined. The dialog
    // then reopens at the name the user typed.
    while (path.isEmpty()) {
        const QString chosen = QFileDialog::getSaveFileName(&view, QString(), start, "AutoCAD Files (*.dxf *.DXF)",
                                                            nullptr, QFileDialog::DontConfirmOverwrite);
        // Cancelling the save dialog ends the command before the view is frozen.
        if (chosen.isEmpty())
            return;
        path = ConfirmedSaveName(chosen, finalName, ReplaceQuestionBox(&view));
        start = chosen;
    }

    const double textSize = DefaultDxfTextSize(doc->Model());
    view.Freeze();
    // The support-symbol size defaults to a value derived from the text size.
    DXFSetting dialog(textSize, DefaultDxfExtradataSize(textSize), &view);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    QString why;
    // A rejected size dialog writes nothing and shows no message. The view is unfrozen in both
    // cases.
    if (accepted && !ExportViewDxf(view, path, dialog.TextSize(), dialog.ExtradataSize(), &why))
        QMessageBox::critical(&view, "TarvexV", "Create DXF file - error.\n" + why);
    view.Unfreeze();
}

} // namespace tv
