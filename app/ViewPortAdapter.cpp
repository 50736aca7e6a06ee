/*
 * Implements tv::ViewPort by forwarding each call to the MainView it was built with, so command
 * code reaches the view only through this port. Most members are one-line delegations. A few read
 * the view's Display and Camera state directly or combine checks, such as the layer queries that
 * answer false without layers and the blink flags taken from bits of Display().blinkState.
 */
#include "app/ViewPortAdapter.h"

#include "view/MainView.h"

ViewPortAdapter::ViewPortAdapter(MainView& v) : view(v) {}

bool ViewPortAdapter::ModelLoaded() const { return view.ModelLoaded(); }

// --- interaction modes ------------------------------------------------------------

int ViewPortAdapter::InteractionMode() const { return view.Mode(); }
void ViewPortAdapter::SetInteractionMode(int mode) { view.SetInteractionMode(mode); }
void ViewPortAdapter::EnterLocalAxisMode() { view.EnterLocalAxisMode(); }
bool ViewPortAdapter::LocalAxisMode() const { return view.LocalAxisMode(); }
void ViewPortAdapter::RemoveLocalAxes() { view.RemoveLocalAxes(); }
void ViewPortAdapter::EnterTextMode(bool ctrl) { view.EnterTextMode(ctrl); }
void ViewPortAdapter::EnterSelectMode() { view.EnterSelectMode(); }
void ViewPortAdapter::SetSymbolScaleMode(bool on) { view.SetSymbolScaleMode(on); }

// --- display ------------------------------------------------------------------------

int ViewPortAdapter::DrawStyle() const { return view.DrawStyle(); }
void ViewPortAdapter::SetDrawStyle(int style) { view.SetDrawStyle(style); }
bool ViewPortAdapter::FlatShading() const { return view.FlatShading(); }
void ViewPortAdapter::SetFlatShading(bool flat) { view.SetFlatShading(flat); }
bool ViewPortAdapter::Caps() const { return view.Caps(); }
void ViewPortAdapter::SetCaps(bool caps) { view.SetCaps(caps); }
bool ViewPortAdapter::LabelsShown() const { return view.LabelsShown(); }
void ViewPortAdapter::ShowLabels(bool shown) { view.ShowLabels(shown); }
bool ViewPortAdapter::PointsShown() const { return view.PointsShown(); }
void ViewPortAdapter::ShowPoints(bool shown) { view.ShowPoints(shown); }

// --- dimensions -----------------------------------------------------------------------

bool ViewPortAdapter::HasDimensions() const { return view.HasDimensions(); }
// Read from the view's display state rather than through a MainView call, unlike HasDimensions
// above.
bool ViewPortAdapter::DimensionsShown() const { return view.Display().dimensionsShown; }
void ViewPortAdapter::ToggleDimensionsShown() { view.ToggleDimensionsShown(); }
void ViewPortAdapter::DeleteAllDimensions() { view.DeleteAllDimensions(); }

// --- blinking -------------------------------------------------------------------------

bool ViewPortAdapter::HasValves() const { return view.Layers() && view.Layers()->HasValves(); }
// Like HasValves above, answers false while Layers() is null and asks the layers only otherwise.
bool ViewPortAdapter::HasFaultySupports() const { return view.Layers() && view.Layers()->HasFaultySupports(); }
bool ViewPortAdapter::HelbCaseChosen() const { return view.Layers() && view.Layers()->HelbCaseChosen(); }
// Bit 1 of blinkState is read as valve blinking and bit 2 as support blinking, so blinkState 3
// makes both this and SupportsBlinking true.
bool ViewPortAdapter::ValvesBlinking() const { return (view.Display().blinkState & 1) != 0; }
bool ViewPortAdapter::SupportsBlinking() const
{
    // Supports also count as blinking when only the HELB flag is set, e.g. blinkState 0 with
    // helbBlink true.
    return (view.Display().blinkState & 2) != 0 || view.Display().helbBlink;
}
void ViewPortAdapter::ToggleValveBlink() { view.ToggleValveBlink(); }
void ViewPortAdapter::ToggleSupportBlink() { view.ToggleSupportBlink(); }

// --- camera ---------------------------------------------------------------------------

bool ViewPortAdapter::CanUndo() const { return view.Camera().UndoAvailable(); }
// CanUndo above asks the camera, while Undo goes through the view itself.
void ViewPortAdapter::Undo() { view.Undo(); }
void ViewPortAdapter::ZoomIn() { view.ZoomIn(); }
void ViewPortAdapter::ZoomOut() { view.ZoomOut(); }
void ViewPortAdapter::ShowWholeModel() { view.ShowWholeModel(); }
void ViewPortAdapter::AutomaticCentre() { view.AutomaticCentre(); }
void ViewPortAdapter::UserCentre() { view.UserCentre(); }
void ViewPortAdapter::SetFixedView(int phi, int theta) { view.SetFixedView(phi, theta); }
void ViewPortAdapter::ResetView() { view.ResetView(); }
// The camera stores orthographic, so perspective is its negation.
bool ViewPortAdapter::Perspective() const { return !view.Camera().orthographic; }
void ViewPortAdapter::TogglePerspective() { view.TogglePerspective(); }

// --- picture, nodes and texts -----------------------------------------------------------

void ViewPortAdapter::CopyToClipboard() { view.CopyToClipboard(); }
void ViewPortAdapter::FindNode() { view.FindNode(); }
void ViewPortAdapter::SaveViewText() { view.SaveViewText(); }
void ViewPortAdapter::LoadViewText() { view.LoadViewText(); }
// Not a view method but a signal of the view; emitting it from here leaves the reaction to
// whatever is connected to resultsTableRequested.
void ViewPortAdapter::GoToTable() { emit view.resultsTableRequested(); }
