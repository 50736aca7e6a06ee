/*
 * Turns a mouse release in Select mode into a change of the document's element selection. A band
 * wider and taller than 25 pixels collects the element names the view picks inside it; anything
 * smaller is a click resolved by PickObject at the cursor. Ctrl keeps the existing selection, and
 * Shift widens each element to its branch when BranchRange finds one. Both paths then emit the
 * selection description and repaint.
 */
#include "view/SelectTool.h"

#include "document/Document.h"
#include "model/PickedElements.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace tv {

SelectTool::SelectTool(MainView& v) : view(v) {}

bool SelectTool::MouseRelease(int x, int y)
{
    Document* doc = view.ShownDocument();
    if (view.Mode() != ModeSelect || !view.ModelLoaded() || !doc)
        return false;
    auto& selection = doc->ElementSelection();
    // With no model behind the selection the release is still consumed, but nothing changes and no
    // signal is sent.
    if (!selection.Model())
        return true;
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int count = doc->Model().ElementCount();
    const QPoint start = view.BandStart(), end = view.BandEnd();
    const int w = std::abs(end.x() - start.x());
    const int h = std::abs(end.y() - start.y());
    // BranchRange fills these with the branch's bounds on both paths.
    int a = 0, b = 0;
    try {
        if (w > 25 && h > 25) {
            std::vector<int> picked;
            for (unsigned name : view.SelectNames((start.x() + end.x()) / 2, (start.y() + end.y()) / 2, w, h,
                                                  MainView::PickTarget::Elements))
                if (name < static_cast<unsigned>(count))
                    picked.push_back(static_cast<int>(name));
            std::sort(picked.begin(), picked.end());
            picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
            // A band that picked nothing clears the selection even with Ctrl held.
            if (!ctrl || picked.empty())
                selection.Clear();
            for (const int i : picked) {
                // Band hits are added rather than toggled, unlike a click.
                if (shift && selection.BranchRange(i, a, b))
                    selection.AddBranch(a, b);
                else
                    selection.AddElement(i);
            }
        } else {
            const int i = view.PickObject(x, y);
            // A miss, or a name outside the element range, clears the selection whatever the
            // modifiers.
            if (i < 0 || i >= count) {
                selection.Clear();
            } else {
                if (!ctrl)
                    selection.Clear();
                // A click toggles, so Ctrl-clicking a selected element removes just that element.
                if (shift && selection.BranchRange(i, a, b))
                    selection.ToggleBranch(a, b);
                else
                    selection.ToggleElement(i);
            }
        }
    } catch (const std::exception&) {
        // An item the container cannot build leaves the selection as it was.
    }
    // Also reached after a caught exception, so listeners see the selection as it then stands.
    emit view.selectionChanged(QString::fromStdString(selection.DescribeSelection()));
    view.update();
    return true;
}

}  // namespace tv
