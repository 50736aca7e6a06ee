/*
 * Draws a tee only when the predicate holds for one of its elements. The solid body uses the tee's
 * paint colour, or the meshes' own colour arrays when the tee is unpainted. The marked body uses
 * either a fixed colour or the caller's current colour. The label is drawn through font display
 * lists, and the marker as two bitmaps at the tee's position.
 */
#include "render/tees/TeePainter.h"

#include "render/elements/GlDraw.h"

#include <cstring>

namespace {

// The fault marker: a cyan diamond with a black outline, 10 x 12, origin (3, 3).
const GLubyte kMarkerFill[24] = {0x00, 0x00, 0x10, 0x00, 0x38, 0x00, 0x7C, 0x00, 0x38, 0x00, 0x10, 0x00};
const GLubyte kMarkerEdge[24] = {0x10, 0x00, 0x28, 0x00, 0x44, 0x00, 0x82, 0x00, 0x44, 0x00, 0x28, 0x00, 0x10, 0x00};

// Draws every renderer's mesh as indexed quads. colourArray chooses whether the mesh's per-vertex
// colours are used.
void DrawBodies(const TeePipe& tee, bool colourArray)
{
    for (const auto& r : tee.Renderers())
        tv::gl::DrawIndexed(r->Mesh(), GL_QUADS, colourArray);
}

} // namespace

namespace tv::render {

void DrawTee(const TeePipe& tee, const TeePipe::ElementPredicate& predicate)
{
    if (!tee.AnyHolds(predicate))
        return;
    if (tee.Painted())
        glColor3fv(tee.PaintColour());
    // The colour array is used only when the tee is unpainted, so per-vertex colours never
    // override the paint colour.
    DrawBodies(tee, !tee.Painted());
}

void DrawTeeMarked(const TeePipe& tee, const TeePipe::ElementPredicate& predicate, bool coloured)
{
    if (!tee.AnyHolds(predicate))
        return;
    if (coloured)
        glColor3f(0.5f, 0.75f, 0.27f);
    // With no colour array, the colour set here (or the caller's, when coloured is false) applies
    // to all bodies.
    DrawBodies(tee, false);
}

void DrawTeeLabel(const TeePipe& tee, const TeePipe::ElementPredicate& predicate, unsigned fontListBase,
                  const Vec3& shift)
{
    if (!tee.AnyHolds(predicate))
        return;
    const Vec3 p = tee.Position() + shift;
    glRasterPos3f(p.x, p.y, p.z);
    glListBase(fontListBase);
    // Each label byte is an offset from fontListBase and calls that display list. strlen means the
    // label must end with a NUL.
    glCallLists(static_cast<GLsizei>(std::strlen(tee.Label())), GL_UNSIGNED_BYTE, tee.Label());
}

void DrawTeeMarker(const TeePipe& tee, const TeePipe::ElementPredicate& predicate)
{
    if (!tee.AnyHolds(predicate))
        return;
    const Vec3& at = tee.Position();
    // The raster colour is taken when the raster position is set.
    glColor3f(0.0f, 1.0f, 1.0f);
    glRasterPos3f(at.x, at.y, at.z);
    glBitmap(10, 12, 3.0f, 3.0f, 0.0f, 0.0f, kMarkerFill);
    glColor3f(0.0f, 0.0f, 0.0f);
    glRasterPos3f(at.x, at.y, at.z);
    // The edge bitmap is drawn after the fill at the same point, so it lies over the fill.
    glBitmap(10, 12, 3.0f, 3.0f, 0.0f, 0.0f, kMarkerEdge);
}

} // namespace tv::render
