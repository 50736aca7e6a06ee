#pragma once
// The information modes: a click on a node opens its information window, on an
// element the element's (or, in "Show local axis", toggles its local axes), and
// in the distance mode two clicks open the distance between the nodes. The node
// or element under the cursor is marked while it moves.

#include "view/dialogs/InformationDialog.h"
#include "view/ViewTool.h"

#include <functional>

class MainView;

namespace tv {

class InfoTool : public ViewTool {
public:
    explicit InfoTool(MainView& view);

    // "Show local axis": a click in the element mode toggles the element's axes
    // instead of opening its information.
    void SetLocalAxes(bool on) { localAxes = on; }
    bool LocalAxes() const { return localAxes; }

    // The information window of a kind over the frozen view; "Go in table >>"
    // asks the view for the results table.
    void Open(int kind, int first, int second);
    // How the window runs: exec() unless a test puts its own runner in.
    void SetRunner(std::function<int(InformationDialog&)> r) { runner = std::move(r); }

    bool MouseMove(int x, int y, bool buttonHeld) override;
    bool MouseRelease(int x, int y) override;

private:
    bool InfoMode() const;
    void ToggleLocalAxes(int element);

    MainView& view;
    bool localAxes = false;
    std::function<int(InformationDialog&)> runner;
    InformationDialog::Places places;   // where each kind of window was last closed
};

}  // namespace tv
