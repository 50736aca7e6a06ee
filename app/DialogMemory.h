#pragma once
// What the main window's dialogs keep between their openings for as long as
// the window lives: where they stood and the stresses dialog's last choice.
// The main frame owns one and hands its parts to the commands that open them.

#include "app/StressCommand.h"

#include <QPoint>
#include <QRect>

struct DialogMemory {
    QPoint displacementPosition;       // the displacement and forms dialog; null until closed
    QPoint timeHistoryPosition;        // null until closed
    QPoint symbolsPosition;            // null until closed
    tv::StressDialogMemory stress;
    QRect settingsGeometry;            // invalid until the dialog was confirmed
};
