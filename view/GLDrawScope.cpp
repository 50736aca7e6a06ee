/*
 * Implements the drawing scope: it makes the view's OpenGL context current and, in the off-screen
 * form, binds the view's framebuffer object; on destruction it reads that buffer into the target
 * image and restores whichever context was current before.
 */
#include "view/GLDrawScope.h"

#include "view/GLViewWidget.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

GLDrawScope::GLDrawScope(GLViewWidget* v) { Open(v); }

GLDrawScope::GLDrawScope(GLViewWidget* v, QImage* image, QSize size) : target(image)
{
    // The off-screen form needs a current context first; valid is then cleared again until a
    // non-empty buffer has been made and bound.
    Open(v);
    if (!valid)
        return;
    valid = false;
    if (size.width() <= 0 || size.height() <= 0)
        return;
    QOpenGLFramebufferObject* fbo = view->OffscreenBuffer(size);
    if (!fbo || !fbo->bind())
        return;
    buffer = fbo;
    // The new target starts with the polygon state the style commands recorded.
    view->GLState().Replay();
    valid = true;
}

void GLDrawScope::Open(GLViewWidget* v)
{
    view = v;
    previous = QOpenGLContext::currentContext();
    previousSurface = previous ? previous->surface() : nullptr;
    if (!view || !view->HasContext())
        return;
    view->makeCurrent();
    // Validity is checked against the context that is actually current after makeCurrent.
    valid = QOpenGLContext::currentContext() == view->context();
}

GLDrawScope::~GLDrawScope()
{
    if (buffer) {
        // Pixels are read while the buffer is still bound, before it is released.
        if (target)
            *target = GLViewWidget::ReadPixels(0, 0, buffer->width(), buffer->height());
        buffer->release();
        buffer = nullptr;
    }
    if (!view || !view->HasContext())
        return;
    // A different earlier context is made current again on its own surface; with none before, the
    // view's context is released; if it was already the view's context, it stays current.
    if (previous && previous != view->context())
        previous->makeCurrent(previousSurface);
    else if (!previous)
        view->doneCurrent();
}
