/*
 * Brings up OpenGL without a window. Mesa's surfaceless EGL display is initialized, an OpenGL 2.1
 * context is made current with no surface, and a framebuffer object of the requested size becomes
 * the target of every draw and read. Create records each handle as soon as its step succeeds.
 * After a failure part-way, the destructor then releases exactly what was made, in reverse order.
 */
#include "app/renderer/HeadlessGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
// Framebuffer objects are core OpenGL 3.0; the system header declares them only on request.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>

namespace tv {

namespace {

std::string eglFailure(const char* step)
{
    // Reads the calling thread's last EGL error and prints it as hex with at least four digits.
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed (EGL error " + code + ")";
}

} // namespace

bool HeadlessGl::Create(int width, int height, std::string& why)
{
    // Client extensions are asked of EGL_NO_DISPLAY; a null answer means there is no client
    // extension string at all.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!clientExtensions || std::string(clientExtensions).find("EGL_MESA_platform_surfaceless") == std::string::npos) {
        why = "EGL offers no surfaceless platform (Mesa's EGL is needed)";
        return false;
    }
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        why = "EGL has no eglGetPlatformDisplayEXT";
        return false;
    }
    EGLDisplay eglDisplay = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglDisplay == EGL_NO_DISPLAY) {
        why = eglFailure("eglGetPlatformDisplayEXT");
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(eglDisplay, &major, &minor)) {
        why = eglFailure("eglInitialize");
        return false;
    }
    // Stored only after eglInitialize succeeds, so the destructor never calls eglTerminate on a
    // display that was not initialized.
    display = eglDisplay;
    if (!eglBindAPI(EGL_OPENGL_API)) {
        why = eglFailure("eglBindAPI(OpenGL)");
        return false;
    }
    // The drawing uses the fixed-function calls: a compatibility profile, as the view asks for.
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
    EGLContext eglContext = eglCreateContext(eglDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (eglContext == EGL_NO_CONTEXT) {
        why = eglFailure("eglCreateContext");
        return false;
    }
    context = eglContext;
    if (!eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, eglContext)) {
        why = eglFailure("eglMakeCurrent");
        return false;
    }
    // Marks the context current, so the destructor may issue the GL deletions, which need a
    // current context.
    current = true;

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, renderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
    // Depth and stencil share one renderbuffer, attached at the combined depth-stencil point.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // Checked once all attachments are made; any status but complete fails, with its code in why.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(status));
        why = "the " + std::to_string(width) + "x" + std::to_string(height) +
              " framebuffer could not be made (status " + code + ")";
        return false;
    }
    // Without a surface there is no window buffer: reads and draws go to the framebuffer.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, width, height);
    return true;
}

HeadlessGl::~HeadlessGl()
{
    if (!display)
        return;
    if (context) {
        // The framebuffer and renderbuffers are deleted only while the context is current, after
        // the framebuffer is unbound.
        if (current && framebuffer) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteRenderbuffers(2, renderbuffers);
        }
        // The context is released before it is destroyed, and the display is terminated last.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }
    eglTerminate(display);
}

} // namespace tv
