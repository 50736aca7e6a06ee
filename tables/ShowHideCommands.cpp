/*
 * Keeps the show/hide and selection (paint) dialogs in QPointers, which read null once a dialog is
 * deleted, and never opens one while the other is open. Each dialog's applied signal is passed on
 * as modelChanged. Shift switches the model directly, through the stress hooks when they report
 * on, otherwise through toggleShowHide. Reopen deletes the open dialog and builds it again.
 */
#include "tables/ShowHideCommands.h"

#include "document/Document.h"
#include "tables/PaintModelDialog.h"
#include "tables/ShowHideDialog.h"

#include <QWidget>

namespace tv {

ShowHideCommands::ShowHideCommands(Document* d, QWidget* parent)
    : QObject(d), doc(d), dialogParent(parent)
{
}

ShowHideCommands::~ShowHideCommands()
{
    // The dialogs are parented to dialogParent, not to this object, so they are deleted here. A
    // cleared QPointer gives null, and deleting null does nothing.
    delete showHide.data();
    delete paint.data();
}

bool ShowHideCommands::Enabled() const { return doc->Model().ElementCount() > 0; }

namespace {

void raise(QWidget* w)
{
    // Clears only the minimized bit, so a maximized window stays maximized.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

ShowHideDialog* ShowHideCommands::CreateShowHide()
{
    showHide = new ShowHideDialog(doc->Model(), toggles, store, doc->FilePath().toStdString(), dialogParent);
    connect(showHide, &CategoryItemsDialog::applied, this, &ShowHideCommands::modelChanged);
    return showHide;
}

void ShowHideCommands::OnShowHide(Qt::KeyboardModifiers modifiers)
{
    if (!Enabled())
        return;
    if (modifiers & Qt::ControlModifier) {
        if (!showHide)
            OnSelection();
        return;
    }
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    // Both hooks must be set. This check comes before the paint and showHide checks, so it runs
    // while either dialog is open.
    if (shift && stressOn && stressToggle && stressOn()) {
        stressToggle();
        emit modelChanged();
        return;
    }
    if (paint)
        return;
    if (showHide) {
        if (shift) {
            toggleShowHide(doc->Model(), toggles);
            emit modelChanged();
        } else {
            raise(showHide);
        }
        return;
    }
    ShowHideDialog* dlg = CreateShowHide();
    if (shift) {
        toggleShowHide(doc->Model(), toggles);
        emit modelChanged();
        // Gone at once without being shown (and without an apply of its own).
        delete dlg;
        return;
    }
    dlg->show();
}

void ShowHideCommands::OnSelection()
{
    if (!Enabled() || showHide)
        return;
    if (paint) {
        raise(paint);
        return;
    }
    paint = new PaintModelDialog(doc->Model(), dialogParent);
    connect(paint, &CategoryItemsDialog::applied, this, &ShowHideCommands::modelChanged);
    paint->show();
}

void ShowHideCommands::Reopen()
{
    if (showHide) {
        delete showHide.data();
        OnShowHide(Qt::NoModifier);
    } else if (paint) {
        delete paint.data();
        OnSelection();
    }
}

} // namespace tv
