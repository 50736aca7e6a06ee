/*
 * Fixed-function OpenGL helpers the support pictures draw with: a projector fixed to the matrices
 * in force when it is made, bitmap glyphs placed at model points, lines, quads taken from a symbol
 * mesh's index array, and filled 13-point rings. Every helper works on the current GL context and
 * leaves behind the colour it sets. Line width goes back to 1, the unpack alignment is restored,
 * and the vertex and normal client arrays are switched off again before each helper returns.
 * directionGlyph builds on the others: it sizes its unit through currentProjector, then draws four
 * lines.
 */
#include "render/supports/SupportGl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tv {

namespace gl {

PixelProjector currentProjector()
{
    GLdouble model[16], proj[16];
    GLint view[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, view);
    // The matrices and viewport are copied into arrays that the lambda holds by value, so later GL
    // matrix changes do not move this projector.
    std::array<GLdouble, 16> m, p;
    std::copy(model, model + 16, m.begin());
    std::copy(proj, proj + 16, p.begin());
    std::array<GLint, 4> v{view[0], view[1], view[2], view[3]};
    return [m, p, v](const SVec3& at, float& px, float& py) {
        GLdouble wx, wy, wz;
        // A failed projection or a non-finite window point reports false; y counts up from the
        // viewport's bottom, as in GL window coordinates.
        if (gluProject(at.x, at.y, at.z, m.data(), p.data(), v.data(), &wx, &wy, &wz) != GL_TRUE)
            return false;
        px = static_cast<float>(wx);
        py = static_cast<float>(wy);
        return std::isfinite(px) && std::isfinite(py);
    };
}

void colour(const Rgb& c) { glColor3f(c.r, c.g, c.b); }

void lighting(bool on)
{
    if (on)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
}

bool wireframe()
{
    // Starting from fill means the styles read as not wireframe if the query writes nothing; both
    // front and back modes are checked.
    GLint mode[2] = {GL_FILL, GL_FILL};
    glGetIntegerv(GL_POLYGON_MODE, mode);
    return mode[0] == GL_LINE || mode[1] == GL_LINE;
}

void bitmapGlyph(const GlyphBitmap& glyph, const SVec3& at, const Rgb& c)
{
    GLint alignment = 4;
    // The caller's alignment is read first and put back at the end, so other pixel transfers keep
    // it.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);   // rows are two bytes wide
    colour(c);
    glRasterPos3f(at.x, at.y, at.z);
    // Zero moves leave the raster position where it was; the glyph's origin places it around the
    // projected point.
    glBitmap(glyph.width, glyph.height, glyph.originX, glyph.originY, 0.0f, 0.0f, glyph.rows);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void faultMarker(const SVec3& at)
{
    static const unsigned char fill[24] = {0x00, 0x00, 0x10, 0x00, 0x38, 0x00, 0x7C, 0x00,
                                           0x38, 0x00, 0x10, 0x00};
    static const unsigned char outline[24] = {0x10, 0x00, 0x28, 0x00, 0x44, 0x00, 0x82, 0x00,
                                              0x44, 0x00, 0x28, 0x00, 0x10, 0x00};
    // Drawn in this order, so the black outline lands over the cyan fill.
    bitmapGlyph({10, 12, 3.0f, 3.0f, fill}, at, {0.0f, 1.0f, 1.0f});
    bitmapGlyph({10, 12, 3.0f, 3.0f, outline}, at, {0.0f, 0.0f, 0.0f});
}

void line(const SVec3& a, const SVec3& b, float width)
{
    glLineWidth(width);
    glBegin(GL_LINES);
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
    glEnd();
    // The width is reset to 1 so lines drawn later at the default width are not thickened.
    glLineWidth(1.0f);
}

void directionGlyph(const SVec3& at, const SVec3& direction, float pixelScale, const Rgb& c,
                    float thickWidth1, float thickWidth2)
{
    // A unit of 0 or less draws nothing.
    const float w = directionGlyphUnit(currentProjector(), at, direction, pixelScale);
    if (w <= 0.0f)
        return;
    colour(c);
    // With w = 2, the lines run 0 to 8, 8 to 12, 16 to 20 and 20 to 30 model units from `at`
    // against the direction, leaving a gap from 12 to 16.
    auto point = [&](float k) { return at - direction * (k * w); };
    line(point(0), point(4), 1.0f);
    line(point(4), point(6), thickWidth1);
    line(point(8), point(10), thickWidth2);
    line(point(10), point(15), 1.0f);
}

void quads(const SymbolMesh& mesh, int first, int count)
{
    // A run past the index capacity, a non-positive count or an empty mesh draws nothing, so no
    // read goes beyond the arrays.
    if (first < 0 || count <= 0 || first + count > mesh.indexCapacity() || mesh.vertexCount() == 0)
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.vertices.data());
    glNormalPointer(GL_FLOAT, 0, mesh.normals.data());
    // Only whole quads are drawn, starting at offset `first` in the index array; a count of 10
    // draws 8 indices.
    glDrawElements(GL_QUADS, count - count % 4, GL_UNSIGNED_INT, mesh.indices.data() + first);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void discWithNormal(const SymbolMesh& mesh, int first, const SVec3& n)
{
    // The whole 13-point ring must be present, though only its first 12 points are drawn, all with
    // the one normal set before them.
    if (first < 0 || first + 13 > mesh.vertexCount())
        return;
    glNormal3f(n.x, n.y, n.z);
    glBegin(GL_POLYGON);
    for (int k = 0; k < 12; ++k) {
        const SVec3 v = mesh.vertex(first + k);
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
}

void disc(const SymbolMesh& mesh, int first)
{
    if (first < 0 || first + 13 > mesh.vertexCount())
        return;
    // The ring's plane normal; a ring of zero radius has none and keeps (0, 0, 1).
    const SVec3 a = mesh.vertex(first), b = mesh.vertex(first + 3), c = mesh.vertex(first + 6);
    // The normal is the cross product of the edges from ring point 0 to points 3 and 6, so it
    // follows the ring's winding.
    SVec3 n = cross(b - a, c - a);
    n = n.length() > kTinyLength ? normalisedOrSame(n) : SVec3{0, 0, 1};
    discWithNormal(mesh, first, n);
}

} // namespace gl

} // namespace tv
