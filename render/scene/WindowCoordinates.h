#pragma once
// Drawing in window coordinates (origin top-left, y down) for as long as the
// object lives: the projection and modelview are pushed and replaced, depth
// test and lighting are off; everything is put back at the end.

#include <GL/gl.h>

namespace tv {

class WindowCoordinates {
public:
    WindowCoordinates(int width, int height, double nearValue, double farValue)
    {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0.0, width, height, 0.0, nearValue, farValue);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        depth = glIsEnabled(GL_DEPTH_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
    }
    ~WindowCoordinates()
    {
        if (depth)
            glEnable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    WindowCoordinates(const WindowCoordinates&) = delete;
    WindowCoordinates& operator=(const WindowCoordinates&) = delete;

private:
    GLboolean depth = GL_FALSE;
};

} // namespace tv
