// The main view's information commands outside the information modes:
// double-clicks, the find-node dialog with its flight to the node, removing the
// local axes, and the sphere on the marked node. The modes' clicks are InfoTool's.

#include "view/MainView.h"

#include "document/Document.h"
#include "view/dialogs/FindDialog.h"
#include "geometry/elements/Element.h"
#include "model/info/FindNode.h"
#include "model/info/InfoText.h"
#include "camera/FlyToNode.h"
#include "view/InfoTool.h"
#include "view/SymbolScaleTool.h"
#include "view/ViewTool.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

using namespace tv;

// PickObject picks by the current mode, so the mode is switched only for the pick and then
// restored. The user's active mode is left as it was.
int MainView::PickAs(int pickMode, int x, int y)
{
    const int saved = mode;
    mode = pickMode;
    const int index = PickObject(x, y);
    mode = saved;
    return index;
}

bool MainView::OnViewMouseMove(int, int x, int y)
{
    if (tool)
        tool->MouseMove(x, y, ButtonHeld());
    return true;
}

void MainView::OnViewDoubleClick(int x, int y)
{
    if (tool && tool->DoubleClick(x, y))
        return;
    // In text and dimension modes, a double-click the tool did not take does nothing.
    if (!ModelLoaded() || mode == ModeText || mode == ModeDimension)
        return;
    const int count = doc->Model().ElementCount();
    // Nodes are tried first. Element picking runs only when no valid node is hit, and both indices
    // are bounded by the element count.
    const int node = PickAs(ModeNodeInfo, x, y);
    if (node >= 0 && node < count) {
        // Ctrl asks for the node's information even where symbols stand.
        const bool ctrl = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
        // Without Ctrl, the symbol-scale tool gets the first chance to edit the symbols at the
        // node. Only when it declines is the node information opened.
        if (!ctrl && scaleTool->EditAtNode(node))
            return;
        infoTool->Open(InfoNode, node, -1);
        return;
    }
    const int element = PickAs(ModeElementInfo, x, y);
    // The second index is clamped to the last element. With 10 elements, element 5 gives 6, and
    // element 9 gives min(10, 9) = 9.
    if (element >= 0 && element < count)
        infoTool->Open(InfoElement, element, std::min(element + 1, count - 1));
}

void MainView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The event position is in logical pixels and is scaled to device pixels. With a ratio of 2,
    // (100.5, 40) becomes (201, 80), then truncates to ints.
    const QPointF p = event->position() * devicePixelRatioF();
    OnViewDoubleClick(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

void MainView::RemoveLocalAxes()
{
    if (!doc)
        return;
    Plant& model = doc->Model();
    // Each index has a fine and a coarse element. Both have their axes switched off, and missing
    // ones are skipped.
    for (int i = 0, n = model.ElementCount(); i < n; ++i)
        for (Element* e : {model.GetElement(i), model.GetCoarseElement(i)})
            if (e)
                e->axesShown = 0;
    update();
}

void MainView::FindNode()
{
    if (!ModelLoaded())
        return;
    // Every action works on a frozen view: release it, act, freeze it again.
    auto refreeze = [this] {
        Unfreeze();
        Freeze();
    };
    // Returns false when no node has the label. With fly set, the view is unfrozen for the flight
    // so each step's repaint is seen.
    auto mark = [this, refreeze](const QString& label, bool fly) {
        const int node = FindNodeByLabel(doc->Model(), label.toStdString());
        if (node < 0)
            return false;
        doc->SetMarkedNode(node);
        if (fly) {
            Unfreeze();
            FlyToNode(node);
            Freeze();
        } else {
            refreeze();
        }
        return true;
    };
    FindDialog::Actions actions;
    actions.find = [mark](const QString& label) { return mark(label, false); };
    actions.findAndZoom = [mark](const QString& label) { return mark(label, true); };
    actions.information = [this, refreeze](const QString& label) {
        const int node = FindNodeByLabel(doc->Model(), label.toStdString());
        if (node < 0)
            return false;
        infoTool->Open(InfoNode, node, -1);
        refreeze();
        return true;
    };
    actions.clearAll = [this, refreeze] {
        doc->ClearMarks();
        refreeze();
    };
    // The view is frozen while the dialog is open and released after it closes, whichever way it
    // closed.
    Freeze();
    FindDialog dialog(actions, doc->Language(), this);
    // The dialog's position is kept in the view, so the next opening reuses it.
    dialog.RememberPositionIn(&findDialogPosition);
    // When findRunner is set, it drives the dialog instead of exec().
    if (findRunner)
        findRunner(dialog);
    else
        dialog.exec();
    Unfreeze();
    setFocus();
}

double MainView::NodeElementSize(int node) const
{
    if (!doc)
        return 0.0;
    const Plant& model = doc->Model();
    const Element* e = model.GetElement(node);
    // If the node's element has no positive length (zero, negative or NaN), the previous element
    // is used instead, except at node 0.
    if (e && !(e->GetLength() > 0.0f) && node > 0)
        e = model.GetElement(node - 1);
    if (!e)
        return 0.0;
    const double size = std::max(e->GetLength(), e->GetSizeMeasure());
    // The larger of length and size measure is used; a non-finite result gives 0.
    return std::isfinite(size) ? size : 0.0;
}

void MainView::FlyToNode(int node)
{
    std::array<double, 3> p{};
    if (!doc || !layers || !layers->NodePoint(node, p))
        return;
    // A target exactly at the centre first gets an automatic centre. The offset is then measured
    // from the new centre, and if it is still about zero nothing moves.
    if (p == camera.centre)
        AutomaticCentre();
    const double dx = p[0] - camera.centre[0], dy = p[1] - camera.centre[1], dz = p[2] - camera.centre[2];
    const double m = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(m > 2.2e-16))
        return;
    // The centre moves by one n-th of the offset per step and reaches the node exactly at the end;
    // with dx = 10 and n = 5, each step adds 2. A scale step is skipped if it would make the scale
    // zero or negative.
    const int n = FlyStepCount(doc->Model().ElementCount(), !settings.offscreenDrawing);
    const double scaleStep =
        FlyScaleStep(camera.scale, camera.pixelsPerUnit, NodeElementSize(node), camera.width, camera.height, n);
    for (int k = 0; k < n; ++k) {
        if (camera.scale + scaleStep > 0.0)
            camera.scale += scaleStep;
        camera.centre[0] += dx / n;
        camera.centre[1] += dy / n;
        camera.centre[2] += dz / n;
        camera.panX = camera.panY = 0.0f;
        camera.UpdateExtents();
        // Each step is painted at once, so the flight shows as an animation rather than a single
        // jump.
        RepaintNow();
    }
    // Resets userCentreNode so that no node is recorded as the centre.
    userCentreNode = -1;
    emit cameraChanged();
}
