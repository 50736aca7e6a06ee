// The main view's dimension commands: deleting them all and hiding them. The
// dimension mode itself is DimensionTool's.

#include "view/MainView.h"

#include "document/Document.h"
#include "text/TextLanguage.h"

#include <QMessageBox>

using namespace tv;

// Returns the attached document's list, or the view's own list when no document is attached, so
// the commands below work either way.
DimensionList& MainView::Dimensions() { return doc ? doc->Dimensions() : ownDimensions; }

bool MainView::HasDimensions() const
{
    // Picks the list the same way as Dimensions(), which cannot be called here because it is not
    // const.
    return !(doc ? doc->Dimensions() : ownDimensions).Empty();
}

void MainView::DeleteAllDimensions()
{
    if (!HasDimensions())
        return;
    // Starting at Cancel means only an explicit Yes clears the list; No, Cancel and closing the
    // box all keep it.
    int answer = QMessageBox::Cancel;
    // When questionRunner is set, its answer is used and no box is shown.
    if (questionRunner) {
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
    // The hovered index is reset because it may point at a dimension that was just removed.
    dimensionLayer.SetHovered(-1);
    update();
}

void MainView::ToggleDimensionsShown()
{
    Display().dimensionsShown = !Display().dimensionsShown;
    update();
}
