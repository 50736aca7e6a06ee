#include "export/dxfui/DxfCommand.h"

#include "app/CTarvexVDoc.h"
#include "export/dxf/DxfExport.h"
#include "export/dxfui/DXFSetting.h"
#include "view/CTarvexView.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tv {

bool ExportViewDxf(CTarvexView& view, const QString& path, double textSize, double extradataSize)
{
    CTarvexVDoc* doc = view.Document();
    if (!doc || doc->Model().ElementCount() <= 0)
        return false;
    const double viewHeight = 2.0 * view.Camera().halfSize;
    const bool written =
        WriteDxfFile(doc->Model(), QFile::encodeName(path).toStdString(), textSize, extradataSize, viewHeight);
    // The export clears the bends' tangent-line flags.
    view.update();
    return written;
}

void RunDxfExportCommand(CTarvexView& view)
{
    CTarvexVDoc* doc = view.Document();
    if (!doc || doc->Model().ElementCount() <= 0)
        return;
    const QString folder = QFileInfo(doc->FilePath()).absolutePath();
    const QString start = doc->FilePath().isEmpty() ? QString("file01.dxf") : QDir(folder).filePath("file01.dxf");
    const QString chosen =
        QFileDialog::getSaveFileName(&view, QString(), start, "AutoCAD Files (*.dxf *.DXF)");
    if (chosen.isEmpty())
        return;
    const QString path = QString::fromStdString(DxfFileName(chosen.toStdString()));

    const double textSize = DefaultDxfTextSize(doc->Model());
    view.Freeze();
    DXFSetting dialog(textSize, DefaultDxfExtradataSize(textSize), &view);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted && !ExportViewDxf(view, path, dialog.TextSize(), dialog.ExtradataSize()))
        QMessageBox::critical(&view, "TarvexV", "Create DXF file - error.");
    view.Unfreeze();
}

} // namespace tv
