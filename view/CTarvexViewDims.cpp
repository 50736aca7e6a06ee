// The main view's dimensions: placing by two clicks on nodes, the highlight of
// the dimension under the cursor, dragging its leader, the parameter dialog on a
// double-click, deleting them all and hiding them.

#include "view/CTarvexView.h"

#include "document/CTarvexVDoc.h"
#include "view/dialogs/DimensionParamDlg.h"
#include "view/dialogs/DimsDlg.h"
#include "text/TextLanguage.h"
#include "model/dims/DimensionObject.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cmath>
#include <cstdlib>

using namespace tv;

// Without a document, the view keeps its own list, so dimension commands still work before a model
// is opened.
DimensionList& CTarvexView::Dimensions() { return doc ? doc->Dimensions() : ownDimensions; }

bool CTarvexView::HasDimensions() const
{
    return !(doc ? doc->Dimensions() : ownDimensions).Empty();
}

void CTarvexView::DeleteAllDimensions()
{
    // An empty list returns without asking any question.
    if (!HasDimensions())
        return;
    // Cancel is the default, so only an explicit Yes from questionRunner or the message box clears
    // the list. No and Cancel both keep it.
    int answer = QMessageBox::Cancel;
    if (questionRunner) {
        // When set, questionRunner replaces the message box and supplies the answer directly.
        answer = questionRunner();
    } else {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8(BiText{"Confirmation", "Подтверждение"}.get()),
                        QString::fromUtf8(BiText{"\tDelete dimensions?", "\tУдалить размеры?"}.get()),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        answer = box.exec();
    }
    if (answer != QMessageBox::Yes)
        return;
    Dimensions().Clear();
    // The hovered index would otherwise refer to a dimension that no longer exists.
    dimensionLayer.SetHovered(-1);
    update();
}

void CTarvexView::ToggleDimensionsShown()
{
    Display().dimensionsShown = !Display().dimensionsShown;
    update();
}

void CTarvexView::OnDimensionHover(int x, int y)
{
    if (!ModelLoaded())
        return;
    bool dimensionHit = false;
    // PickObject gives one index, and the flag says whether it names a dimension or a model
    // object.
    const int index = PickObject(x, y, &dimensionHit);
    const int hoveredDimension = dimensionHit ? index : -1;
    // Only a non-dimension index below the element count counts as a hovered node; a miss of -1
    // also yields -1.
    const int node = !dimensionHit && index < doc->Model().ElementCount() ? index : -1;
    // Repaints only when the hovered dimension or node actually changed, so plain mouse motion
    // over the same object costs no redraw.
    if (hoveredDimension != dimensionLayer.Hovered() || node != hoveredObject) {
        dimensionLayer.SetHovered(hoveredDimension);
        hoveredObject = node;
        update();
    }
}

void CTarvexView::OnDimensionDrag(int y)
{
    if (dragDimension < 0)
        return;
    const DimensionList::Ptr d = Dimensions().Find(dragDimension);
    // Moves of 9 pixels or less from the last applied position are ignored.
    if (!d || std::abs(y - dragStartY) <= 9)
        return;
    // The offsets hold the leader without the mirror's turn.
    const float current = d->mirror ? -d->LeaderLength() : d->LeaderLength();
    d->SetLeader(DraggedLeader(dragStartY, y, camera.pixelsPerUnit, camera.scale, current));
    // The start point moves with each applied step, so the next step is measured from here rather
    // than from the press.
    dragStartY = y;
    // Marks the gesture as a drag so the following release is not taken as a click.
    dragMoved = true;
    update();
}

void CTarvexView::OnDimensionClick(int x, int y)
{
    // Read before the reset below, so a release that ends a drag does not also place a node.
    const bool dragged = dragMoved;
    dragDimension = -1;
    dragMoved = false;
    if (dragged || !ModelLoaded())
        return;
    bool dimensionHit = false;
    const int index = PickObject(x, y, &dimensionHit);
    // Clicks on a dimension, on nothing, or past the element count leave the pending first node as
    // it was.
    if (dimensionHit || index < 0 || index >= doc->Model().ElementCount())
        return;
    if (dimensionFirst < 0) {
        dimensionFirst = index;
        pickedObject = index;
    } else if (index == dimensionFirst) {
        // The same node again forgets it.
        dimensionFirst = pickedObject = -1;
    } else {
        const int first = dimensionFirst;
        // Cleared before placing, so a cancelled dialog also leaves no pending node. For example,
        // clicking node 5 and then node 9 calls PlaceDimension(5, 9) with the pick already reset.
        dimensionFirst = pickedObject = -1;
        PlaceDimension(first, index);
    }
    update();
}

void CTarvexView::PlaceDimension(int firstNode, int secondNode)
{
    DimensionObject first, second;
    // Both nodes must resolve to dimension objects, otherwise nothing opens.
    if (!doc || !DimensionObjectAt(doc->Model(), firstNode, first) ||
        !DimensionObjectAt(doc->Model(), secondNode, second))
        return;
    // The view is frozen for the dialog's lifetime and unfrozen before the result is examined.
    Freeze();
    DimsDlg dialog(first, second, this);
    // dimsRunner, when set, stands in for the modal exec and returns its result.
    const int result = dimsRunner ? dimsRunner(dialog) : dialog.exec();
    Unfreeze();
    setFocus();
    if (result != QDialog::Accepted)
        return;
    Dimension d = MakeDimension(first, second, dialog.Request());
    // New dimensions take the layer's current colour and font size, not values from the dialog.
    d.colour = dimensionLayer.Colour();
    d.fontSize = dimensionLayer.FontSize();
    Dimensions().Add(std::move(d));
    update();
}

bool CTarvexView::OnDimensionDoubleClick()
{
    const int id = dimensionLayer.Hovered();
    // Returns false, leaving the double-click to other handling, when nothing is hovered or Ctrl
    // is held.
    if (id < 0 || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
        return false;
    const DimensionList::Ptr d = Dimensions().Find(id);
    if (!d)
        return false;
    Freeze();
    DimensionParamDlg dialog(*d, this);
    const int result = paramRunner ? paramRunner(dialog) : dialog.exec();
    Unfreeze();
    setFocus();
    // Accept applies the edits and the Deleted result removes the dimension. Any other result
    // leaves it unchanged, but still counts as handled.
    if (result == QDialog::Accepted) {
        dialog.Apply(*d);
    } else if (result == DimensionParamDlg::Deleted) {
        Dimensions().Remove(id);
        dimensionLayer.SetHovered(-1);
    }
    update();
    return true;
}
