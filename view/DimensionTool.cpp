/*
 * Handles the dimension mode of the main view: each public mouse handler does nothing unless the
 * view is in ModeDimension. Moving without a button highlights the dimension or node under the
 * cursor. A press on a highlighted dimension followed by a vertical drag of more than 9 pixels
 * moves its leader. A release that did not drag counts as a click: two clicks on different nodes
 * open DimsDialog and place a dimension between them. A double-click on a highlighted dimension
 * opens its parameter dialog for editing or deleting it. firstNode, dragged and dragMoved carry
 * this state between events, and Reset clears them.
 */
#include "view/DimensionTool.h"

#include "document/Document.h"
#include "model/dims/DimensionObject.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"
#include "view/dialogs/DimensionParamDialog.h"
#include "view/dialogs/DimsDialog.h"

#include <QGuiApplication>

#include <cstdlib>

namespace tv {

DimensionTool::DimensionTool(MainView& v) : view(v) {}

bool DimensionTool::Active() const { return view.Mode() == ModeDimension; }

void DimensionTool::Reset()
{
    // Clears the remembered first node, any drag and the highlight, so switching the mode in or
    // out never leaves a half-made dimension.
    firstNode = dragged = -1;
    dragMoved = false;
    view.DimensionsLayer().SetHovered(-1);
}

void DimensionTool::Activate() { Reset(); }

void DimensionTool::Deactivate() { Reset(); }

bool DimensionTool::MousePress(int, int y)
{
    if (!Active())
        return false;
    // A press on the highlighted dimension starts dragging its leader.
    dragged = view.DimensionsLayer().Hovered();
    dragStartY = y;
    dragMoved = false;
    return true;
}

bool DimensionTool::MouseMove(int x, int y, bool buttonHeld)
{
    if (!Active())
        return false;
    // A held button means a leader drag; otherwise the highlight follows the cursor.
    if (buttonHeld)
        Drag(y);
    else
        Hover(x, y);
    return true;
}

bool DimensionTool::MouseRelease(int x, int y)
{
    if (!Active())
        return false;
    Click(x, y);
    return true;
}

void DimensionTool::Hover(int x, int y)
{
    if (!view.ModelLoaded())
        return;
    bool dimensionHit = false;
    // The index is a dimension identifier when dimensionHit is set, otherwise an object index;
    // only indices below the model's element count become the hovered node, and -1 passes through
    // as none.
    const int index = view.PickObject(x, y, &dimensionHit);
    const int hoveredDimension = dimensionHit ? index : -1;
    const int node = !dimensionHit && index < view.ShownDocument()->Model().ElementCount() ? index : -1;
    DimensionLayer& layer = view.DimensionsLayer();
    // Repaints only when the highlight really changes, so moving over the same object costs no
    // frame.
    if (hoveredDimension != layer.Hovered() || node != view.HoveredObject()) {
        layer.SetHovered(hoveredDimension);
        view.SetHoveredObject(node);
        view.update();
    }
}

void DimensionTool::Drag(int y)
{
    if (dragged < 0)
        return;
    const DimensionList::Ptr d = view.Dimensions().Find(dragged);
    // dragStartY only moves after a step of more than 9 pixels, so small steps add up: from 100,
    // moving to 105 does nothing, and moving on to 111 applies the whole 11-pixel step and makes
    // 111 the new start.
    if (!d || std::abs(y - dragStartY) <= 9)
        return;
    // The offsets hold the leader without the mirror's turn.
    const float current = d->mirror ? -d->LeaderLength() : d->LeaderLength();
    const Camera& camera = view.Camera();
    // The new leader comes from the pixel step, the camera's pixels per unit and scale, and the
    // current signed leader.
    d->SetLeader(DraggedLeader(dragStartY, y, camera.pixelsPerUnit, camera.scale, current));
    dragStartY = y;
    dragMoved = true;
    view.update();
}

void DimensionTool::Click(int x, int y)
{
    // Every release ends the drag; a release that moved a leader is not also taken as a click.
    const bool wasDragged = dragMoved;
    dragged = -1;
    dragMoved = false;
    if (wasDragged || !view.ModelLoaded())
        return;
    bool dimensionHit = false;
    const int index = view.PickObject(x, y, &dimensionHit);
    // Clicks on dimensions, on empty space or on indices beyond the model's elements leave the
    // node choice unchanged.
    if (dimensionHit || index < 0 || index >= view.ShownDocument()->Model().ElementCount())
        return;
    // The first click remembers and marks the node; a click on another node places the dimension,
    // with the mark cleared before the dialog opens.
    if (firstNode < 0) {
        firstNode = index;
        view.SetPickedObject(index);
    } else if (index == firstNode) {
        // The same node again forgets it.
        firstNode = -1;
        view.SetPickedObject(-1);
    } else {
        // firstNode is copied and cleared before Place, so a cancelled dialog also starts a new
        // pair.
        const int first = firstNode;
        firstNode = -1;
        view.SetPickedObject(-1);
        Place(first, index);
    }
    view.update();
}

void DimensionTool::Place(int firstIndex, int secondIndex)
{
    Document* doc = view.ShownDocument();
    DimensionObject first, second;
    // If either index has no dimension object, nothing is placed.
    if (!doc || !DimensionObjectAt(doc->Model(), firstIndex, first) ||
        !DimensionObjectAt(doc->Model(), secondIndex, second))
        return;
    // The view is frozen while the modal dialog runs and gets the focus back afterwards; a runner
    // set through SetDimsRunner replaces exec().
    view.Freeze();
    DimsDialog dialog(first, second, &view);
    const int result = dimsRunner ? dimsRunner(dialog) : dialog.exec();
    view.Unfreeze();
    view.setFocus();
    if (result != QDialog::Accepted)
        return;
    Dimension d = MakeDimension(first, second, dialog.Request());
    // The new dimension takes the layer's current colour and font size before the list receives
    // it.
    d.colour = view.DimensionsLayer().Colour();
    d.fontSize = view.DimensionsLayer().FontSize();
    view.Dimensions().Add(std::move(d));
    view.update();
}

bool DimensionTool::DoubleClick(int, int)
{
    DimensionLayer& layer = view.DimensionsLayer();
    const int id = layer.Hovered();
    // With the mode inactive, no highlight or Ctrl held, the double-click is reported as not
    // handled.
    if (!Active() || id < 0 || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
        return false;
    const DimensionList::Ptr d = view.Dimensions().Find(id);
    if (!d)
        return false;
    view.Freeze();
    DimensionParamDialog dialog(*d, &view);
    const int result = paramRunner ? paramRunner(dialog) : dialog.exec();
    view.Unfreeze();
    view.setFocus();
    if (result == QDialog::Accepted) {
        dialog.Apply(*d);
    } else if (result == DimensionParamDialog::Deleted) {
        view.Dimensions().Remove(id);
        layer.SetHovered(-1);
    }
    view.update();
    return true;
}

}  // namespace tv
