/*
 * Draws a bitmap marker at each shown item of the model's selected break, in the item's colour, on
 * top of the pipes. Lighting and depth testing are switched off for the markers, and afterwards
 * only the ones that were on are switched back on.
 */
#include "view/HelbMarks.h"

#include "model/CModel.h"
#include "model/StressLegend.h"

#include <GL/gl.h>

#include <cmath>

namespace tv {

void DrawHelbMarks(const CModel& model)
{
    const std::int32_t chosen = model.SelectedBreak();
    // A negative or too-large selection draws nothing and leaves the GL state untouched.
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
        // An item with a NaN or infinite coordinate has no place to mark, so it is skipped.
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]))
            continue;
        glColor3f(item->colour[0], item->colour[1], item->colour[2]);
        glRasterPos3f(p[0], p[1], p[2]);
        // The bitmap's pixel (6, 5) lands on the item's position, and zero moves leave the raster
        // position unchanged.
        glBitmap(kHelbMarkerWidth, kHelbMarkerHeight, 6.0f, 5.0f, 0.0f, 0.0f, kHelbMarker);
    }
    if (depth)
        glEnable(GL_DEPTH_TEST);
    if (lit)
        glEnable(GL_LIGHTING);
}

} // namespace tv
