#pragma once
// What the command families may ask of the document and of the main window:
// two narrow interfaces, so that a command reaches neither the whole frame nor
// the whole document.

#include <cstdint>

class CModel;
class CViewComponentsManager;

namespace tv {

struct DisplayState;

// The document's side: the model, its display choices and the dialogs and
// displays that change them.
class DocumentPort {
public:
    virtual ~DocumentPort() = default;

    virtual const CModel& Model() const = 0;
    virtual const DisplayState& Display() const = 0;
    virtual const CViewComponentsManager& Components() const = 0;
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

// The main window's side: files, the results table, language, look and help.
class ShellPort {
public:
    virtual ~ShellPort() = default;

    virtual void OpenFile() = 0;
    virtual void Reload() = 0;
    virtual bool CanReload() const = 0;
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
