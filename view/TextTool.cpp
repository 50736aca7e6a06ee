/*
 * Implements the text mode's tool and the borderless popup that edits one caption in place. The
 * tool keeps no captions of its own: it reaches the layer's list on each call and holds only the
 * indices `dragged` and `moved` into it, which Activate, Deactivate and RemoveAll reset to -1.
 * While region copy is on, a press sets the first corner, a held move sets the second and repaints
 * the dimmed overlay, and the release copies that rectangle. Otherwise a held move drags the
 * caption hit at the start of the drag, and the release attaches it to a node. A double-click
 * edits the caption under the cursor or creates one and edits it.
 */
#include "view/TextTool.h"

#include "document/Document.h"
#include "view/MainView.h"
#include "render/scene/CaptionLayer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <GL/gl.h>

namespace tv {

CaptionEditor::CaptionEditor(QWidget* parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    auto* layout = new QVBoxLayout(this);
    // No margins, so the text edit fills exactly the geometry EditCaption gives the popup from the
    // caption's box.
    layout->setContentsMargins(0, 0, 0, 0);
    edit = new QPlainTextEdit(this);
    // Without wrapping, each line shown is a line break the user typed.
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(edit);
}

void CaptionEditor::SetText(const QString& text)
{
    edit->setPlainText(text);
    // The cursor starts at the end, so typing continues the existing text.
    edit->moveCursor(QTextCursor::End);
}

QString CaptionEditor::Text() const { return edit->toPlainText(); }

void CaptionEditor::keyPressEvent(QKeyEvent* event)
{
    // `cancelled` is set before rejecting, so the reject() override lets this rejection through
    // instead of turning it into an accept.
    if (event->key() == Qt::Key_Escape) {
        cancelled = true;
        QDialog::reject();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ControlModifier)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CaptionEditor::reject()
{
    // A popup closes when the user clicks elsewhere: that keeps the text.
    if (cancelled)
        QDialog::reject();
    else
        accept();
}

TextTool::TextTool(MainView& v, CaptionLayer& l) : view(v), layer(l) {}

// The list is fetched from the layer on every call, which is why stored indices are range-checked
// before use.
CaptionList& TextTool::Captions() const { return *layer.List(); }

void TextTool::Activate()
{
    dragged = moved = -1;
    view.setCursor(Qt::IBeamCursor);
}

void TextTool::Deactivate()
{
    dragged = moved = -1;
    SetRegionCopy(false);
    view.unsetCursor();
}

void TextTool::SetRegionCopy(bool on)
{
    regionCopy = on;
    // (-1, -1) means "no corner"; the other methods test the coordinates against 0 to tell whether
    // a corner was set.
    firstCorner = secondCorner = QPoint(-1, -1);
    view.update();
}

int TextTool::HitCaption(int x, int y, int& hit) const
{
    const CaptionList& list = Captions();
    // The first caption in list order wins, so where boxes overlap, the earlier caption is the one
    // dragged.
    for (std::size_t k = 0; k < list.size(); ++k) {
        hit = HitTestCaption(list[k], x, y, layer.Framed(), layer.OwnerActive(list[k]));
        if (hit != CaptionHitNone)
            return static_cast<int>(k);
    }
    hit = CaptionHitNone;
    return -1;
}

// Always claims the press, so the view does not start turning or panning while in text mode.
bool TextTool::MousePress(int x, int y)
{
    if (regionCopy) {
        firstCorner = QPoint(x, y);
        secondCorner = QPoint(-1, -1);
    }
    return true;
}

bool TextTool::MouseMove(int x, int y, bool buttonHeld)
{
    if (regionCopy) {
        // The second corner follows the cursor only after a press has set the first. repaint()
        // draws the overlay at once during the drag.
        if (buttonHeld && firstCorner.x() > 0 && firstCorner.y() > 0) {
            secondCorner = QPoint(x, y);
            view.setCursor(Qt::CrossCursor);
            view.repaint();
        }
        return true;
    }
    if (!buttonHeld) {
        int hit = 0;
        view.setCursor(HitCaption(x, y, hit) >= 0 ? Qt::SizeAllCursor : Qt::IBeamCursor);
        // Clearing `dragged` makes the next held move hit-test afresh.
        dragged = -1;
        return true;
    }
    // The caption and the part hit (`dragHit`) are chosen once, at the start of a drag. Later
    // moves keep dragging it even after the cursor leaves its box.
    if (dragged < 0 || dragged >= static_cast<int>(Captions().size())) {
        dragged = HitCaption(x, y, dragHit);
        if (dragged < 0)
            return true;
    }
    DragCaption(Captions()[static_cast<std::size_t>(dragged)], x, y, dragHit);
    // `moved` records that a drag really happened, so a release attaches only a caption that
    // moved, not one that was merely clicked.
    moved = dragged;
    view.repaint();
    return true;
}

bool TextTool::MouseRelease(int x, int y)
{
    if (regionCopy) {
        // A release without a first corner leaves copy mode on and does nothing.
        if (firstCorner.x() <= 0 || firstCorner.y() <= 0)
            return true;
        // Normalizing makes the direction of the drag irrelevant: a press at (300, 200) and a
        // release at (100, 50) give the rectangle from (100, 50) to (300, 200).
        const QRect region = QRect(firstCorner, QPoint(x, y)).normalized();
        firstCorner = secondCorner = QPoint(-1, -1);
        // The copy takes the view's region; a region set for clips comes back afterwards.
        const QRect previous = view.ExportRegionRect();
        view.SetExportRegion(region);
        view.CopyToClipboard();
        view.SetExportRegion(previous);
        // Copy mode ends after a single copy, and the callback, if one is set, is told.
        regionCopy = false;
        if (regionCopyDone)
            regionCopyDone();
        view.setFocus();
        view.setCursor(Qt::IBeamCursor);
        view.update();
        return true;
    }
    if (moved >= 0 && moved < static_cast<int>(Captions().size()))
        Attach(Captions()[static_cast<std::size_t>(moved)]);
    moved = dragged = -1;
    view.update();
    return true;
}

void TextTool::Attach(Caption& c)
{
    const Document* doc = view.ShownDocument();
    const FrameProjection& projection = layer.LastProjection();
    // Attach does nothing without a shown document or a valid projection from the layer's last
    // frame. The Shift state is passed on, and AttachToNearestNode decides its effect.
    if (!doc || !projection.Valid())
        return;
    const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    AttachToNearestNode(c, doc->Model(), projection, projection.ViewportHeight(), shift);
}

bool TextTool::DoubleClick(int x, int y)
{
    CaptionList& list = Captions();
    for (std::size_t k = 0; k < list.size(); ++k) {
        // Points on the border don't count. Only the first caption containing the point is edited,
        // and it is erased only when EditCaption reports that nothing is left to keep.
        if (!list[k].rect.StrictlyContains(x, y))
            continue;
        if (!EditCaption(static_cast<int>(k)))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
        view.update();
        return true;
    }
    const Camera& camera = view.Camera();
    // A new caption is appended, so its index is size - 1. It is erased again only when
    // EditCaption returns false.
    list.push_back(NewUserCaption(x, y, camera.width, camera.height));
    const int index = static_cast<int>(list.size()) - 1;
    if (EditCaption(index)) {
        Attach(list[static_cast<std::size_t>(index)]);
        view.update();
    } else {
        list.erase(list.begin() + index);
    }
    return true;
}

bool TextTool::EditCaption(int index)
{
    // The index is not checked, so callers must pass one inside the list.
    Caption& c = Captions()[static_cast<std::size_t>(index)];
    CaptionEditor editor(&view);
    editor.SetText(QString::fromStdString(CaptionEditText(c)));
    // The caption's box is in device pixels and widget positions are in logical pixels. For
    // example, with ratio 2 and a box at left 200, top 100, the popup sits at local (102, 52).
    // Adding 1 to the size keeps the truncated division from cropping the box.
    const qreal ratio = view.devicePixelRatioF();
    const QPoint topLeft = view.mapToGlobal(QPoint(2, 2) + QPoint(static_cast<int>(c.rect.left / ratio),
                                                                  static_cast<int>(c.rect.top / ratio)));
    editor.setGeometry(QRect(topLeft, QSize(static_cast<int>(c.rect.Width() / ratio) + 1,
                                            static_cast<int>(c.rect.Height() / ratio) + 1)));
    // A test's runner replaces the modal exec() when one is set.
    const int result = editRunner ? editRunner(editor) : editor.exec();
    // A rejected edit clears the caption's image and still returns true, so the caller keeps the
    // caption.
    if (result != QDialog::Accepted) {
        c.image = CaptionImage();
        return true;
    }
    const CaptionEditResult edited = ApplyCaptionEdit(c, editor.Text().toStdString());
    // Truncation only warns; the part of the text that was kept is still applied.
    if (edited.truncated) {
        const QString text = QString::fromStdString(CaptionTooManyLinesMessage());
        if (messageRunner)
            messageRunner(text);
        else
            QMessageBox::warning(&view, QStringLiteral("TarvexV"), text);
    }
    if (!edited.keep)
        return false;
    // The caption's text is rendered again only after an edit that keeps it.
    layer.RenderText(c);
    return true;
}

void TextTool::RemoveAll()
{
    Captions().clear();
    // The indices are reset because they would point past the now empty list.
    dragged = moved = -1;
    view.update();
}

void TextTool::DrawOverlay()
{
    // Nothing is drawn until a copy drag has both corners.
    if (!regionCopy || firstCorner.x() <= 0 || firstCorner.y() <= 0 || secondCorner.x() < 0)
        return;
    const Camera& camera = view.Camera();
    const QRect r = QRect(firstCorner, secondCorner).normalized();
    // All attributes and both matrices are pushed, so the model's projection and GL state are
    // restored unchanged after the overlay.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Top at 0 and bottom at the height gives y downwards, the same window pixels the corners were
    // taken in.
    glOrtho(0.0, camera.width, camera.height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Everything outside the rectangle is dimmed.
    glColor4f(0.0f, 0.0f, 0.0f, 0.35f);
    // The four strips lie above, below, left and right of the rectangle. The +1 is needed because
    // QRect's bottom and right are inclusive. For a rectangle from (100, 50) to (300, 200), the
    // strips start at y 0 and y 201, and at x 0 and x 301.
    glRecti(0, 0, camera.width, r.top());
    glRecti(0, r.bottom() + 1, camera.width, camera.height);
    glRecti(0, r.top(), r.left(), r.bottom() + 1);
    glRecti(r.right() + 1, r.top(), camera.width, r.bottom() + 1);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

}  // namespace tv
