#pragma once
// Where a dialog that remembers its place opens: where it was last closed, or
// the first time beside the main window's corner (30 pixels right, 68 down).

#include <QPoint>

class QDialog;

// Moves `dialog` as it is shown; `place` is the remembered place (null point:
// never closed yet), or null for a dialog that remembers nothing.
void MoveToRememberedPlace(QDialog& dialog, const QPoint* place);
// Keeps where `dialog` stands as it closes.
void RememberPlace(const QDialog& dialog, QPoint* place);
