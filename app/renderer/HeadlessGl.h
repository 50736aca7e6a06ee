#pragma once
// An OpenGL compatibility context that needs no display: Mesa's surfaceless
// EGL platform, made current without a surface, drawing into a framebuffer
// object of its own (colour, depth and stencil) of a fixed size. Qt's contexts
// need a window system; this one works on a machine without X.

#include <string>

namespace tv {

class HeadlessGl {
public:
    HeadlessGl() = default;
    ~HeadlessGl();
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;

    // Creates the context, makes it current and binds a framebuffer of
    // width x height pixels. False, with the reason in `why`, when any step
    // fails (no EGL, no surfaceless platform, no compatibility context, an
    // incomplete framebuffer).
    bool Create(int width, int height, std::string& why);

private:
    void* display = nullptr;   // EGLDisplay
    void* context = nullptr;   // EGLContext
    bool current = false;
    unsigned framebuffer = 0;
    unsigned renderbuffers[2] = {0, 0};
};

} // namespace tv
