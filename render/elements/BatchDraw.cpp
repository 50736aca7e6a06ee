/*
 * Draws a line batch group by group with glDrawArrays from client arrays, and a mesh batch with
 * one glDrawElements over its index list. Each draw function pushes the GL attribute groups it
 * changes and pops them at the end, so the caller's state returns. The unlit and dashed forms wrap
 * the plain line draw in a second push that switches lighting off and, for dashes, sets a stipple.
 * CurrentProjection reads the fixed-function matrices and viewport into a ScreenProjection.
 */
#include "render/elements/BatchDraw.h"

#include <GL/gl.h>

namespace tv::render {

void Draw(const LineBatch& batch)
{
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    // Normal and texture arrays are switched off so that arrays the caller left enabled are not
    // read for the batch's vertices.
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const auto& g : batch.Groups()) {
        if (g.vertices.empty())
            continue;
        glLineWidth(g.width);
        glVertexPointer(3, GL_FLOAT, 0, g.vertices.data());
        glColorPointer(3, GL_FLOAT, 0, g.colours.data());
        // Each vertex is three floats, so a group of 18 floats holds 6 vertices, that is 3
        // segments.
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(g.vertices.size() / 3));
    }
    for (const auto& g : batch.PointGroups()) {
        if (g.vertices.empty())
            continue;
        // Points use the same vertex and colour layout as lines, with the group's width taken as
        // the point size.
        glPointSize(g.width);
        glVertexPointer(3, GL_FLOAT, 0, g.vertices.data());
        glColorPointer(3, GL_FLOAT, 0, g.colours.data());
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(g.vertices.size() / 3));
    }
    glPopClientAttrib();
    glPopAttrib();
}

void DrawUnlit(const LineBatch& batch)
{
    // GL_ENABLE_BIT holds the lighting switch, so the pop turns lighting back on if it was on.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    Draw(batch);
    glPopAttrib();
}

void DrawDashed(const LineBatch& batch)
{
    // GL_LINE_BIT carries the stipple pattern and its switch, so both return with the pop.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glLineStipple(2, 0xF99F);
    glEnable(GL_LINE_STIPPLE);
    Draw(batch);
    glPopAttrib();
}

void Draw(const MeshBatch& batch)
{
    // An empty index list draws nothing and leaves all state untouched.
    if (batch.Indices().empty())
        return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, batch.Vertices().data());
    glNormalPointer(GL_FLOAT, 0, batch.Normals().data());
    glColorPointer(3, GL_FLOAT, 0, batch.Colours().data());
    // The indices are unsigned ints, each a vertex number into the three-float vertex, normal and
    // colour arrays.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices().size()), GL_UNSIGNED_INT,
                   batch.Indices().data());
    glPopClientAttrib();
}

ScreenProjection CurrentProjection()
{
    ScreenProjection p;
    glGetDoublev(GL_MODELVIEW_MATRIX, p.model);
    glGetDoublev(GL_PROJECTION_MATRIX, p.proj);
    glGetIntegerv(GL_VIEWPORT, p.view);
    return p;
}

} // namespace tv::render
