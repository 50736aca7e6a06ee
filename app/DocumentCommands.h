#pragma once
// The document side of the main window's commands: what the command families
// may do to the document, its displays and its dialogs.

#include "commands/CommandPorts.h"

class Document;
struct DialogMemory;
class MainView;
class ResultCommands;
class QWidget;

namespace tv {
class ModelScene;
class ShowHideCommands;
}

class DocumentCommands : public tv::DocumentPort {
public:
    // The stresses dialog keeps its place and last choice in `memory`, the
    // symbols dialog its place; `memory` must outlive the commands.
    DocumentCommands(Document& doc, MainView& view, tv::ModelScene& scene, ResultCommands& results,
                     tv::ShowHideCommands& showHide, QWidget* dialogParent, DialogMemory& memory);

    const Plant& Model() const override;
    const tv::DisplayState& Display() const override;
    const ComponentSwitches& Components() const override;

    void ToggleSymbols(std::uint16_t bit) override;
    void ShowSymbolsDialog() override;
    void ShowHideDialog() override;
    void SelectionDialog() override;
    void ToggleIntersectionPoints() override;
    void ScaleDiameters(bool up) override;

    void ShowDisplacements(bool accelerations) override;
    void ShowStresses() override;
    void ShowEigenForms() override;
    void ShowTimeHistory() override;
    void ToggleAnimation(bool withSettings) override;
    void ExportAnimation() override;
    bool AnimationRunning() const override;
    void StepDisplacementRatio(int direction) override;
    void InvertShape() override;
    void ShowLegendSettings() override;

private:
    Document& doc;
    MainView& view;
    tv::ModelScene& scene;
    ResultCommands& results;
    tv::ShowHideCommands& showHide;
    QWidget* dialogParent;
    DialogMemory& memory;
};
