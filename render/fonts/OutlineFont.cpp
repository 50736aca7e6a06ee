/*
 * Builds 256 display lists from a Qt font, one per 8-bit code, and draws byte strings through them
 * in a window-sized orthographic projection. Glyph paths are made at 100 pixels and scaled down by
 * that height, then drawn as line loops or passed to a GLU tessellator whose callbacks emit
 * primitives into the list being compiled. Each list ends by translating by the glyph's advance,
 * so calling lists in sequence lays a string out.
 */
#include "render/fonts/OutlineFont.h"

#include "render/fonts/CharacterText.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <GL/gl.h>
#include <GL/glu.h>

#include <deque>
#include <array>

namespace tv {

namespace {

// The pixel height of the glyph paths; every coordinate and advance is divided by it, so a glyph
// 70 pixels tall becomes 0.7 units.
constexpr double kHeight = 100.0;

void TessBegin(GLenum type) { glBegin(type); }
void TessEnd() { glEnd(); }
void TessVertex(void* data) { glVertex3dv(static_cast<const GLdouble*>(data)); }
// The tessellator calls this where contours cross; the point goes into the deque passed as polygon
// data, whose growth leaves earlier element addresses valid, and that address becomes the vertex
// data.
void TessCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* user)
{
    auto* store = static_cast<std::deque<std::array<GLdouble, 3>>*>(user);
    store->push_back({coords[0], coords[1], coords[2]});
    *out = store->back().data();
}

// The glyph's subpaths as polygons in em units (y down, as the path has it).
void DrawGlyph(const QPainterPath& path, bool outlines, GLUtesselator* tess)
{
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    // Without a tessellator the glyph falls back to outlines.
    if (outlines || !tess) {
        for (const QPolygonF& poly : polygons) {
            glBegin(GL_LINE_LOOP);
            for (const QPointF& p : poly)
                glVertex3d(p.x() / kHeight, p.y() / kHeight, 0.0);
            glEnd();
        }
        return;
    }
    std::deque<std::array<GLdouble, 3>> store;
    // Odd winding leaves inner contours, such as the hole of an 'o', unfilled.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessBeginPolygon(tess, &store);
    for (const QPolygonF& poly : polygons) {
        gluTessBeginContour(tess);
        for (const QPointF& p : poly) {
            store.push_back({p.x() / kHeight, p.y() / kHeight, 0.0});
            gluTessVertex(tess, store.back().data(), store.back().data());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
}

} // namespace

unsigned OutlineFont::Build(const QFont& source, bool outlines)
{
    Release();
    const GLuint first = glGenLists(256);
    if (first == 0)
        return 0;
    QFont font(source);
    font.setPixelSize(static_cast<int>(kHeight));
    const QFontMetricsF metrics(font);
    GLUtesselator* tess = gluNewTess();
    if (tess) {
        gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&TessBegin));
        gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&TessEnd));
        gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&TessVertex));
        gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&TessCombine));
    }
    for (int code = 0; code < 256; ++code) {
        const QString text = CharacterText(code);
        // A list is compiled for every code, including empty ones, so any byte passed to
        // glCallLists names a list; codes below 32 draw nothing and do not advance.
        glNewList(first + code, GL_COMPILE);
        if (!text.isEmpty()) {
            QPainterPath path;
            path.addText(0.0, 0.0, font, text);
            DrawGlyph(path, outlines, tess);
            glTranslated(metrics.horizontalAdvance(text) / kHeight, 0.0, 0.0);
        }
        glEndList();
    }
    if (tess)
        gluDeleteTess(tess);
    base = first;
    return base;
}

void OutlineFont::Release()
{
    if (base)
        glDeleteLists(base, 256);
    base = 0;
}

// Example: angle 120 without keepReadable lies in (90, 270) and becomes 300; with keepReadable, 30
// becomes 210; flip adds a further 180.
float TextTurn(float angle, bool keepReadable, bool flip)
{
    float a = angle;
    const bool turn = keepReadable ? (a > 270.0f || a < 90.0f) : (a > 90.0f && a < 270.0f);
    if (turn)
        a += 180.0f;
    if (flip)
        a += 180.0f;
    return a;
}

void OutlineFont::Text(const std::string& text, int x, int y, int width, int height, bool keepReadable, bool flip) const
{
    // Nothing is drawn when there are no lists or any scale is zero.
    if (text.empty() || base == 0 || scaleX == 0.0f || scaleY == 0.0f || scaleZ == 0.0f)
        return;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, 10.0, -10.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    glDisable(GL_LIGHTING);
    // Window y runs down from the top, OpenGL's up from the bottom, so y = 20 in a 600-pixel
    // window lands at 580.
    glTranslatef(static_cast<float>(x), static_cast<float>(height - y), 0.0f);
    // The glyphs are held with y down; the half turn about X stands them upright.
    glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(TextTurn(angle, keepReadable, flip), 0.0f, 0.0f, 1.0f);
    glScalef(scaleX, scaleX, scaleX);
    glTranslatef(-static_cast<float>(text.size()) / 4.0f, 0.0f, 0.0f);
    glRasterPos3f(0.0f, 0.0f, 0.0f);
    GLint savedBase = 0;
    // The caller's list base is saved and restored afterwards, because glCallLists adds it to
    // every byte.
    glGetIntegerv(GL_LIST_BASE, &savedBase);
    glListBase(base);
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glListBase(static_cast<GLuint>(savedBase));
    if (lit)
        glEnable(GL_LIGHTING);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

} // namespace tv
