/*
 * Wires the caption dialog to the view's caption tool and to the document. The constructor hands
 * the view the saved caption list and listens for text mode being chosen. The dialog is created
 * only on the first plain (non-Ctrl) choice, so every handler checks that it exists. Apply copies
 * the dialog's style, frame and options into the captions layer and the document, and Close
 * returns the view to rotate mode.
 */
#include "view/TextCommands.h"

#include "document/Document.h"
#include "view/MainView.h"
#include "view/CaptionDialog.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QGuiApplication>

namespace tv {

TextCommands::TextCommands(Document& d, MainView& v, QObject* parent)
    : QObject(parent), doc(d), view(v), tool(v, v.CaptionsLayer()), saved(d.Captions(), d.Model())
{
    view.SetCaptionList(&saved);
    connect(&view, &MainView::textModeChosen, this, &TextCommands::OnTextModeChosen);
    // Loading a model refreshes which element types the open dialog offers.
    connect(&doc, &Document::modelLoaded, this, [this] {
        if (dialog)
            UpdateAvailability();
    });
    // When the tool finishes a region copy, the dialog's select-and-copy toggle is turned off.
    tool.SetRegionCopyDone([this] {
        if (dialog)
            dialog->SetSelectAndCopy(false);
    });
}

void TextCommands::CreateDialog()
{
    dialog = new CaptionDialog(view.window());
    dialog->SetStyle(view.CaptionsLayer().Style(), doc.CaptionFrame());
    UpdateAvailability();
    connect(dialog.data(), &CaptionDialog::applyClicked, this, &TextCommands::Apply);
    connect(dialog.data(), &CaptionDialog::closeClicked, this, &TextCommands::Close);
    connect(dialog.data(), &CaptionDialog::removeAllClicked, this, &TextCommands::RemoveAll);
    connect(dialog.data(), &CaptionDialog::copyClicked, this, [this] { view.CopyToClipboard(); });
    connect(dialog.data(), &CaptionDialog::saveClicked, this, [this] { view.SaveViewText(); });
    connect(dialog.data(), &CaptionDialog::restoreClicked, this, [this] { view.LoadViewText(); });
    connect(dialog.data(), &CaptionDialog::selectAndCopyToggled, this, [this](bool on) { tool.SetRegionCopy(on); });
}

void TextCommands::UpdateAvailability()
{
    const Plant& model = doc.Model();
    // One flag per element type code 0 to 8; codes outside that range are ignored.
    bool has[9] = {};
    for (int i = 0; i < model.ElementCount(); ++i) {
        const int type = model.GetElement(i)->Type();
        if (type >= 0 && type < 9)
            has[type] = true;
    }
    dialog->SetAvailable(doc.ViewComponents().PresentBits(), has[kValve], has[kExpansionJoint], has[kFlexible]);
}

void TextCommands::ReopenDialog()
{
    if (!dialog)
        return;
    const bool shown = dialog->isVisible();
    const QPoint place = dialog->pos();
    // The dialog is destroyed even when hidden, but rebuilt only if it was visible, at its old
    // position.
    delete dialog.data();
    if (!shown)
        return;
    CreateDialog();
    dialog->move(place);
    dialog->show();
}

void TextCommands::OnTextModeChosen(bool ctrl)
{
    // Ctrl selects the tool without showing the dialog.
    if (!ctrl) {
        if (!dialog)
            CreateDialog();
        dialog->show();
        dialog->raise();
    }
    view.SetTool(&tool);
}

void TextCommands::Apply()
{
    // Nothing is applied without a dialog or without elements.
    if (!dialog || doc.Model().ElementCount() <= 0)
        return;
    const CaptionStyle style = dialog->Style();
    view.CaptionsLayer().SetStyle(style);
    emit styleApplied(style);
    doc.SetCaptionFrame(dialog->Framed());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const FrameProjection& projection = view.CaptionsLayer().LastProjection();
    CaptionContext context;
    context.projection = &projection;
    context.clientHeight = projection.ViewportHeight();
    context.language = doc.Language();
    context.showInternalNodes = view.Settings().showInternalNodes;
    // Captions are placed only when the layer's last projection is valid; style and frame are
    // applied either way.
    if (projection.Valid())
        ApplyCaptionOptions(doc.Model(), doc.Captions(), dialog->Options(), context);
    QGuiApplication::restoreOverrideCursor();
    view.setFocus();
    view.update();
}

void TextCommands::Close()
{
    // Closing leaves text mode for rotate mode before hiding the dialog.
    view.SetInteractionMode(ModeRotate);
    view.setFocus();
    view.update();
    if (dialog)
        dialog->hide();
}

void TextCommands::RemoveAll()
{
    // Removal goes through the tool; the view then takes the focus back from the dialog.
    tool.RemoveAll();
    view.setFocus();
}

}  // namespace tv
