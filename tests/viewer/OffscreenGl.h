#pragma once
// A compatibility-profile OpenGL context on an off-screen surface, for tests
// that draw with the render layer outside a view.

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <memory>

namespace tvtest {

class OffscreenGl {
public:
    // Creates the context (with a depth buffer) and makes it current; false
    // when the platform offers none.
    bool MakeCurrent()
    {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 1);
        format.setDepthBufferSize(24);
        context.setFormat(format);
        if (!context.create())
            return false;
        surface.setFormat(context.format());
        surface.create();
        return context.makeCurrent(&surface);
    }
    void Release() { context.doneCurrent(); }

private:
    QOpenGLContext context;
    QOffscreenSurface surface;
};

// An off-screen target of width x height with a depth buffer, bound, its
// viewport set and cleared to white: what is drawn while it lives lands there.
inline std::unique_ptr<QOpenGLFramebufferObject> WhiteTarget(int width, int height)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    auto target = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
    target->bind();
    glViewport(0, 0, width, height);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return target;
}

// The state the solid style draws in: depth test, one light, colours as
// materials, and vertex, normal and colour arrays.
inline void UseSolidDrawingState()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
}

} // namespace tvtest
