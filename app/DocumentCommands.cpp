/*
 * Carries out the model and result commands that the command families reach through
 * tv::DocumentPort. It does this by passing each one on to the document, the view, the model
 * scene, the result commands or the show/hide commands it was given. It holds only references to
 * those objects and a parent for its dialogs, so each of them must outlive it. Commands that
 * change what is drawn end by asking the view to repaint. The symbols dialog runs with the view
 * frozen, and the stresses command may open the results table once its dialog closes.
 */
#include "app/DocumentCommands.h"

#include "app/DialogMemory.h"
#include "document/Document.h"
#include "app/ResultCommands.h"
#include "app/StressCommand.h"
#include "app/SymbolCommands.h"
#include "model/DiameterScale.h"
#include "tables/ResultViewer.h"
#include "tables/ShowHideCommands.h"
#include "view/MainView.h"
#include "view/LegendShiftDialog.h"
#include "render/scene/ModelScene.h"

#include <QGuiApplication>

DocumentCommands::DocumentCommands(Document& d, MainView& v, tv::ModelScene& s, ResultCommands& r,
                                   tv::ShowHideCommands& sh, QWidget* parent, DialogMemory& m)
    : doc(d), view(v), scene(s), results(r), showHide(sh), dialogParent(parent), memory(m)
{
}

const Plant& DocumentCommands::Model() const { return doc.Model(); }
const tv::DisplayState& DocumentCommands::Display() const { return doc.Display(); }
const ComponentSwitches& DocumentCommands::Components() const { return doc.ViewComponents(); }

void DocumentCommands::ToggleSymbols(std::uint16_t bit) { doc.ToggleSymbols(bit); }

void DocumentCommands::ShowSymbolsDialog()
{
    // When ModelLoaded reports no model, nothing happens and the view is never frozen.
    if (!ModelLoaded())
        return;
    // The view stays frozen for as long as the modal dialog runs and is thawed after exec returns,
    // so no return may come between the two calls.
    view.Freeze();
    SupportDialog dialog(doc, dialogParent);
    // The place is kept in memory.symbolsPosition, which outlives each dialog, so the next symbols
    // dialog opens where the last one was left.
    dialog.RememberPositionIn(&memory.symbolsPosition);
    dialog.exec();
    view.Unfreeze();
}

// The modifiers are read at the moment the command runs, so the show/hide command can act
// differently when keys are held.
void DocumentCommands::ShowHideDialog() { showHide.OnShowHide(QGuiApplication::keyboardModifiers()); }

void DocumentCommands::SelectionDialog() { showHide.OnSelection(); }

void DocumentCommands::ToggleIntersectionPoints()
{
    // Only the flag in the document's display state is flipped; the repaint then draws or drops
    // the points.
    doc.Display().pointsOfIntersection = !doc.Display().pointsOfIntersection;
    view.update();
}

void DocumentCommands::ScaleDiameters(bool up)
{
    if (!ModelLoaded())
        return;
    // The diameters are changed in the document's model itself, so the scene must be refreshed
    // before the view draws again.
    tv::ScaleDiameters(doc.Model(), up);
    // The meshes are made again from the new radii.
    scene.Refresh();
    view.update();
}

void DocumentCommands::ShowDisplacements(bool accelerations) { results.ShowDialog(accelerations); }

void DocumentCommands::ShowStresses()
{
    int entry = -1;
    // entry starts at -1, so that if the command never sets it, the range check below rejects it
    // and no table opens.
    const int result = tv::RunStressesCommand(doc, &view, dialogParent, memory.stress, &entry);
    // The results table opens at the chosen stress case.
    if (result == StressDialog::ShowInTable && entry >= 0 && entry < doc.Model().StressTableCount())
        ResultViewer::ShowResultsTable(&doc, &view, dialogParent, entry, true);
}

void DocumentCommands::ShowEigenForms() { results.ShowFormsDialog(); }
void DocumentCommands::ShowTimeHistory() { results.ShowTimeHistoryDialog(); }
void DocumentCommands::ToggleAnimation(bool withSettings) { results.ToggleAnimation(withSettings); }
void DocumentCommands::ExportAnimation() { results.ExportAnimation(0); }
bool DocumentCommands::AnimationRunning() const { return results.Animator().Running(); }
void DocumentCommands::StepDisplacementRatio(int direction) { results.StepRatio(direction); }
void DocumentCommands::InvertShape() { results.InvertShape(); }

void DocumentCommands::ShowLegendSettings()
{
    // The dialog starts from the scene's first legend position; each call of apply writes the
    // chosen position back into the scene and repaints, so the view follows every change the
    // dialog applies.
    LegendShiftDialog dialog(scene.Legends().first, dialogParent);
    dialog.apply = [this](const tv::LegendPosition& p) {
        scene.Legends().first = p;
        view.update();
    };
    dialog.exec();
}
