#pragma once
// The symbol scale mode: a rubber band over supports opens the scale dialog
// for all of them; and, in every mode, a double-click on a node edits the scale
// of what stands there (a HELB break mark, local axes or supports).

#include "view/ViewTool.h"

#include <functional>

class MainView;
class SetScaleDialog;

namespace tv {

class SymbolScaleTool : public ViewTool {
public:
    explicit SymbolScaleTool(MainView& view);

    // The band's end: its supports get the scale and shift entered.
    bool MouseRelease(int x, int y) override;

    // A double-click on a node: opens one dialog per object there; false when
    // nothing there takes a scale (the view then shows the node's information).
    bool EditAtNode(int node);

    // How the dialog runs: exec() unless a test puts its own runner in.
    void SetDialogRunner(std::function<int(SetScaleDialog&)> runner) { dialogRunner = std::move(runner); }

private:
    int Run(SetScaleDialog& dialog);
    void EditBand();

    MainView& view;
    std::function<int(SetScaleDialog&)> dialogRunner;
};

}  // namespace tv
