#pragma once
// What the command families may ask of the document, of the view and of the
// main window: three narrow interfaces, so that a command reaches neither the
// whole frame, nor the whole view, nor the whole document.

#include <cstdint>

class Plant;
class ComponentSwitches;

namespace tv {

struct DisplayState;

// The document's side: the model, its display choices and the dialogs and
// displays that change them.
class DocumentPort {
public:
    virtual ~DocumentPort() = default;

    virtual const Plant& Model() const = 0;
    virtual const DisplayState& Display() const = 0;
    virtual const ComponentSwitches& Components() const = 0;
    // A model with at least one element is loaded.
    bool ModelLoaded() const;

    virtual void ToggleSymbols(std::uint16_t bit) = 0;
    virtual void ShowSymbolsDialog() = 0;
    virtual void ShowHideDialog() = 0;
    virtual void SelectionDialog() = 0;
    virtual void ToggleIntersectionPoints() = 0;
    // Doubles (up) or halves the drawn diameters.
    virtual void ScaleDiameters(bool up) = 0;

    // The result displays.
    virtual void ShowDisplacements(bool accelerations) = 0;
    virtual void ShowStresses() = 0;
    virtual void ShowEigenForms() = 0;
    virtual void ShowTimeHistory() = 0;
    virtual void ToggleAnimation(bool withSettings) = 0;
    // The shown form's animation written to an AVI or GIF file.
    virtual void ExportAnimation() = 0;
    virtual bool AnimationRunning() const = 0;
    virtual void StepDisplacementRatio(int direction) = 0;
    virtual void InvertShape() = 0;
    virtual void ShowLegendSettings() = 0;
};

// The view's side: its interaction modes, display styles, camera, blinking,
// and the picture and texts it keeps. Modes are tv::ViewMode values and styles
// tv::DrawStyle values (view/ViewCommands.h).
class ViewPort {
public:
    virtual ~ViewPort() = default;

    // A model with at least one element is loaded.
    virtual bool ModelLoaded() const = 0;

    // --- interaction modes ----------------------------------------------------
    virtual int InteractionMode() const = 0;
    // The camera, information, distance and dimension modes.
    virtual void SetInteractionMode(int mode) = 0;
    // The element mode that shows the local axes of the clicked elements.
    virtual void EnterLocalAxisMode() = 0;
    virtual bool LocalAxisMode() const = 0;
    virtual void RemoveLocalAxes() = 0;
    // Text placement; `ctrl`: Ctrl was held (no caption dialog opens).
    virtual void EnterTextMode(bool ctrl) = 0;
    virtual void EnterSelectMode() = 0;
    // On: the symbol scale mode; off: back to rotating.
    virtual void SetSymbolScaleMode(bool on) = 0;

    // --- display ----------------------------------------------------------------
    virtual int DrawStyle() const = 0;
    virtual void SetDrawStyle(int style) = 0;
    virtual bool FlatShading() const = 0;
    virtual void SetFlatShading(bool flat) = 0;
    // The pipe ends are closed.
    virtual bool Caps() const = 0;
    virtual void SetCaps(bool caps) = 0;
    virtual bool LabelsShown() const = 0;
    virtual void ShowLabels(bool shown) = 0;
    virtual bool PointsShown() const = 0;
    virtual void ShowPoints(bool shown) = 0;

    // --- dimensions -------------------------------------------------------------
    virtual bool HasDimensions() const = 0;
    virtual bool DimensionsShown() const = 0;
    virtual void ToggleDimensionsShown() = 0;
    // Asks, and deletes them all on Yes.
    virtual void DeleteAllDimensions() = 0;

    // --- blinking ---------------------------------------------------------------
    virtual bool HasValves() const = 0;
    virtual bool HasFaultySupports() const = 0;
    // A HELB case is chosen: the support blink command blinks its marks instead.
    virtual bool HelbCaseChosen() const = 0;
    virtual bool ValvesBlinking() const = 0;
    // The faulty supports or the HELB marks blink.
    virtual bool SupportsBlinking() const = 0;
    virtual void ToggleValveBlink() = 0;
    virtual void ToggleSupportBlink() = 0;

    // --- camera -----------------------------------------------------------------
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    virtual void ShowWholeModel() = 0;
    // The centre of rotation from the nodes in the middle of the window.
    virtual void AutomaticCentre() = 0;
    // The dialog that chooses the centre of rotation.
    virtual void UserCentre() = 0;
    // Camera angles in degrees.
    virtual void SetFixedView(int phi, int theta) = 0;
    virtual void ResetView() = 0;
    virtual bool Perspective() const = 0;
    virtual void TogglePerspective() = 0;

    // --- picture, nodes and texts -------------------------------------------------
    virtual void CopyToClipboard() = 0;
    virtual void FindNode() = 0;
    // The texts, dimensions and view of the file kept and brought back.
    virtual void SaveViewText() = 0;
    virtual void LoadViewText() = 0;
    // Asks the window for the results table.
    virtual void GoToTable() = 0;
};

// The main window's side: files, exports and printing, the results table,
// language, look and help.
class ShellPort {
public:
    virtual ~ShellPort() = default;

    virtual void OpenFile() = 0;
    virtual void Reload() = 0;
    virtual bool CanReload() const = 0;
    // The outputs of the view's picture and model.
    virtual void ExportDxf() = 0;
    virtual void ExportImage() = 0;
    virtual void Print() = 0;
    virtual void PrintPreview() = 0;
    virtual void PrintSetup() = 0;
    virtual void Exit() = 0;
    virtual void OpenResultsTable() = 0;
    virtual void CancelOperation() = 0;
    virtual void NextLoadCase() = 0;
    virtual void OpenSettings() = 0;
    // 1 English, 2 Russian.
    virtual void SetLanguage(int language) = 0;
    virtual void SetTheme(int themeId) = 0;
    virtual int Theme() const = 0;
    virtual void CustomizeToolbars() = 0;
    virtual void ToggleStatusBar() = 0;
    virtual bool StatusBarShown() const = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowAbout() = 0;
};

} // namespace tv
