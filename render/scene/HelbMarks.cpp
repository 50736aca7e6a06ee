#include "render/scene/HelbMarks.h"

#include "model/Plant.h"
#include "model/StressLegend.h"

#include <GL/gl.h>

#include <cmath>

namespace tv {

namespace {

// The marker's bitmap enlarged by `scale`: each set bit becomes a square of
// scale pixels around the raster position the model point gave.
void DrawScaledMarker(float scale)
{
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    if (!valid)
        return;
    GLfloat raster[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const int bytesPerRow = (kHelbMarkerWidth + 7) / 8;
    // The bitmap's origin (6, 5) stays on the point, as glBitmap places it.
    const float x0 = raster[0] - 6.0f * scale;
    const float y0 = raster[1] - 5.0f * scale;
    for (int row = 0; row < kHelbMarkerHeight; ++row)
        for (int col = 0; col < kHelbMarkerWidth; ++col)
            if (kHelbMarker[row * bytesPerRow + col / 8] & (0x80 >> (col % 8)))
                glRectf(x0 + col * scale, y0 + row * scale, x0 + (col + 1) * scale, y0 + (row + 1) * scale);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace

void DrawHelbMarks(const Plant& model, std::int32_t chosen)
{
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= model.Breaks().size())
        return;
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // A mark is a sign on top of the pipes, never hidden by them.
    glDisable(GL_DEPTH_TEST);
    for (const auto& item : model.Breaks()[static_cast<std::size_t>(chosen)]->items) {
        if (!item->shown)
            continue;
        const auto& p = item->position;
        const auto& o = item->offset;
        const float at[3] = {p[0] + o[0], p[1] + o[1], p[2] + o[2]};
        if (!std::isfinite(at[0]) || !std::isfinite(at[1]) || !std::isfinite(at[2]))
            continue;
        glColor3f(item->colour[0], item->colour[1], item->colour[2]);
        // A shifted mark is tied to its node by a line.
        if (o[0] != 0.0f || o[1] != 0.0f || o[2] != 0.0f) {
            glBegin(GL_LINES);
            glVertex3f(p[0], p[1], p[2]);
            glVertex3fv(at);
            glEnd();
        }
        glRasterPos3fv(at);
        if (item->scale == 1.0f)
            glBitmap(kHelbMarkerWidth, kHelbMarkerHeight, 6.0f, 5.0f, 0.0f, 0.0f, kHelbMarker);
        else
            DrawScaledMarker(item->scale);
    }
    if (depth)
        glEnable(GL_DEPTH_TEST);
    if (lit)
        glEnable(GL_LIGHTING);
}

} // namespace tv
