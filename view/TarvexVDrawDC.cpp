/*
 * Scoped OpenGL drawing context for a view. Construction remembers the current context, makes the
 * view's current, and optionally binds an offscreen buffer of the given size. Destruction reads
 * that buffer into the caller's image, releases it, and restores the context that was current
 * before. valid tells whether drawing may proceed.
 */
#include "view/TarvexVDrawDC.h"

#include "view/CMFCGLView.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

TarvexVDrawDC::TarvexVDrawDC(CMFCGLView* v) { Open(v); }

TarvexVDrawDC::TarvexVDrawDC(CMFCGLView* v, QImage* image, QSize size) : target(image)
{
    Open(v);
    if (!valid)
        return;
    // From here valid means the buffer is bound. A non-positive size or a failed bind leaves it
    // false, while the view's context stays current.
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

void TarvexVDrawDC::Open(CMFCGLView* v)
{
    view = v;
    previous = QOpenGLContext::currentContext();
    previousSurface = previous ? previous->surface() : nullptr;
    if (!view || !view->HasContext())
        return;
    view->makeCurrent();
    // Valid only if the view's own context actually became current.
    valid = QOpenGLContext::currentContext() == view->context();
}

TarvexVDrawDC::~TarvexVDrawDC()
{
    if (buffer) {
        // Pixels are read while the buffer is still bound, before it is released.
        if (target)
            *target = CMFCGLView::ReadPixels(0, 0, buffer->width(), buffer->height());
        buffer->release();
        buffer = nullptr;
    }
    if (!view || !view->HasContext())
        return;
    // Restores a different prior context; if none was current, the view's context is released
    // instead.
    if (previous && previous != view->context())
        previous->makeCurrent(previousSurface);
    else if (!previous)
        view->doneCurrent();
}
