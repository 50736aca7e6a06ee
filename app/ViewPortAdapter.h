/*
 * Declares the adapter. Its only state is a reference to the view, and each override here is
 * answered by reading or calling into that view.
 */
#pragma once
// The view side of the main window's commands: the main view seen through the
// narrow port the command families are written against.

#include "commands/CommandPorts.h"

// A forward declaration is enough, since the class holds only a reference and the calls live in
// the .cpp.
class MainView;

class ViewPortAdapter : public tv::ViewPort {
public:
    // explicit keeps a MainView from converting silently into a port.
    explicit ViewPortAdapter(MainView& view);

    bool ModelLoaded() const override;

    int InteractionMode() const override;
    void SetInteractionMode(int mode) override;
    void EnterLocalAxisMode() override;
    bool LocalAxisMode() const override;
    void RemoveLocalAxes() override;
    void EnterTextMode(bool ctrl) override;
    void EnterSelectMode() override;
    void SetSymbolScaleMode(bool on) override;

    int DrawStyle() const override;
    void SetDrawStyle(int style) override;
    bool FlatShading() const override;
    void SetFlatShading(bool flat) override;
    bool Caps() const override;
    void SetCaps(bool caps) override;
    bool LabelsShown() const override;
    void ShowLabels(bool shown) override;
    bool PointsShown() const override;
    void ShowPoints(bool shown) override;

    bool HasDimensions() const override;
    bool DimensionsShown() const override;
    void ToggleDimensionsShown() override;
    void DeleteAllDimensions() override;

    bool HasValves() const override;
    bool HasFaultySupports() const override;
    bool HelbCaseChosen() const override;
    bool ValvesBlinking() const override;
    bool SupportsBlinking() const override;
    void ToggleValveBlink() override;
    void ToggleSupportBlink() override;

    bool CanUndo() const override;
    void Undo() override;
    void ZoomIn() override;
    void ZoomOut() override;
    void ShowWholeModel() override;
    void AutomaticCentre() override;
    void UserCentre() override;
    void SetFixedView(int phi, int theta) override;
    void ResetView() override;
    bool Perspective() const override;
    void TogglePerspective() override;

    void CopyToClipboard() override;
    void FindNode() override;
    void SaveViewText() override;
    void LoadViewText() override;
    void GoToTable() override;

private:
    // Not owned, so the view must outlive the adapter. Being a reference, it also leaves the
    // adapter without copy assignment.
    MainView& view;
};
