/*
 * Connects the stresses command to the document and to StressDialog. The command's enabled and
 * checked states come from the model's stress tables and the shown result. The dialog's starting
 * choice and its two case lists are built from the model. A confirmed choice is applied through
 * Document::ChangeDisplay. RunStressesCommand runs these in order: it freezes the view in rotate
 * mode, runs the dialog modally with the remembered choice and position, unfreezes the view, and
 * stores and applies the choice only when the dialog was accepted.
 */
#include "app/StressCommand.h"

#include "document/Document.h"
#include "display/StressCases.h"
#include "model/StressRangeInput.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"

namespace tv {

bool StressesCommandEnabled(const Document& doc) { return doc.Model().StressTableCount() > 0; }

bool StressesCommandChecked(const Document& doc)
{
    return StressCaseShown(doc.Display().result);
}

StressDialog::Choice CurrentStressChoice(const Document& doc, const StressDialog::Choice& remembered)
{
    const ResultChoice& shown = doc.Display().result;
    // Starting from the remembered choice keeps its range box and any field not set below; the
    // options and the entry come from what the model shows now.
    StressDialog::Choice c = remembered;
    const StressOptions& o = shown.stress.options;
    c.overstressedOnly = o.overstressedOnly;
    c.jacket = o.jacket;
    c.calculated = o.calculated;
    c.entry = ShownStressEntry(doc.Model(), shown);
    // The fields show the stored range of the case the list starts at.
    c.from.clear();
    c.to.clear();
    return c;
}

std::vector<StressDialog::Case> StressDialogCases(const Document& doc)
{
    std::vector<StressDialog::Case> cases;
    // Each stress table gives one case, in the order StressTables yields them.
    for (const StressTable& t : doc.Model().StressTables())
        cases.push_back({QString::fromStdString(t.title), t.warning, t.storedRange});
    return cases;
}

std::vector<QString> HelbDialogCases(const Document& doc)
{
    std::vector<QString> titles;
    for (const auto& helb : doc.Model().Breaks())
        titles.push_back(QString::fromStdString(helb->title));
    return titles;
}

void ApplyStressChoice(Document& doc, MainView* view, const StressDialog::Choice& choice)
{
    StressOptions options;
    options.overstressedOnly = choice.overstressedOnly;
    options.jacket = choice.jacket;
    options.calculated = choice.calculated;
    std::optional<StressRange> range;
    // A range is built only when the range box is ticked; otherwise ShowStressEntry gets an empty
    // optional.
    if (choice.rangeOnly)
        range = RangeFromFields(choice.from.toStdString(), choice.to.toStdString());
    bool helb = false;
    // helb is captured by reference so the lambda's result can decide the blink restart once the
    // change is done.
    doc.ChangeDisplay([&](Plant& model, DisplayState& d) {
        helb = ShowStressEntry(model, d.result, choice.entry, options, range);
    });
    // The blink restarts only when ShowStressEntry reports a HELB entry and a view exists.
    if (helb && view)
        view->RestartHelbBlink();
}

int RunStressesCommand(Document& doc, MainView* view, QWidget* parent, StressDialogMemory& memory,
                       int* chosenEntry)
{
    // With no stress tables the view and *chosenEntry are left untouched.
    if (!StressesCommandEnabled(doc))
        return QDialog::Rejected;
    if (view) {
        view->CancelOperation();
        view->SetInteractionMode(ModeRotate);
        view->Freeze();
    }
    StressDialog dialog(StressDialogCases(doc), HelbDialogCases(doc), CurrentStressChoice(doc, memory.choice), parent);
    dialog.RememberPositionIn(&memory.position);
    const int result = dialog.exec();
    // Unfreezing follows exec for every result, pairing with the Freeze above.
    if (view)
        view->Unfreeze();
    // "Show up in table of results" closes the dialog without applying; the
    // caller opens the results table at the chosen case.
    if (result == QDialog::Accepted) {
        memory.choice = dialog.Chosen();
        ApplyStressChoice(doc, view, memory.choice);
    }
    // Chosen() is read for every result, not only Accepted, so a ShowInTable close still reports
    // its entry.
    if (chosenEntry)
        *chosenEntry = dialog.Chosen().entry;
    return result;
}

} // namespace tv
