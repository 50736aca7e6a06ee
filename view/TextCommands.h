#pragma once
// The text mode's command and its caption dialog: the text command shows the
// dialog (unless Ctrl is held) and makes the text tool the view's mode; the
// dialog's buttons apply the caption options, copy the picture, remove, save
// and restore the captions and close the mode. Owns the tool and the view's
// way to the document's captions for saving them; the dialog is a
// child of the view's window. Made a child of the view, it goes with it.

#include "view/CaptionDialog.h"
#include "render/scene/CaptionLayer.h"
#include "model/captions/SavedCaptions.h"
#include "view/TextTool.h"

#include <QObject>
#include <QPointer>

class Document;
class MainView;

namespace tv {

class TextCommands : public QObject {
    Q_OBJECT
public:
    TextCommands(Document& doc, MainView& view, QObject* parent = nullptr);

    TextTool& Tool() { return tool; }
    // Null until the first text command without Ctrl.
    CaptionDialog* Dialog() const { return dialog; }

    // The text command: the dialog unless Ctrl is held, then the tool.
    void OnTextModeChosen(bool ctrl);
    // An open caption dialog is made again, so that it shows the program's
    // language now; choices not yet applied in it are dropped.
    void ReopenDialog();
    // The dialog's buttons.
    void Apply();
    void Close();
    void RemoveAll();

signals:
    // "Apply" took a new annotation style (the settings keep it).
    void styleApplied(const tv::CaptionStyle& style);

private:
    void CreateDialog();
    void UpdateAvailability();

    Document& doc;
    MainView& view;
    TextTool tool;
    DocumentCaptions saved;
    QPointer<CaptionDialog> dialog;
};

}  // namespace tv
