/*
 * Runs the main 3D view on top of GLViewWidget. It answers the document's load messages by fitting
 * the camera and resetting the marks and blinking, and it switches interaction modes by passing
 * input to one ViewTool at a time. Display choices go into the document's DisplayState, or the
 * view's own without a document. Two timers flip the blink phases of the scene layers. Off-screen
 * pictures all go through DrawSizedFrame, with the camera saved and restored around it; the frozen
 * picture, the clipboard copy and the capture use it.
 */
#include "view/MainView.h"

#include "display/ResultModes.h"

#include "document/Document.h"
#include "view/ChangeCenterDialog.h"
#include "render/frame/GLStateMemory.h"
#include "view/GLDrawScope.h"
#include "view/DimensionTool.h"
#include "view/InfoTool.h"
#include "view/SelectTool.h"
#include "view/SymbolScaleTool.h"
#include "view/ViewTool.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <GL/gl.h>

#include <algorithm>
#include <string>

using namespace tv;

// The tools are made first, because each one holds a reference to the view. The layers and the
// frame get the document's lists and model, or null without a document.
MainView::MainView(Document* d, QWidget* parent) : GLViewWidget(parent), doc(d)
{
    scaleTool = std::make_unique<tv::SymbolScaleTool>(*this);
    infoTool = std::make_unique<tv::InfoTool>(*this);
    dimensionTool = std::make_unique<tv::DimensionTool>(*this);
    selectTool = std::make_unique<tv::SelectTool>(*this);
    dimensionLayer.SetList(&Dimensions());
    captionLayer.SetList(&Captions());
    captionLayer.SetModel(doc ? &doc->Model() : nullptr);
    frame.SetModel(doc ? &doc->Model() : nullptr);
    frame.SetCaptionLayer(&captionLayer);
    blinkTimer.setInterval(BlinkTimerPeriodMs);
    helbTimer.setInterval(BlinkTimerPeriodMs);
    // Each tick flips the layers' phase and repaints; with no layers set, a tick only repaints.
    connect(&blinkTimer, &QTimer::timeout, this, [this] {
        if (layers)
            layers->ToggleBlinkPhase();
        update();
    });
    connect(&helbTimer, &QTimer::timeout, this, [this] {
        if (layers)
            layers->ToggleHelbPhase();
        update();
    });
    // The current settings are applied again, so the frame and the clear colour start from them.
    SetSettings(settings);
}

MainView::~MainView() = default;

void MainView::SetLayers(SceneLayers* l)
{
    layers = l;
    frame.SetLayers(l);
    update();
}

// Without a document, the view's own DisplayState is used, so the display commands still work.
DisplayState& MainView::Display() { return doc ? doc->Display() : ownDisplay; }
const DisplayState& MainView::Display() const { return doc ? doc->Display() : ownDisplay; }

// An empty model counts as not loaded, so the tools ignore the mouse and StatusScale gives 1.0.
bool MainView::ModelLoaded() const { return doc && doc->Model().ElementCount() > 0; }

double MainView::StatusScale() const { return ModelLoaded() ? camera.PixelScale() : 1.0; }

void MainView::SetSettings(const ViewSettings& s)
{
    GLViewWidget::SetSettings(s);
    frame.SetSettings(s);
    std::copy(frame.ClearColour().begin(), frame.ClearColour().end(), clearColour);
    update();
}

void MainView::InitGL()
{
    // The frame renderer sets the context up and replays the recorded polygon state.
    GLViewWidget::InitGL();
    // The camera starts unzoomed and unpanned whenever a context is set up, including the caller's
    // context in InitCurrentContext.
    camera.scale = 1.0;
    camera.panX = camera.panY = 0.0f;
    camera.UpdateExtents();
}

// --- messages of the document -------------------------------------------------

void MainView::OnModelLoaded()
{
    double size = 0.0;
    std::array<double, 3> centre{0.0, 0.0, 0.0};
    // When the layers report no bounds, the camera keeps its place.
    if (layers && layers->Bounds(size, centre))
        camera.FitToModel(size, centre);
    // Without a window size the fit cannot scale to it: repeat it once the size is known.
    fitPending = camera.width <= 0 || camera.height <= 0;
    // A large model drawn in a style above StyleLine shows its line model first. For example,
    // 50,000 elements in a solid style set this flag, while 30,000 elements do not.
    lineModelFirst = drawStyle > StyleLine && doc && doc->Model().ElementCount() >= kLineModelFirstElements;
    // This sets the auto ratios with the fitted camera's scale and restarts support blinking if it
    // was on.
    OnResultsLoaded();
}

void MainView::OnViewResized(int width, int height)
{
    // Only the first resize with a real size after a deferred fit acts; later resizes keep the
    // user's camera.
    if (!fitPending || width <= 0 || height <= 0)
        return;
    fitPending = false;
    double size = 0.0;
    std::array<double, 3> centre{0.0, 0.0, 0.0};
    if (layers && layers->Bounds(size, centre))
        camera.FitToModel(size, centre);
    // The ratios of the load were chosen without the window's zoom.
    if (doc)
        tv::SetAutoRatios(doc->Model(), doc->Display().result, camera.PixelScale());
}

void MainView::OnResultsLoaded()
{
    // A new set of results ends any animation. The blink timer restarts only when the bit of value
    // 2 in blinkState is set, the same bit that PauseSupportBlink tests.
    animationRunning = false;
    if (doc)
        tv::SetAutoRatios(doc->Model(), doc->Display().result, camera.PixelScale());
    if (Display().blinkState & 2)
        blinkTimer.start();
    emit cameraChanged();
    update();
}

void MainView::OnModelEmptied()
{
    // Everything tied to the old model's indices is forgotten: the marks, the user centre, both
    // blink flags and timers, and the blink phase.
    lineModelFirst = false;
    animationRunning = false;
    hoveredObject = -1;
    pickedObject = -1;
    userCentreNode = -1;
    Display().blinkState = 0;
    Display().helbBlink = false;
    blinkTimer.stop();
    helbTimer.stop();
    if (layers)
        layers->ResetBlinkPhase();
    emit cameraChanged();
    update();
}

void MainView::CancelOperation()
{
    animationRunning = false;
    update();
}

void MainView::SetTool(tv::ViewTool* next)
{
    // Passing the tool that is already active does nothing, so that tool is not deactivated and
    // then activated again.
    if (next == tool)
        return;
    if (tool)
        tool->Deactivate();
    tool = next;
    if (tool)
        tool->Activate();
    update();
}

// --- interaction modes ----------------------------------------------------------

void MainView::SetInteractionMode(int next) { EnterMode(next, false); }

void MainView::EnterLocalAxisMode() { EnterMode(ModeElementInfo, true); }

void MainView::EnterMode(int next, bool localAxes)
{
    // A mode ends text placement and lets the previous mode's tool go; the
    // info tool learns whether it shows local axes before it is active again.
    SetTool(nullptr);
    infoTool->SetLocalAxes(localAxes);
    // The marks are cleared before the new mode, so the distance mode starts without a first node.
    hoveredObject = pickedObject = -1;
    SetMode(next);
    switch (next) {
    case ModeNodeInfo:
    case ModeElementInfo:
    case ModeDistance: SetTool(infoTool.get()); break;
    case ModeDimension:
        SetTool(dimensionTool.get());
        // The dimension mode turns the dimensions on, so new ones can be seen as they are placed.
        Display().dimensionsShown = true;
        break;
    // Other modes, such as ModeText, leave the view with no tool.
    default: break;
    }
    update();
}

// The local axis mode is the element mode with the info tool's local-axes flag on.
bool MainView::LocalAxisMode() const { return mode == ModeElementInfo && infoTool->LocalAxes(); }

void MainView::EnterTextMode(bool ctrl)
{
    // This clears the tool and the marks first, then tells the listeners whether Ctrl was held.
    SetInteractionMode(ModeText);
    emit textModeChosen(ctrl);
}

void MainView::EnterSelectMode()
{
    // Unlike EnterMode, this keeps the hovered and picked marks and the local-axes flag as they
    // are.
    SetMode(ModeSelect);
    SetTool(selectTool.get());
    update();
}

void MainView::SetSymbolScaleMode(bool on)
{
    if (on) {
        SetMode(ModeSymbolScale);
        SetTool(scaleTool.get());
    } else {
        // Turning the mode off always returns to rotating, whatever mode was active before the
        // scale mode.
        SetTool(nullptr);
        SetMode(ModeRotate);
    }
    update();
}

// --- display styles -------------------------------------------------------------

void MainView::ApplyPolygonStyle(int style)
{
    drawStyle = style;
    {
        GLDrawScope dc(this);
        // The style goes to GL now when a context can be made current. Otherwise it is only
        // recorded, and InitGL replays it.
        if (dc.Valid())
            GLState().ApplyStyle(style);
        else
            GLState().RecordStyle(style);
    }
    update();
}

void MainView::SetDrawStyle(int style)
{
    // The line style needs no polygon state, so only drawStyle changes.
    if (style == StyleLine) {
        drawStyle = StyleLine;
        update();
        return;
    }
    ApplyPolygonStyle(style);
}

void MainView::SetFlatShading(bool flat)
{
    GLDrawScope dc(this);
    // The shade model is stored even without a context, and it is replayed at once when a context
    // is current.
    GLState().shadeModel = flat ? GL_FLAT : GL_SMOOTH;
    if (dc.Valid())
        GLState().Replay();
    update();
}

void MainView::SetCaps(bool caps)
{
    // Only the setting changes here; capsChanged lets the owner store it.
    settings.caps = caps;
    emit capsChanged(caps);
    update();
}

void MainView::ShowLabels(bool shown)
{
    // A hidden value stays hidden through rotation, because ShowLabelsAfterRotating restores only
    // the while-rotating value.
    Display().labelsValue = shown ? kDisplayShown : kDisplayHidden;
    update();
}

void MainView::ShowPoints(bool shown)
{
    Display().pointsValue = shown ? kDisplayShown : kDisplayHidden;
    update();
}

// --- blinking -----------------------------------------------------------------

void MainView::UpdateBlinkTimer()
{
    DisplayState& d = Display();
    // Any nonzero blinkState keeps the timer running, and a timer that is already active is not
    // restarted.
    if (d.blinkState != 0) {
        if (!blinkTimer.isActive())
            blinkTimer.start();
    } else {
        // At zero, the phase is reset before the timer stops.
        if (layers)
            layers->ResetBlinkPhase();
        blinkTimer.stop();
    }
    update();
}

void MainView::ToggleValveBlink()
{
    DisplayState& d = Display();
    // tv::ToggleValveBlink computes the new blinkState bits from the old ones.
    d.blinkState = tv::ToggleValveBlink(d.blinkState);
    UpdateBlinkTimer();
}

void MainView::ToggleSupportBlink()
{
    DisplayState& d = Display();
    // While a HELB case is chosen, the command toggles only the HELB blink on its own timer and
    // leaves blinkState unchanged.
    if (layers && layers->HelbCaseChosen()) {
        d.helbBlink = !d.helbBlink;
        if (d.helbBlink)
            helbTimer.start();
        else
            helbTimer.stop();
        update();
        return;
    }
    // Without faulty supports there is nothing to blink, so the toggle is ignored.
    if (!layers || !layers->HasFaultySupports())
        return;
    d.blinkState = tv::ToggleSupportBlink(d.blinkState);
    UpdateBlinkTimer();
}

bool MainView::PauseSupportBlink()
{
    // Only the bit of value 2 counts here. When that bit is clear, the answer is false and nothing
    // stops.
    if ((Display().blinkState & 2) == 0)
        return false;
    if (layers)
        layers->ResetBlinkPhase();
    blinkTimer.stop();
    update();
    return true;
}

void MainView::ResumeSupportBlink()
{
    // Resume sets the bit again and restarts the timer with a full period.
    Display().blinkState |= 2;
    blinkTimer.start(BlinkTimerPeriodMs);
    update();
}

// --- camera commands of the main view -----------------------------------------

void MainView::ShowWholeModel()
{
    if (!CanZoom())
        return;
    double size = 0.0;
    std::array<double, 3> centre = camera.centre;
    // Without bounds, a size of 0 and the current centre go to the camera.
    if (!(layers && layers->Bounds(size, centre)))
        size = 0.0;
    camera.ShowWholeModel(size, centre);
    // The centre has changed, so the node the user chose as centre is forgotten.
    userCentreNode = -1;
    RepaintNow();
}

void MainView::AutomaticCentre()
{
    if (!CanZoom())
        return;
    const int w = camera.width;
    const int h = camera.height;
    // `a` is a sixth of the smaller side. For example, a 1200×600 view gives a = 100, so
    // SelectNames gets (600, 300) and 1100 by 500.
    const int a = std::min(w / 6, h / 6);
    std::vector<std::array<double, 3>> points;
    if (layers) {
        for (unsigned name : SelectNames(w / 2, h / 2, w - a, h - a, PickTarget::Nodes)) {
            std::array<double, 3> p{};
            // Names at or above 0x7FFFFFFF are not treated as node indexes.
            if (name < 0x7FFFFFFFu && layers->NodePoint(static_cast<int>(name), p))
                points.push_back(p);
        }
    }
    std::array<double, 3> centre{};
    // When no centre is found, the centre stays where it is, but the pan is still reset.
    if (tv::AutomaticCentre(points, centre)) {
        userCentreNode = -1;
        camera.centre = centre;
    }
    camera.panX = camera.panY = 0.0f;
    camera.UpdateExtents();
    RepaintNow();
}

void MainView::UserCentre()
{
    if (!CanZoom())
        return;
    std::vector<ChangeCenterDialog::Node> nodes;
    if (layers) {
        for (int k = 0; k < layers->NodeCount(); ++k) {
            ChangeCenterDialog::Node node;
            node.label = QString::fromStdString(layers->NodeLabel(k));
            layers->NodePoint(k, node.point);
            nodes.push_back(node);
        }
    }
    // The frozen picture stands behind the modal dialog while it runs.
    Freeze();
    ChangeCenterDialog dialog(camera.centre, nodes, userCentreNode, this);
    const bool applied = dialog.exec() == QDialog::Accepted;
    Unfreeze();
    if (applied) {
        camera.centre = dialog.Centre();
        // userCentreNode is ChosenIndex() minus one, so a chosen index of 0 gives -1, the value
        // this view uses for no node.
        userCentreNode = dialog.ChosenIndex() - 1;
        camera.panX = camera.panY = 0.0f;
        camera.UpdateExtents();
        RepaintNow();
    }
}

// --- keyboard and mouse hooks ----------------------------------------------------

void MainView::HideLabelsWhileRotating()
{
    DisplayState& d = Display();
    // Only shown (non-negative) values change, so labels and points the user hid stay hidden after
    // rotation.
    if (d.labelsValue >= 0)
        d.labelsValue = kDisplayHiddenWhileRotating;
    if (d.pointsValue >= 0)
        d.pointsValue = kDisplayHiddenWhileRotating;
}

void MainView::ShowLabelsAfterRotating()
{
    DisplayState& d = Display();
    if (d.labelsValue == kDisplayHiddenWhileRotating)
        d.labelsValue = kDisplayShown;
    if (d.pointsValue == kDisplayHiddenWhileRotating)
        d.pointsValue = kDisplayShown;
}

void MainView::EnterFastDrawing()
{
    // The flag is set even without a context, because DrawImage and the key-up handler read it.
    fastDrawing = true;
    GLDrawScope dc(this);
    if (!dc.Valid())
        return;
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_COLOR_MATERIAL);
}

void MainView::LeaveFastDrawing()
{
    fastDrawing = false;
    GLDrawScope dc(this);
    if (!dc.Valid())
        return;
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    // Face culling is switched off when fast drawing ends, whether or not it was on before.
    glDisable(GL_CULL_FACE);
}

bool MainView::OnViewKeyDown(int key, bool ctrl, bool shift, bool alt)
{
    if (tool && tool->KeyPress(key, ctrl, shift, alt))
        return true;
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && !ctrl) {
        // Fast drawing begins only on the first key-down of a run; every further key-down raises
        // pressCount.
        if (pressCount == 0)
            EnterFastDrawing();
        ++pressCount;
        // The first two presses rotate one step each; from the third on the key rotates on its own.
        if (pressCount >= 3)
            continuousRotation = true;
        HideLabelsWhileRotating();
    } else if (key == Qt::Key_Tab && ctrl) {
        emit switchPaneRequested();
    } else if (arrow && ctrl && shift) {
        MoveLegendByKey(key);
    } else if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && ctrl && shift) {
        // PageUp sends +1 and PageDown sends -1, and the view repaints only when the legend
        // reports a change.
        if (layers && layers->ResizeGradientLegend(key == Qt::Key_PageUp ? 1 : -1))
            update();
    }
    // Every key is reported as handled, even when it did nothing.
    return true;
}

void MainView::MoveLegendByKey(int key)
{
    // Left and Up give -10 and Right and Down give +10; any other key gives no move.
    const int dx = key == Qt::Key_Left ? -10 : key == Qt::Key_Right ? 10 : 0;
    const int dy = key == Qt::Key_Up ? -10 : key == Qt::Key_Down ? 10 : 0;
    if (layers && layers->MoveLegend(dx, dy))
        update();
}

void MainView::RestartHelbBlink()
{
    if (!Display().helbBlink)
        return;
    // Stopping and starting again gives the new case's blink a full first interval.
    helbTimer.stop();
    helbTimer.start();
}

bool MainView::OnViewKeyUp(int key, bool ctrl, bool shift, bool alt)
{
    // Any key release ends a rotation run, even the release of a key that did not start it.
    if (fastDrawing || pressCount > 0) {
        LeaveFastDrawing();
        pressCount = 0;
        continuousRotation = false;
        ShowLabelsAfterRotating();
    }
    return true;
}

void MainView::OnViewLButtonDown(int x, int y)
{
    GLViewWidget::OnViewLButtonDown(x, y);
    if (tool && tool->MousePress(x, y))
        return;
    // Labels hide at the start of a mouse rotation only when no tool took the press.
    if (mode == ModeRotate)
        HideLabelsWhileRotating();
}

void MainView::OnViewLButtonUp(int x, int y)
{
    GLViewWidget::OnViewLButtonUp(x, y);
    // Labels come back on every release, before the tool sees it.
    ShowLabelsAfterRotating();
    if (tool)
        tool->MouseRelease(x, y);
}

void MainView::DrawForPicking(PickTarget target)
{
    // The view draws the supports itself. Other targets go to the layers, with true for elements
    // and false otherwise.
    if (target == PickTarget::Supports) {
        DrawSupportsForPicking();
        return;
    }
    if (layers)
        layers->DrawForPicking(target == PickTarget::Elements);
}

bool MainView::DrawDimensionAnchorsForPicking()
{
    // Dimension anchors can be picked only while the dimensions are shown.
    return layers && Display().dimensionsShown && layers->DrawDimensionAnchors();
}

// --- pictures -------------------------------------------------------------------

QImage MainView::RenderImage(QSize size, bool white)
{
    if (!HasContext() || size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image;
    // The camera is saved because DrawSizedFrame resizes it. An early return inside the scope
    // happens before the camera is touched.
    const tv::Camera saved = camera;
    {
        GLDrawScope dc(this, &image, size);
        if (!dc.Valid())
            return QImage();
        DrawSizedFrame(size, white);
    }
    camera = saved;
    return image;
}

void MainView::DrawSizedFrame(QSize size, bool white)
{
    camera.Resize(size.width(), size.height());
    const bool wasDrawing = drawing;
    // `drawing` is on for the frame and then set back to its old value, so a call made inside
    // another draw keeps the outer state.
    drawing = true;
    DrawFrame(white);
    drawing = wasDrawing;
}

void MainView::InitCurrentContext() { InitGL(); }

QImage MainView::RenderInCurrentContext(QSize size, bool white)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const tv::Camera saved = camera;
    // The caller's target starts with the polygon state the style commands
    // recorded, as the view's own off-screen buffer does.
    GLState().Replay();
    DrawSizedFrame(size, white);
    // glFinish waits for the frame to be complete before the pixels are read back.
    glFinish();
    QImage image = ReadPixels(0, 0, size.width(), size.height());
    camera = saved;
    return image;
}

QImage MainView::CaptureImage(bool white)
{
    QRect region = GetCaptureRegion();
    if (region.isEmpty())
        region = QRect(0, 0, camera.width, camera.height);
    // For example, a width of 1023 becomes 1020, and a region narrower than 4 pixels gives a null
    // image.
    region.setWidth(region.width() / 4 * 4);
    if (region.width() <= 0 || region.height() <= 0)
        return QImage();
    // The whole view is rendered at window size, and the region is cut out of that picture.
    const QImage frame = RenderImage(QSize(camera.width, camera.height), white);
    if (frame.isNull())
        return QImage();
    return frame.copy(region);
}

bool MainView::CopyToClipboard()
{
    const QImage image = CaptureImage();
    if (image.isNull())
        return false;
    QGuiApplication::clipboard()->setImage(image);
    return true;
}

void MainView::Freeze()
{
    // The picture is rendered before `frozen` is set, so it is an ordinary frame; a failed render
    // leaves a null image.
    frozenImage = RenderImage(QSize(camera.width, camera.height), false);
    frozen = true;
}

void MainView::Unfreeze()
{
    frozen = false;
    frozenImage = QImage();
    RepaintNow();
}

void MainView::DrawImage(const QImage& image)
{
    // The image becomes RGB rows, flipped vertically, because glDrawPixels fills rows bottom-up
    // from the raster position.
    const QImage rows = image.convertToFormat(QImage::Format_RGB888).mirrored(false, true);
    glViewport(0, 0, camera.width, camera.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // With identity matrices, (-1, -1) is the viewport's lower-left corner.
    glRasterPos2f(-1.0f, -1.0f);
    // An alignment of 4 matches QImage's 4-byte-aligned scan lines; it is set back to 1
    // afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glDrawPixels(rows.width(), rows.height(), GL_RGB, GL_UNSIGNED_BYTE, rows.constBits());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // During fast drawing, depth testing and lighting stay off.
    if (!fastDrawing) {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
    }
}
