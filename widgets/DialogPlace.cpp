/*
 * Moves a dialog to the place it was last closed, or near its parent window's corner the first
 * time, and notes its position when it closes.
 */
#include "widgets/DialogPlace.h"

#include <QDialog>

void MoveToRememberedPlace(QDialog& dialog, const QPoint* place)
{
    if (place && !place->isNull())
        dialog.move(*place);
    else if (dialog.parentWidget())
        dialog.move(dialog.parentWidget()->window()->pos() + QPoint(30, 68));
}

void RememberPlace(const QDialog& dialog, QPoint* place)
{
    if (place)
        *place = dialog.pos();
}
