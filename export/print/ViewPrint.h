#pragma once
// Printing the view: the picture of the current frame stretched onto the page
// inside margins of 5 % of the printable size on each side, keeping its shape.

#include <QRectF>
#include <QSize>

class MainView;
class QImage;
class QPainter;
class QPrinter;
class QWidget;

namespace tv {

// Where a picture of the view's size goes on a page whose printable area is
// `page` device pixels: at (0.05 W, 0.05 H), scaled by the larger of the two
// ratios of view size to the page size less the margins. Empty for an empty
// view or page.
QRectF PrintTargetRect(QSize view, QSizeF page);

// Draws the picture onto the painter's device of printable size `page`,
// smoothly scaled into PrintTargetRect.
void PaintPicture(QPainter& painter, const QImage& picture, QSizeF page);

// The view's page output: the current frame is captured into a temporary
// bitmap file, read back, printed and the file deleted. False when nothing
// could be captured, stored, loaded or printed.
bool PrintView(MainView& view, QPrinter& printer);

// The commands: printer setup, print with the print dialog, print preview.
// `printer` keeps the choices of the setup dialog for the next print; its
// owner (the main window) must destroy it before the application object.
void RunPrintSetupCommand(QWidget* parent, QPrinter& printer);
void RunPrintCommand(MainView& view, QPrinter& printer);
void RunPrintPreviewCommand(MainView& view, QPrinter& printer);

} // namespace tv
