/*
 * Draws each visible dimension of the list in OpenGL immediate mode: the line segments of its
 * built shape, each at its own width, then its text and comment through an outline font placed at
 * projected window positions. SetFont only records the font and marks it dirty, and EnsureFont
 * rebuilds the font lists at the next Draw for whatever context is current then. DrawAnchors emits
 * each dimension's anchor points under a name equal to its id, so that a selection pass can report
 * which dimension was hit.
 */
#include "render/scene/DimensionLayer.h"

#include <QOpenGLContext>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace tv {

namespace {

constexpr std::array<std::uint8_t, 3> kHoverRed{238, 0, 0};

// Window position of a model point with the current matrices, y down from the top.
bool Project(const Vec3& p, double& x, double& y)
{
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx = 0, wy = 0, wz = 0;
    if (gluProject(p.x, p.y, p.z, model, projection, viewport, &wx, &wy, &wz) != GL_TRUE)
        return false;
    if (!std::isfinite(wx) || !std::isfinite(wy))
        return false;
    x = wx;
    // gluProject measures y up from the viewport's bottom, and this flips it: with viewport (0, 0,
    // 800, 600) and wy = 100, y becomes 500.
    y = viewport[1] + viewport[3] - wy;
    return true;
}

} // namespace

void DimensionLayer::SetFont(const QFont& f, bool asOutlines)
{
    font = f;
    outlines = asOutlines;
    // A pixel size wins, else the point size is rounded (12.4 gives 12); if neither is positive,
    // 19 is used.
    const int px = f.pixelSize() > 0 ? f.pixelSize() : static_cast<int>(std::lround(f.pointSizeF()));
    fontSize = px > 0 ? px : 19;
    fontDirty = true;
}

void DimensionLayer::EnsureFont()
{
    const void* context = QOpenGLContext::currentContext();
    // Rebuilds only when the font changed, the context changed or no lists exist yet.
    if (!fontDirty && fontContext == context && glFont.Base())
        return;
    // Lists of another context are gone with it; only delete our own.
    if (fontContext == context)
        glFont.Release();
    glFont.Build(font, outlines);
    fontContext = context;
    fontDirty = false;
}

void DimensionLayer::DrawText(const Dimension& d, const DimensionShape& s, const std::string& text, int down)
{
    double x = 0, y = 0;
    // Nothing is drawn for an empty text or an anchor that does not project.
    if (text.empty() || !Project(s.textAnchor, x, y))
        return;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    float angle = 0.0f;
    int shiftRight = 0;
    if (s.followsLine) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The text is rotated only when the dimension asks for it and both line ends project;
        // otherwise it stays horizontal.
        if (d.rotatedText && Project(s.lineFrom, x1, y1) && Project(s.lineTo, x2, y2))
            angle = static_cast<float>(DimensionTextAngle(x1, y1, x2, y2));
    } else {
        // Texts not following a line are shifted right by an amount taken from their length and
        // the font size.
        shiftRight = RadiusTextShift(static_cast<int>(text.size()), d.fontSize);
    }
    glFont.angle = angle;
    glFont.scaleX = glFont.scaleY = glFont.scaleZ = static_cast<float>(d.fontSize);
    const double px = x + d.shiftX + shiftRight;
    const double py = y + d.shiftY + down;
    // Keeps the int casts below in range when a point projects far outside the window.
    if (std::fabs(px) > 1e6 || std::fabs(py) > 1e6)
        return;
    glFont.Text(text, static_cast<int>(px), static_cast<int>(py), viewport[2], viewport[3]);
}

void DimensionLayer::Draw()
{
    if (!list || list->Empty())
        return;
    EnsureFont();
    GLfloat savedWidth = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &savedWidth);
    for (const DimensionList::Ptr& p : list->Items()) {
        Dimension& d = *p;
        if (!d.visible)
            continue;
        // Colour and font size are written into the dimension itself before its shape is built,
        // each frame.
        d.colour = d.id == hovered ? kHoverRed : colour;
        d.fontSize = fontSize;
        glColor3ub(d.colour[0], d.colour[1], d.colour[2]);
        const DimensionShape s = BuildDimensionShape(d);
        for (const DimensionSegment& seg : s.segments) {
            glLineWidth(static_cast<float>(seg.width));
            glBegin(GL_LINES);
            glVertex3fv(seg.from.data());
            glVertex3fv(seg.to.data());
            glEnd();
        }
        // Each dimension starts again from width 1; the width found before the loop is put back at
        // the end.
        glLineWidth(1.0f);
        if (!s.hasText)
            continue;
        DrawText(d, s, d.Text(), 0);
        // The comment goes 20 pixels below the main text, since y grows downward here.
        DrawText(d, s, d.comment, 20);
    }
    glLineWidth(savedWidth);
}

bool DimensionLayer::DrawAnchors() const
{
    if (!list || list->Empty())
        return false;
    bool any = false;
    for (const DimensionList::Ptr& p : list->Items()) {
        if (!p->visible)
            continue;
        const std::vector<Vec3> points = DimensionAnchors(*p);
        if (points.empty())
            continue;
        any = true;
        glLoadName(static_cast<GLuint>(p->id));
        glBegin(GL_POINTS);
        for (const Vec3& v : points)
            glVertex3fv(v.data());
        glEnd();
    }
    return any;
}

} // namespace tv
