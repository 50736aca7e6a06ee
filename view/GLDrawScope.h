#pragma once
// Scope object for OpenGL calls outside the paint handler: makes the view's context
// current for its lifetime and restores the previously current one when it ends.
// Given a target image it draws off screen instead: the view's framebuffer object
// of the requested size is the drawing target, and closing the scope reads it back
// into the image.

#include <QImage>
#include <QSize>

class GLViewWidget;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QSurface;

class GLDrawScope {
public:
    explicit GLDrawScope(GLViewWidget* view);
    GLDrawScope(GLViewWidget* view, QImage* target, QSize size);
    ~GLDrawScope();
    GLDrawScope(const GLDrawScope&) = delete;
    GLDrawScope& operator=(const GLDrawScope&) = delete;

    // False when there is no drawing target (no context, or the off-screen buffer
    // could not be made); the scope then does nothing.
    bool Valid() const { return valid; }

private:
    void Open(GLViewWidget* view);

    GLViewWidget* view = nullptr;
    QOpenGLContext* previous = nullptr;
    QSurface* previousSurface = nullptr;
    QImage* target = nullptr;
    QOpenGLFramebufferObject* buffer = nullptr;
    bool valid = false;
};
