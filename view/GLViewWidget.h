#pragma once
// The program's OpenGL view: owns the rendering context, the camera and its
// history, the picking buffer, the axes tripod and marker overlays, and turns
// keyboard and mouse input into camera changes. It knows nothing about pipes;
// the main view does everything model-specific through the virtual hooks.

#include "camera/Camera.h"
#include "render/frame/FrameRenderer.h"
#include "render/frame/ViewSettings.h"
#include "view/ViewCommands.h"

#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLWidget>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <memory>
#include <vector>

class QOpenGLFramebufferObject;
class QRubberBand;

class GLViewWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit GLViewWidget(QWidget* parent = nullptr);
    ~GLViewWidget() override;

    // Compatibility profile with depth and stencil, double-buffered.
    static QSurfaceFormat DefaultFormat();
    // A usable context with the legacy OpenGL calls exists.
    bool HasContext() const;
    // Context creation was tried and failed (or gave a context without legacy calls).
    bool ContextFailed() const { return contextFailed; }

    tv::Camera& Camera() { return camera; }
    const tv::Camera& Camera() const { return camera; }
    int Mode() const { return mode; }
    // Stores the mode and sets its cursor; a value above 512 sets mode 0.
    void SetMode(int mode);
    const tv::ViewSettings& Settings() const { return settings; }
    virtual void SetSettings(const tv::ViewSettings& s) { settings = s; }

    // Camera commands; each ends with a repaint.
    void ZoomIn();
    void ZoomOut();
    bool Undo();
    void SetFixedView(int phi, int theta);
    void ResetView();
    void TogglePerspective();

    enum class PickTarget { Elements, Nodes, Supports };
    // The index of the object under (x, y) (window pixels, y downwards) or -1.
    // dimensionHit tells whether the index names a dimension.
    int PickObject(int x, int y, bool* dimensionHit = nullptr);
    // Every name hit in a pick box of w x h pixels centred on (cx, cy).
    std::vector<unsigned> SelectNames(int cx, int cy, int w, int h, PickTarget target);

    // The off-screen drawing target of the given size, kept between frames and
    // made again only when the size changes. The context must be current.
    QOpenGLFramebufferObject* OffscreenBuffer(QSize size);

    // Pixels of the current drawing target (OpenGL rows, bottom-up) as a top-down image.
    static QImage ReadPixels(int x, int y, int width, int height);

    unsigned AxisFontBase() const { return frame.AxisFontBase(); }
    unsigned LabelFontBase() const { return frame.LabelFontBase(); }

    // Axes overlay position (lower-left corner, pixels from the lower-left of the window).
    int axesX = 0;
    int axesY = 0;
    bool axesVisible = true;
    float clearColour[4] = {1.0f, 1.0f, 1.0f, 0.0f};

    // The polygon state the style and shading commands set on this view; every
    // drawing target of the view (its window, its off-screen buffers) gets it.
    tv::GLStateMemory& GLState() { return frame.GLState(); }
    const tv::GLStateMemory& GLState() const { return frame.GLState(); }

signals:
    // The camera changed (the status panes show phi, theta and the scale).
    void cameraChanged();
    void contextMenuRequested(const QPoint& globalPos);
    // Context creation failed; the frame replaces the view by a message.
    void contextCreationFailed();
    // The interaction mode changed (the Select mode's statistics window follows it).
    void interactionModeChanged(int mode);

protected:
    // --- hooks, in slot order ---------------------------------------------
    virtual void OnViewLButtonDown(int x, int y);
    virtual void OnViewRButtonDown(int x, int y);
    virtual void OnViewLButtonUp(int x, int y);
    virtual void OnViewRButtonUp(int x, int y);
    virtual int ViewQuery() const { return 0; }
    virtual void OnDigitKey(int key) {}
    virtual void InitGL();
    virtual void OnViewResized(int width, int height) {}
    virtual void BeginFrame(bool showMarker);
    virtual bool OnViewMouseMove(int mode, int x, int y) { return true; }
    virtual bool OnViewKeyDown(int key, bool ctrl, bool shift, bool alt) { return true; }
    virtual bool OnViewKeyUp(int key, bool ctrl, bool shift, bool alt) { return true; }
    virtual void RotateLeft(int step);
    virtual void RotateRight(int step);
    virtual void RotateUp(int step);
    virtual void RotateDown(int step);
    virtual void MoveLeft(int pixels, bool redraw);
    virtual void MoveRight(int pixels, bool redraw);
    virtual void MoveUp(int pixels, bool redraw);
    virtual void MoveDown(int pixels, bool redraw);
    virtual QString ViewName() const { return QString(); }
    virtual bool CanRotate() const { return true; }
    virtual bool CanZoom() const { return true; }
    virtual bool CanMove() const { return true; }
    virtual void OnViewPanned(int dx, int dy) {}
    virtual QRect GetCaptureRegion() const { return QRect(); }
    virtual void DrawOverlay() {}
    // Shift is held (it keeps picking out of the modes other than selection).
    virtual bool ShiftHeld() const;
    // The rubber band's corners of the last drag (kept after it is released).
    QPoint BandStart() const { return bandStart; }
    QPoint BandEnd() const { return bandEnd; }

    // What a selection pass draws: objects loading their index as the name.
    virtual void DrawForPicking(PickTarget target) {}
    // Dimension anchor points with their identifiers as names; false when none are drawn.
    virtual bool DrawDimensionAnchorsForPicking() { return false; }
    // One frame (the paint handler).
    virtual void OnDraw();

    // --- helpers for the frame --------------------------------------------
    // The frame's state of the axes tripod.
    tv::FrameState AxesState() const;
    // Client size in device pixels.
    int ClientWidth() const { return camera.width; }
    int ClientHeight() const { return camera.height; }
    // An immediate repaint (the frame is drawn before this returns).
    void RepaintNow();
    bool ButtonHeld() const { return buttonHeld; }
    bool BandActive() const { return bandVisible; }
    QRect BandRect() const;

    // The continuous rotation of a held arrow key: when set, the arrow key keeps
    // rotating every 13 ms with a growing step until the key is released.
    bool continuousRotation = false;

    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    tv::Camera camera;
    tv::ViewSettings settings;
    int mode = tv::ModeRotate;
    // What draws the pictures: its fonts and lists live in this widget's context.
    tv::FrameRenderer frame;

private:

    void SetDragCursor(bool rotate);
    void UpdateModeCursor();
    void ArrowStep(int key, int step);
    void StartContinuousRotation(int key);
    void ContinuousTick();
    void StopContinuousRotation();
    void ShowBand();
    void CleanupGL();
    int PickPass(int x, int y, int box, bool dimensions);

    std::unique_ptr<QOpenGLFramebufferObject> offscreen;
    std::vector<unsigned> selectionBuffer;
    bool buttonHeld = false;
    // The middle button drags the picture along in every mode.
    bool middlePan = false;
    QPoint lastPos;
    QPoint bandStart;
    QPoint bandEnd;
    bool bandVisible = false;
    QRubberBand* band = nullptr;
    bool contextFailed = false;
    bool failureReported = false;

    // Continuous keyboard rotation.
    QTimer rotationTimer;
    QElapsedTimer sinceStep;
    int rotationKey = 0;
    std::unique_ptr<tv::RepeatedRotation> repeated;
};
