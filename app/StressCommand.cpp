#include "app/StressCommand.h"

#include "document/CTarvexVDoc.h"
#include "model/StressColours.h"
#include "model/StressRangeInput.h"
#include "view/CTarvexView.h"
#include "view/ViewCommands.h"

namespace tv {

bool StressesCommandEnabled(const CTarvexVDoc& doc) { return doc.Model().StressTableCount() > 0; }

bool StressesCommandChecked(const CTarvexVDoc& doc)
{
    return doc.Model().ResultDisplayMode() == ResultStress && doc.Model().SelectedStressTable() >= 0;
}

StressDlg::Choice CurrentStressChoice(const CTarvexVDoc& doc, const StressDlg::Choice& remembered)
{
    const CModel& model = doc.Model();
    StressDlg::Choice c = remembered;
    const StressOptions& o = model.StressDisplay().options;
    c.overstressedOnly = o.overstressedOnly;
    c.jacket = o.jacket;
    c.calculated = o.calculated;
    if (model.SelectedBreak() >= 0)
        c.entry = model.StressTableCount() + model.SelectedBreak();
    else if (model.SelectedStressTable() >= 0)
        c.entry = model.SelectedStressTable();
    else
        c.entry = 0;
    // The fields show the stored range of the case the list starts at.
    c.from.clear();
    c.to.clear();
    return c;
}

std::vector<StressDlg::Case> StressDialogCases(const CTarvexVDoc& doc)
{
    std::vector<StressDlg::Case> cases;
    for (const StressTable& t : doc.Model().StressTables())
        cases.push_back({QString::fromStdString(t.title), t.warning, t.storedRange});
    return cases;
}

std::vector<QString> HelbDialogCases(const CTarvexVDoc& doc)
{
    std::vector<QString> titles;
    for (const auto& helb : doc.Model().Breaks())
        titles.push_back(QString::fromStdString(helb->title));
    return titles;
}

void ApplyStressChoice(CTarvexVDoc& doc, CTarvexView* view, const StressDlg::Choice& choice)
{
    CModel& model = doc.Model();
    StressOptions options;
    options.overstressedOnly = choice.overstressedOnly;
    options.jacket = choice.jacket;
    options.calculated = choice.calculated;
    model.StressDisplay().options = options;

    const int stressCases = model.StressTableCount();
    if (choice.entry >= 0 && choice.entry < stressCases) {
        std::optional<StressRange> range;
        if (choice.rangeOnly)
            range = RangeFromFields(choice.from.toStdString(), choice.to.toStdString());
        ApplyStressCase(model, choice.entry, options, range);
    } else if (choice.entry >= stressCases) {
        ApplyHelbCase(model, choice.entry - stressCases);
        if (view)
            view->RestartHelbBlink();
    }
    doc.Display().resultDisplayMode = model.ResultDisplayMode();
    if (view)
        view->update();
}

int RunStressesCommand(CTarvexVDoc& doc, CTarvexView* view, QWidget* parent, StressDialogMemory& memory,
                       int* chosenEntry)
{
    if (!StressesCommandEnabled(doc))
        return QDialog::Rejected;
    if (view) {
        view->CancelOperation();
        view->SetInteractionMode(ModeRotate);
        view->Freeze();
    }
    StressDlg dialog(StressDialogCases(doc), HelbDialogCases(doc), CurrentStressChoice(doc, memory.choice), parent);
    dialog.RememberPositionIn(&memory.position);
    const int result = dialog.exec();
    if (view)
        view->Unfreeze();
    // "Show up in table of results" closes the dialog without applying; the
    // caller opens the results table at the chosen case.
    if (result == QDialog::Accepted) {
        memory.choice = dialog.Chosen();
        ApplyStressChoice(doc, view, memory.choice);
    }
    if (chosenEntry)
        *chosenEntry = dialog.Chosen().entry;
    return result;
}

} // namespace tv
