// The export region of an animation clip: while it is set, the view shades
// everything outside it so that the user sees what will be recorded.

#include "view/MainView.h"

#include <GL/gl.h>

void MainView::SetExportRegion(const QRect& region)
{
    if (region == exportRegion)
        return;
    exportRegion = region;
    update();
}

void MainView::DrawExportRegionShade()
{
    if (exportRegion.isEmpty())
        return;
    const int w = camera.width, h = camera.height;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Window pixels, y downwards.
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor4f(0.0f, 0.0f, 0.0f, 0.45f);
    const float l = static_cast<float>(exportRegion.left()), t = static_cast<float>(exportRegion.top());
    const float r = static_cast<float>(exportRegion.right() + 1), b = static_cast<float>(exportRegion.bottom() + 1);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    glBegin(GL_QUADS);
    // Above, below, left and right of the region.
    glVertex2f(0, 0), glVertex2f(fw, 0), glVertex2f(fw, t), glVertex2f(0, t);
    glVertex2f(0, b), glVertex2f(fw, b), glVertex2f(fw, fh), glVertex2f(0, fh);
    glVertex2f(0, t), glVertex2f(l, t), glVertex2f(l, b), glVertex2f(0, b);
    glVertex2f(r, t), glVertex2f(fw, t), glVertex2f(fw, b), glVertex2f(r, b);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}
