/*
 * Sets up the view's OpenGL widget: a legacy compatibility context, the frame renderer's resources
 * in it, the camera commands and the picking in GL selection mode. initializeGL rejects core and
 * ES contexts by setting contextFailed, after which painting does nothing and HasContext is false.
 * resizeGL sizes the camera in device pixels and allocates the selection buffer, which the pick
 * passes need before they can return anything. Camera commands change the camera and then repaint
 * through RepaintNow, which also emits cameraChanged. Picking draws through the hooks
 * DrawForPicking and DrawDimensionAnchorsForPicking inside a GLDrawScope and then decodes the hit
 * records.
 */
#include "view/GLViewWidget.h"

#include "render/frame/CameraMatrices.h"
#include "view/GLDrawScope.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QRubberBand>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Capacity of the selection buffer in GLuint entries; each hit record takes three entries plus one
// per name.
constexpr std::size_t SelectionBufferSize = 50000;
// Base name pushed before each picking draw; hits that still carry it belong to no object and are
// dropped.
constexpr GLuint NoName = 0xFFFFFFFFu;
// While an arrow key is held the key state is polled this often.
constexpr int ContinuousPollMs = 3;

}  // namespace

GLViewWidget::GLViewWidget(QWidget* parent) : QOpenGLWidget(parent)
{
    // The format is set in the constructor, before the context is created.
    setFormat(DefaultFormat());
    // The picture of the last frame stays in the buffer when a paint draws nothing
    // (while a rubber band is drawn).
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The rubber band is a child of the view and stays hidden until a drag shows it.
    band = new QRubberBand(QRubberBand::Rectangle, this);
    band->hide();
    // The timer polls more often than a held arrow key steps; ContinuousTick decides when a step
    // is due.
    rotationTimer.setTimerType(Qt::PreciseTimer);
    rotationTimer.setInterval(ContinuousPollMs);
    connect(&rotationTimer, &QTimer::timeout, this, &GLViewWidget::ContinuousTick);
    UpdateModeCursor();
}

GLViewWidget::~GLViewWidget()
{
    // GL resources are freed with the context current, and only if a usable context exists.
    if (HasContext()) {
        makeCurrent();
        CleanupGL();
        doneCurrent();
    }
}

QSurfaceFormat GLViewWidget::DefaultFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

bool GLViewWidget::HasContext() const
{
    const QOpenGLContext* ctx = context();
    // False after initializeGL rejected the context, even when Qt reports that context as valid.
    return !contextFailed && ctx && ctx->isValid();
}

QOpenGLFramebufferObject* GLViewWidget::OffscreenBuffer(QSize size)
{
    // A buffer of the same size is reused; otherwise the old one is freed first, and if the new
    // one fails none is kept, so null is returned and the next call tries again.
    if (offscreen && offscreen->size() == size)
        return offscreen.get();
    offscreen.reset();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    auto fbo = std::make_unique<QOpenGLFramebufferObject>(size, format);
    if (!fbo->isValid())
        return nullptr;
    offscreen = std::move(fbo);
    return offscreen.get();
}

void GLViewWidget::CleanupGL()
{
    // The off-screen buffer is freed before the renderer releases its context resources.
    offscreen.reset();
    frame.ReleaseContext();
}

// --- context and state ----------------------------------------------------

void GLViewWidget::initializeGL()
{
    QOpenGLContext* ctx = context();
    // The drawing uses the fixed-function calls: a core or ES context cannot draw.
    if (!ctx || !ctx->isValid() || ctx->isOpenGLES() || ctx->format().profile() == QSurfaceFormat::CoreProfile) {
        contextFailed = true;
        return;
    }
    // When the context is about to be destroyed, the resources are freed while it still exists.
    connect(ctx, &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        CleanupGL();
        doneCurrent();
    });
    InitGL();
}

void GLViewWidget::InitGL() { frame.InitContext(); }

// --- size and frame ---------------------------------------------------------

void GLViewWidget::resizeGL(int w, int h)
{
    const qreal ratio = devicePixelRatioF();
    // Widget sizes are logical but the camera works in device pixels, so 800 x 600 at a ratio of
    // 1.5 becomes 1200 x 900.
    const int width = static_cast<int>(w * ratio);
    const int height = static_cast<int>(h * ratio);
    // When the camera refuses the size, no buffer is allocated and no signal is sent.
    if (!camera.Resize(width, height))
        return;
    // The selection buffer is filled with zeros once, on the first accepted resize; until then the
    // pick passes return nothing.
    if (selectionBuffer.empty())
        selectionBuffer.assign(SelectionBufferSize, 0u);
    OnViewResized(width, height);
    emit cameraChanged();
}

void GLViewWidget::paintGL()
{
    // A rejected context draws nothing; paintEvent reports the failure.
    if (contextFailed)
        return;
    OnDraw();
}

void GLViewWidget::OnDraw()
{
    // The clear colour comes from clearColour and is set before the frame renderer draws the
    // background.
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    BeginFrame(false);
}

tv::FrameState GLViewWidget::AxesState() const
{
    tv::FrameState state;
    state.axesVisible = axesVisible;
    state.axesX = axesX;
    state.axesY = axesY;
    return state;
}

void GLViewWidget::BeginFrame(bool showMarker) { frame.DrawBackground(camera, showMarker, AxesState()); }

// Asks for the frame at once; the window system may merge it with the next one
// when frames come faster than it shows them.
void GLViewWidget::RepaintNow()
{
    // repaint draws synchronously, so cameraChanged is emitted after the new frame is drawn.
    repaint();
    emit cameraChanged();
}

QImage GLViewWidget::ReadPixels(int x, int y, int width, int height)
{
    return tv::FrameRenderer::ReadPixels(x, y, width, height);
}

// --- modes and camera commands ---------------------------------------------

void GLViewWidget::SetMode(int m)
{
    const int old = mode;
    // Any value above ModeSelect becomes ModeNone; the cursor is refreshed every time, but the
    // signal is sent only on a real change.
    mode = m > tv::ModeSelect ? tv::ModeNone : m;
    UpdateModeCursor();
    if (mode != old)
        emit interactionModeChanged(mode);
}

void GLViewWidget::UpdateModeCursor()
{
    switch (mode) {
    case tv::ModeRotate: setCursor(Qt::OpenHandCursor); break;
    case tv::ModeMove: setCursor(Qt::SizeAllCursor); break;
    case tv::ModeZoom:
    case tv::ModeDistance:
    case tv::ModeDimension:
    case tv::ModeSymbolScale: setCursor(Qt::CrossCursor); break;
    case tv::ModeNodeInfo:
    case tv::ModeElementInfo:
    case tv::ModeSelect: setCursor(Qt::PointingHandCursor); break;
    case tv::ModeText: setCursor(Qt::IBeamCursor); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

void GLViewWidget::SetDragCursor(bool rotate) { setCursor(rotate ? Qt::ClosedHandCursor : Qt::SizeAllCursor); }

void GLViewWidget::ZoomIn()
{
    if (!CanZoom())
        return;
    // Four sub-steps, each drawn, show one zoom step as four frames; ZoomOut works the same way.
    for (int k = 0; k < 4; ++k) {
        camera.ZoomInSubStep();
        RepaintNow();
    }
}

void GLViewWidget::ZoomOut()
{
    if (!CanZoom())
        return;
    for (int k = 0; k < 4; ++k) {
        camera.ZoomOutSubStep();
        RepaintNow();
    }
}

bool GLViewWidget::Undo()
{
    // Redraws only when the camera had a step to undo; the result tells the caller whether
    // anything changed.
    const bool done = camera.Undo();
    if (done)
        RepaintNow();
    return done;
}

void GLViewWidget::SetFixedView(int phi, int theta)
{
    if (!CanZoom())
        return;
    camera.SetView(phi, theta);
    RepaintNow();
}

void GLViewWidget::ResetView()
{
    if (!CanZoom())
        return;
    camera.Reset();
    RepaintNow();
}

void GLViewWidget::TogglePerspective()
{
    if (!CanZoom())
        return;
    camera.orthographic = !camera.orthographic;
    // The extents are recomputed for the new projection before drawing.
    camera.UpdateExtents();
    RepaintNow();
}

void GLViewWidget::RotateLeft(int step)
{
    // Rotation steps do not repaint; the input code that calls them redraws afterwards.
    if (CanRotate())
        camera.RotateLeft(step);
}

void GLViewWidget::RotateRight(int step)
{
    if (CanRotate())
        camera.RotateRight(step);
}

void GLViewWidget::RotateUp(int step)
{
    if (CanRotate())
        camera.RotateUp(step);
}

void GLViewWidget::RotateDown(int step)
{
    if (CanRotate())
        camera.RotateDown(step);
}

void GLViewWidget::MoveLeft(int pixels, bool redraw)
{
    if (!CanMove())
        return;
    camera.MoveLeft(pixels);
    // OnViewPanned receives the screen shift: moving left gives dx = -pixels and moving up gives
    // dy = +pixels, with the opposite signs for right and down.
    OnViewPanned(-pixels, 0);
    // Passing redraw as false lets a caller move on both axes and draw once.
    if (redraw)
        RepaintNow();
}

void GLViewWidget::MoveRight(int pixels, bool redraw)
{
    if (!CanMove())
        return;
    camera.MoveRight(pixels);
    OnViewPanned(pixels, 0);
    if (redraw)
        update();
}

void GLViewWidget::MoveUp(int pixels, bool redraw)
{
    if (!CanMove())
        return;
    camera.MoveUp(pixels);
    OnViewPanned(0, pixels);
    if (redraw)
        update();
}

void GLViewWidget::MoveDown(int pixels, bool redraw)
{
    if (!CanMove())
        return;
    camera.MoveDown(pixels);
    OnViewPanned(0, -pixels);
    if (redraw)
        update();
}

// --- picking ------------------------------------------------------------------

int GLViewWidget::PickPass(int x, int y, int box, bool dimensions)
{
    // The scope keeps the context current for the whole pass and restores the previous one on
    // return.
    GLDrawScope dc(this);
    if (!dc.Valid() || selectionBuffer.empty())
        return -1;
    glSelectBuffer(static_cast<GLsizei>(selectionBuffer.size()), selectionBuffer.data());
    // In selection mode GL records hits instead of drawing pixels.
    glRenderMode(GL_SELECT);
    glInitNames();
    glViewport(0, 0, camera.width, camera.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Window y grows downwards and OpenGL's upwards: with a viewport 600 high, y = 100 becomes
    // 500, where the box x box pick region is centred.
    gluPickMatrix(x, viewport[3] - y, box, box, viewport);
    tv::ApplyProjection(camera);
    tv::LoadSceneModelview(camera);
    glPushName(NoName);
    bool drawn = true;
    if (dimensions) {
        // Anchors are drawn as 10-pixel points so they can be hit inside the box; the point size
        // is reset afterwards.
        glPointSize(10.0f);
        drawn = DrawDimensionAnchorsForPicking();
        glPointSize(1.0f);
    } else {
        // Select and ElementInfo modes pick elements; every other mode picks nodes.
        DrawForPicking(mode == tv::ModeSelect || mode == tv::ModeElementInfo ? PickTarget::Elements
                                                                             : PickTarget::Nodes);
    }
    // Leaving selection mode returns the hit count, which is negative when the buffer overflowed;
    // that counts as no hit.
    const GLint hits = glRenderMode(GL_RENDER);
    if (!drawn || hits <= 0)
        return -1;
    // Walk the records by their name counts; the nearest (smallest minimum depth)
    // wins, the first one among the dimension anchors.
    GLuint best = NoName;
    GLuint bestDepth = 0xFFFFFFFFu;
    bool found = false;
    std::size_t at = 0;
    for (GLint k = 0; k < hits; ++k) {
        // Each record holds the name count, the minimum depth, the maximum depth and then the
        // names; a record that would read past the buffer stops the walk.
        if (at + 3 > selectionBuffer.size())
            break;
        const GLuint count = selectionBuffer[at];
        const GLuint minDepth = selectionBuffer[at + 1];
        // Records without names are skipped by their length; a count that reaches past the buffer
        // end moves at past the end as well, so the next check stops the walk.
        if (count == 0 || at + 3 + count > selectionBuffer.size()) {
            at += 3 + count;
            continue;
        }
        // The last name is the top of the name stack, the one the drawing loaded.
        const GLuint name = selectionBuffer[at + 3 + count - 1];
        // In the anchor pass the first record with names wins, not the nearest one.
        if (dimensions) {
            best = name;
            break;
        }
        // Otherwise the smallest minimum depth wins, and equal depths keep the earlier record.
        if (!found || minDepth < bestDepth) {
            found = true;
            bestDepth = minDepth;
            best = name;
        }
        at += 3 + count;
    }
    // A win by the base name NoName still gives -1.
    return best == NoName ? -1 : static_cast<int>(best);
}

bool GLViewWidget::ShiftHeld() const { return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier; }

int GLViewWidget::PickObject(int x, int y, bool* dimensionHit)
{
    if (dimensionHit)
        *dimensionHit = false;
    // With Shift held, nothing is picked outside ModeSelect.
    if (ShiftHeld() && mode != tv::ModeSelect)
        return -1;
    // ElementInfo and Dimension modes use a 15-pixel box, all other modes 20.
    const int box = (mode == tv::ModeElementInfo || mode == tv::ModeDimension) ? 15 : 20;
    int index = PickPass(x, y, box, false);
    // In Dimension mode the anchors are tried only when no object was hit, so objects take
    // precedence over dimensions.
    if (index < 0 && mode == tv::ModeDimension) {
        index = PickPass(x, y, 15, true);
        if (index >= 0 && dimensionHit)
            *dimensionHit = true;
    }
    return index;
}

std::vector<unsigned> GLViewWidget::SelectNames(int cx, int cy, int w, int h, PickTarget target)
{
    std::vector<unsigned> names;
    GLDrawScope dc(this);
    // No usable context, no selection buffer yet, or an empty box gives an empty list.
    if (!dc.Valid() || selectionBuffer.empty() || w <= 0 || h <= 0)
        return names;
    glSelectBuffer(static_cast<GLsizei>(selectionBuffer.size()), selectionBuffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    glViewport(0, 0, camera.width, camera.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluPickMatrix(cx, viewport[3] - cy, w, h, viewport);
    tv::ApplyProjection(camera);
    tv::LoadSceneModelview(camera);
    glPushName(NoName);
    DrawForPicking(target);
    const GLint hits = glRenderMode(GL_RENDER);
    std::size_t at = 0;
    // Names are collected in record order, without sorting by depth or removing repeats; NoName
    // hits are left out, and a truncated record ends the walk.
    for (GLint k = 0; k < hits; ++k) {
        if (at + 3 > selectionBuffer.size())
            break;
        const GLuint count = selectionBuffer[at];
        if (at + 3 + count > selectionBuffer.size())
            break;
        if (count > 0 && selectionBuffer[at + 3 + count - 1] != NoName)
            names.push_back(selectionBuffer[at + 3 + count - 1]);
        at += 3 + count;
    }
    return names;
}

void GLViewWidget::paintEvent(QPaintEvent* event)
{
    QOpenGLWidget::paintEvent(event);
    // The context is created before the first paint; a failure is told once.
    if (!failureReported && (contextFailed || !context() || !context()->isValid())) {
        // failureReported makes contextCreationFailed fire only once, although every later paint
        // still finds the failed context.
        failureReported = true;
        emit contextCreationFailed();
    }
}
