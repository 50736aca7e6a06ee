#pragma once
// F6 "Stresses...": the stresses dialog and what its choice does to the model.

#include "view/StressDialog.h"

#include <QPoint>

#include <optional>

class Document;
class MainView;
class QWidget;

namespace tv {

// What the stresses dialog keeps between its openings: where it stood and the
// last choice confirmed. The range box and the fields are the dialog's own
// memory, not the model's.
struct StressDialogMemory {
    std::optional<QPoint> position;
    StressDialog::Choice choice;
};

// Enabled while stress tables exist; checked while a stress case is shown.
bool StressesCommandEnabled(const Document& doc);
bool StressesCommandChecked(const Document& doc);

// The dialog's starting state: the range box and the fields of `remembered`,
// the rest from what the model shows now.
StressDialog::Choice CurrentStressChoice(const Document& doc, const StressDialog::Choice& remembered = {});
// The dialog's cases: the stress tables (title, warning, stored range), then the
// titles of the HELB cases.
std::vector<StressDialog::Case> StressDialogCases(const Document& doc);
std::vector<QString> HelbDialogCases(const Document& doc);

// "OK": the options are stored; a stress case becomes the shown case with its
// range, or a HELB case becomes the chosen one (the view's HELB blink starts
// over).
void ApplyStressChoice(Document& doc, MainView* view, const StressDialog::Choice& choice);

// The whole command: animation stopped, view frozen and in the rotate mode, the
// dialog, then the choice applied and the view repainted.
// The dialog opens where `memory` says and notes its place and a confirmed
// choice there. Returns the dialog's result (StressDialog::ShowInTable for "Show
// up in table of results"), with the chosen list entry in *chosenEntry when given.
int RunStressesCommand(Document& doc, MainView* view, QWidget* parent, StressDialogMemory& memory,
                       int* chosenEntry = nullptr);

} // namespace tv
