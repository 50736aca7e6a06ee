#include "view/InfoTool.h"

#include "document/Document.h"
#include "geometry/elements/Element.h"
#include "model/info/InfoText.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"
#include "view/dialogs/InformationDialog.h"

#include <algorithm>

namespace tv {

InfoTool::InfoTool(MainView& v) : view(v) {}

bool InfoTool::InfoMode() const
{
    const int mode = view.Mode();
    return mode == ModeNodeInfo || mode == ModeElementInfo || mode == ModeDistance;
}

void InfoTool::Open(int kind, int first, int second)
{
    Document* doc = view.ShownDocument();
    if (!doc)
        return;
    // The find dialog has frozen the view already; it releases it itself.
    const bool freezeHere = !view.Frozen();
    if (freezeHere)
        view.Freeze();
    InformationDialog window(kind, doc->Model(), first, second, doc->Language(), &view, &doc->Settings(),
                          doc->Display().result.selectedBreak);
    window.RememberPlacesIn(&places);
    if (runner)
        runner(window);
    else
        window.exec();
    if (freezeHere)
        view.Unfreeze();
    view.setFocus();
    if (window.GoToTable())
        emit view.resultsTableRequested();
}

bool InfoTool::MouseMove(int x, int y, bool)
{
    if (!view.ModelLoaded() || !InfoMode())
        return true;
    const int index = view.PickObject(x, y);
    const int hovered = index >= 0 && index < view.ShownDocument()->Model().ElementCount() ? index : -1;
    // In the element mode the element's end node is marked with its start; in
    // the distance mode the first click's node stays marked.
    const int second = view.Mode() == ModeElementInfo ? (hovered >= 0 ? hovered + 1 : -1) : view.PickedObject();
    if (hovered != view.HoveredObject() || second != view.PickedObject()) {
        view.SetHoveredObject(hovered);
        view.SetPickedObject(second);
        view.update();
    }
    return true;
}

bool InfoTool::MouseRelease(int x, int y)
{
    if (!view.ModelLoaded() || !InfoMode())
        return true;
    const int count = view.ShownDocument()->Model().ElementCount();
    const int index = view.PickObject(x, y);
    if (index < 0 || index >= count)
        return true;
    switch (view.Mode()) {
    case ModeNodeInfo: Open(InfoNode, index, -1); break;
    case ModeElementInfo:
        if (localAxes)
            ToggleLocalAxes(index);
        else
            Open(InfoElement, index, std::min(index + 1, count - 1));
        break;
    case ModeDistance: {
        // The first node is the view's picked mark until the second click, so a
        // load that clears the marks also forgets it.
        const int firstClick = view.PickedObject();
        if (firstClick < 0 || firstClick >= count) {
            view.SetPickedObject(index);
            view.update();
        } else {
            view.SetPickedObject(-1);
            Open(InfoDistance, index, firstClick);
        }
        break;
    }
    default: break;
    }
    return true;
}

void InfoTool::ToggleLocalAxes(int element)
{
    Plant& model = view.ShownDocument()->Model();
    for (Element* e : {model.GetElement(element), model.GetCoarseElement(element)})
        if (e)
            e->axesShown = e->axesShown ? 0 : 1;
    view.update();
}

}  // namespace tv
