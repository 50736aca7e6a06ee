// Keyboard and mouse input of the view: camera steps, the continuous rotation of
// a held arrow key, drags, the rubber band and the wheel.

#include "view/GLViewWidget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

namespace {

// A held arrow key rotates at most one step per this many milliseconds.
constexpr int ContinuousStepMs = 13;

// True only for the four arrow keys, which keyPressEvent turns into rotation, panning or moves of
// the axes tripod.
bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

QPoint DevicePoint(const QPointF& p, qreal ratio)
{
    // Logical event positions become truncated device pixels, the units of the camera's width and
    // height: (10.6, 20.2) at ratio 2 gives (21, 40).
    return QPoint(static_cast<int>(p.x() * ratio), static_cast<int>(p.y() * ratio));
}

}  // namespace

// --- keyboard -----------------------------------------------------------------

void GLViewWidget::ArrowStep(int key, int step)
{
    // Keys other than arrows do nothing, and the caller does the repaint.
    switch (key) {
    case Qt::Key_Left: RotateLeft(step); break;
    case Qt::Key_Right: RotateRight(step); break;
    case Qt::Key_Up: RotateUp(step); break;
    case Qt::Key_Down: RotateDown(step); break;
    default: break;
    }
}

void GLViewWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & Qt::AltModifier;
    // A running timer means a continuous rotation is under way.
    const bool running = rotationTimer.isActive();
    if (running) {
        // The held key drives the rotation; its repeats add nothing.
        if (event->isAutoRepeat())
            return;
    } else {
        // The hook only sees presses made outside a continuous rotation, and its return value is
        // not used.
        OnViewKeyDown(key, ctrl, shift, alt);
    }

    if (IsArrow(key)) {
        // Plain arrows rotate, Ctrl pans 20 pixels, Shift moves the axes tripod 10 pixels, and
        // Ctrl+Shift only repaints.
        if (!shift && !ctrl) {
            // A view that cannot rotate returns here without a repaint.
            if (!CanRotate())
                return;
            // With continuousRotation set, the key starts a timed rotation instead of a single
            // step of settings.rotationStep.
            if (continuousRotation) {
                StartContinuousRotation(key);
            } else {
                ArrowStep(key, settings.rotationStep);
                RepaintNow();
            }
        } else if (ctrl && !shift) {
            switch (key) {
            case Qt::Key_Left: MoveLeft(20, true); break;
            case Qt::Key_Right: MoveRight(20, true); break;
            case Qt::Key_Up: MoveUp(20, true); break;
            default: MoveDown(20, true); break;
            }
            RepaintNow();
        } else if (shift && !ctrl) {
            switch (key) {
            case Qt::Key_Left: axesX -= 10; break;
            case Qt::Key_Right: axesX += 10; break;
            // axesY is measured from the bottom of the window, so Up raises it.
            case Qt::Key_Up: axesY += 10; break;
            default: axesY -= 10; break;
            }
            RepaintNow();
        } else {
            RepaintNow();
        }
        return;
    }
    // Only the keypad's plus and minus keys zoom, and only without Ctrl or Alt.
    if ((mods & Qt::KeypadModifier) && !ctrl && !alt) {
        if (key == Qt::Key_Plus) {
            ZoomIn();
            return;
        }
        if (key == Qt::Key_Minus) {
            ZoomOut();
            return;
        }
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        OnDigitKey(key);
        return;
    }
    // Keys not handled above go on to the base class.
    QOpenGLWidget::keyPressEvent(event);
}

void GLViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases are skipped, so only the real release stops the rotation.
    if (event->isAutoRepeat())
        return;
    // The release of any key ends a continuous rotation, not only the release of the rotating key.
    StopContinuousRotation();
    const Qt::KeyboardModifiers mods = event->modifiers();
    OnViewKeyUp(event->key(), mods & Qt::ControlModifier, mods & Qt::ShiftModifier, mods & Qt::AltModifier);
    RepaintNow();
}

void GLViewWidget::StartContinuousRotation(int key)
{
    // A second start while a rotation is running is ignored.
    if (rotationTimer.isActive())
        return;
    rotationKey = key;
    repeated = std::make_unique<tv::RepeatedRotation>(settings.rotationStep);
    // The first step is taken at once, before the timer runs; Advance then moves the
    // RepeatedRotation on for the next step.
    ArrowStep(key, repeated->Step());
    RepaintNow();
    repeated->Advance();
    sinceStep.start();
    rotationTimer.start();
}

void GLViewWidget::ContinuousTick()
{
    // Clearing continuousRotation while the timer runs stops the rotation on the next tick.
    if (!repeated || !continuousRotation) {
        StopContinuousRotation();
        return;
    }
    // The timer fires every 3 ms, but a step is taken only once 13 ms have passed since the last
    // one.
    if (sinceStep.elapsed() < ContinuousStepMs)
        return;
    sinceStep.restart();
    ArrowStep(rotationKey, repeated->Step());
    RepaintNow();
    repeated->Advance();
}

void GLViewWidget::StopContinuousRotation()
{
    rotationTimer.stop();
    repeated.reset();
    rotationKey = 0;
}

void GLViewWidget::focusOutEvent(QFocusEvent* event)
{
    // A key released while another window has the focus never reaches the view.
    if (rotationTimer.isActive()) {
        StopContinuousRotation();
        // Key 0 tells the hook that key handling ended without a real release.
        OnViewKeyUp(0, false, false, false);
        update();
    }
    QOpenGLWidget::focusOutEvent(event);
}

// --- mouse --------------------------------------------------------------------

QRect GLViewWidget::BandRect() const { return QRect(bandStart, bandEnd).normalized(); }

void GLViewWidget::ShowBand()
{
    bandVisible = true;
    const qreal ratio = devicePixelRatioF();
    const QRect r = BandRect();
    // The band rectangle is kept in device pixels but widget geometry is logical, so the corners
    // are divided by the ratio.
    band->setGeometry(QRect(QPoint(static_cast<int>(r.left() / ratio), static_cast<int>(r.top() / ratio)),
                            QPoint(static_cast<int>(r.right() / ratio), static_cast<int>(r.bottom() / ratio))));
    band->show();
}

void GLViewWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = DevicePoint(event->position(), devicePixelRatioF());
    if (event->button() == Qt::LeftButton) {
        lastPos = p;
        // Band start and end both sit at the press point until a drag moves bandEnd.
        bandStart = bandEnd = p;
        buttonHeld = true;
        OnViewLButtonDown(p.x(), p.y());
        if (mode == tv::ModeRotate)
            SetDragCursor(true);
        else if (mode == tv::ModeMove)
            SetDragCursor(false);
        else if (mode == tv::ModeZoom)
            setCursor(Qt::CrossCursor);
    } else if (event->button() == Qt::RightButton) {
        lastPos = p;
        OnViewRButtonDown(p.x(), p.y());
    } else if (event->button() == Qt::MiddleButton && !buttonHeld && CanMove()) {
        lastPos = p;
        middlePan = true;
        SetDragCursor(false);
    }
}

void GLViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = DevicePoint(event->position(), devicePixelRatioF());
    if (middlePan) {
        // Every pixel counts: the picture stays under the pointer.
        MoveLeft(lastPos.x() - p.x(), false);
        MoveUp(lastPos.y() - p.y(), false);
        lastPos = p;
        RepaintNow();
        return;
    }
    if (!buttonHeld) {
        // Without a button held, only modes whose value is above ModeZoom get the hover hook.
        if (mode > tv::ModeZoom)
            OnViewMouseMove(mode, p.x(), p.y());
        return;
    }
    // A non-empty capture region makes the drag do nothing here.
    if (!GetCaptureRegion().isEmpty())
        return;
    // Positions left of or above the window (the mouse is captured) are ignored.
    if (p.x() < 0 || p.y() < 0)
        return;
    const int dx = lastPos.x() - p.x();
    const int dy = lastPos.y() - p.y();
    // Outside ModeSelect, a movement too small to count leaves lastPos unchanged, so small steps
    // add up until they count.
    if (mode != tv::ModeSelect && !tv::DragMovementCounts(dx, dy, settings.rotationStep))
        return;
    lastPos = p;

    int effective = mode;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Ctrl swaps rotating and moving for this step, and the cursor follows the swap.
    if (mode == tv::ModeRotate || mode == tv::ModeMove) {
        if (ctrl)
            effective = mode == tv::ModeRotate ? tv::ModeMove : tv::ModeRotate;
        SetDragCursor(effective == tv::ModeRotate);
    }
    switch (effective) {
    case tv::ModeRotate: {
        const tv::DragRotation r = tv::RotationForDrag(dx, dy, settings.rotationStep);
        switch (r.kind) {
        case tv::DragRotation::Left: RotateLeft(r.step); break;
        case tv::DragRotation::Right: RotateRight(r.step); break;
        case tv::DragRotation::Up: RotateUp(r.step); break;
        case tv::DragRotation::Down: RotateDown(r.step); break;
        default: break;
        }
        RepaintNow();
        break;
    }
    case tv::ModeMove:
        MoveLeft(dx, false);
        MoveUp(dy, true);
        RepaintNow();
        break;
    case tv::ModeZoom:
        bandEnd = p;
        ShowBand();
        break;
    case tv::ModeSymbolScale:
    case tv::ModeSelect:
        bandEnd = p;
        ShowBand();
        OnViewMouseMove(mode, p.x(), p.y());
        break;
    case tv::ModeText:
    case tv::ModeDimension:
        OnViewMouseMove(mode, p.x(), p.y());
        break;
    default:
        break;
    }
    if (mode != tv::ModeZoom && mode != tv::ModeText && mode != tv::ModeSymbolScale && mode != tv::ModeSelect)
        update();
}

void GLViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = DevicePoint(event->position(), devicePixelRatioF());
    if (event->button() == Qt::RightButton) {
        OnViewRButtonUp(p.x(), p.y());
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        if (middlePan) {
            middlePan = false;
            UpdateModeCursor();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    UpdateModeCursor();
    lastPos = p;
    buttonHeld = false;
    // A band zoom is tried only when the drag showed a band, and the signal is sent only when the
    // camera accepted it.
    if (mode == tv::ModeZoom && bandVisible) {
        if (camera.BandZoom(bandStart.x(), bandStart.y(), bandEnd.x(), bandEnd.y()))
            emit cameraChanged();
    }
    // The band is hidden before the hook runs, but BandStart and BandEnd keep its corners.
    bandVisible = false;
    band->hide();
    OnViewLButtonUp(p.x(), p.y());
    update();
}

// The default hooks only keep buttonHeld in step; the event handlers also set it around the calls.
void GLViewWidget::OnViewLButtonDown(int, int) { buttonHeld = true; }
void GLViewWidget::OnViewRButtonDown(int, int) { buttonHeld = false; }
void GLViewWidget::OnViewLButtonUp(int, int) { buttonHeld = false; }
void GLViewWidget::OnViewRButtonUp(int, int) { buttonHeld = false; }

void GLViewWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0 || !CanZoom())
        return;
    const QPoint p = DevicePoint(event->position(), devicePixelRatioF());
    // a and b are the pointer's offset from the window centre in device pixels: a pointer at (100,
    // 50) in an 800 x 600 view gives a = 300 and b = 250.
    const int a = camera.width / 2 - p.x();
    const int b = camera.height / 2 - p.y();
    // Each wheel event makes two sub-steps, each drawn; a negative delta is passed as the
    // sub-step's flag.
    for (int k = 0; k < 2; ++k) {
        camera.WheelSubStep(a, b, delta < 0);
        RepaintNow();
    }
    event->accept();
}

void GLViewWidget::contextMenuEvent(QContextMenuEvent* event) { emit contextMenuRequested(event->globalPos()); }

