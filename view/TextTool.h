#pragma once
// The text mode: a double-click places a user caption and opens its in-place
// editor (or edits the caption under the cursor), a drag moves a caption's box
// or its anchor, and, while "Select and Copy" is on, a drag marks the rectangle
// of the picture that goes to the clipboard.

#include "model/captions/Caption.h"
#include "view/ViewTool.h"

#include <QDialog>
#include <QPoint>
#include <QRect>

#include <functional>

class MainView;
class QPlainTextEdit;

namespace tv {

class CaptionLayer;

// The borderless editor laid over a caption: Enter starts a new line,
// Ctrl+Enter or a click elsewhere keeps the text, Escape cancels.
class CaptionEditor : public QDialog {
    Q_OBJECT
public:
    explicit CaptionEditor(QWidget* parent);
    void SetText(const QString& text);
    QString Text() const;
    QPlainTextEdit* Edit() const { return edit; }
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* edit;
    bool cancelled = false;
};

class TextTool : public ViewTool {
public:
    TextTool(MainView& view, CaptionLayer& layer);

    // How the editor and the message run: exec() and a message box unless a
    // test puts its own in.
    void SetEditRunner(std::function<int(CaptionEditor&)> r) { editRunner = std::move(r); }
    void SetMessageRunner(std::function<void(const QString&)> r) { messageRunner = std::move(r); }

    // "Select and Copy": the next drag copies a rectangle of the picture.
    void SetRegionCopy(bool on);
    bool RegionCopy() const { return regionCopy; }
    // Called when a region copy has ended (the dialog unchecks its button).
    void SetRegionCopyDone(std::function<void()> done) { regionCopyDone = std::move(done); }

    // Edits caption `index` in place; false when it became empty (the caller removes it).
    bool EditCaption(int index);
    // "Remove all text".
    void RemoveAll();
    int Dragged() const { return dragged; }

    void Activate() override;
    void Deactivate() override;
    bool MousePress(int x, int y) override;
    bool MouseMove(int x, int y, bool buttonHeld) override;
    bool MouseRelease(int x, int y) override;
    bool DoubleClick(int x, int y) override;
    void DrawOverlay() override;

private:
    CaptionList& Captions() const;
    // The first caption hit at (x, y) in list order and the hit, or -1.
    int HitCaption(int x, int y, int& hit) const;
    void Attach(Caption& c);

    MainView& view;
    CaptionLayer& layer;
    int dragged = -1;
    int dragHit = 0;
    int moved = -1;
    bool regionCopy = false;
    QPoint firstCorner{-1, -1};
    QPoint secondCorner{-1, -1};
    std::function<int(CaptionEditor&)> editRunner;
    std::function<void(const QString&)> messageRunner;
    std::function<void()> regionCopyDone;
};

}  // namespace tv
