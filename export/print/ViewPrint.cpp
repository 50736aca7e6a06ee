/*
 * Prints the current frame of the main view. PrintView captures the frame into a temporary bitmap,
 * reads it back and draws it with PaintPicture, which places it with PrintTargetRect. The three
 * Run* commands wrap the setup, print and preview dialogs around that same path, all sharing the
 * caller's QPrinter.
 */
#include "export/print/ViewPrint.h"

#include "export/image/ImageFormats.h"
#include "view/MainView.h"

#include <QDir>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <algorithm>

namespace tv {

QRectF PrintTargetRect(QSize view, QSizeF page)
{
    if (view.isEmpty() || page.isEmpty())
        return {};
    const double w = page.width();
    const double h = page.height();
    // The larger ratio makes the picture fit both ways: for a 1000 x 500 view on a 2000 x 2000
    // page, k = max(1000/1800, 500/1800) = 0.556, giving a 1800 x 900 rectangle at (100, 100).
    const double k = std::max(view.width() / (w - 0.1 * w), view.height() / (h - 0.1 * h));
    return QRectF(0.05 * w, 0.05 * h, view.width() / k, view.height() / k);
}

void PaintPicture(QPainter& painter, const QImage& picture, QSizeF page)
{
    const QRectF target = PrintTargetRect(picture.size(), page);
    if (target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, picture);
    painter.restore();
}

bool PrintView(MainView& view, QPrinter& printer)
{
    // The capture goes through a bitmap file of its own, made with a unique
    // name so that nothing else in the temporary folder is followed or overwritten.
    QTemporaryFile temp(QDir(QDir::tempPath()).filePath("temp_tarvexv_print_XXXXXX.bmp"));
    if (!temp.open())
        return false;
    const QString path = temp.fileName();
    // Closed so that SaveImageFile can write to the name; the QTemporaryFile object still owns it
    // and removes it when it goes out of scope.
    temp.close();
    if (!SaveImageFile(view.CaptureImage(false), path))
        return false;
    const QImage picture(path, "bmp");
    if (picture.isNull())
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The printer's width and height are those of its printable area in device pixels.
    PaintPicture(painter, picture, QSizeF(printer.width(), printer.height()));
    // The result of end() reports whether the page was actually produced.
    return painter.end();
}

void RunPrintSetupCommand(QWidget* parent, QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

void RunPrintCommand(MainView& view, QPrinter& printer)
{
    QPrintDialog dialog(&printer, &view);
    if (dialog.exec() == QDialog::Accepted)
        PrintView(view, printer);
}

void RunPrintPreviewCommand(MainView& view, QPrinter& printer)
{
    QPrintPreviewDialog dialog(&printer, &view);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &view,
                     [&view](QPrinter* printer) { PrintView(view, *printer); });
    dialog.exec();
}

} // namespace tv
