// The pictures of local weights, forces and movement indicators: glyphs in the line model, symbols in 3D.

#include "render/supports/SupportKindDraw.h"

#include "geometry/supports/LoadSupports.h"
#include "render/supports/SupportGl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

const unsigned char kWeightRows[] = {0x08, 0x00, 0x1C, 0x00, 0x3E, 0x00, 0x7F, 0x00, 0xFF, 0x80, 0x7F,
                                     0x00, 0x3E, 0x00, 0x1C, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     0x00, 0x00};

const GlyphBitmap kWeightGlyph{10, 12, 4.0f, 4.0f, kWeightRows};

// Draws every segment as one GL line at the given width, then resets the width to 1 so later lines
// are not widened.
void drawSegments(const std::vector<Segment>& segments, float width)
{
    glLineWidth(width);
    glBegin(GL_LINES);
    for (const Segment& s : segments) {
        glVertex3f(s.first.x, s.first.y, s.first.z);
        glVertex3f(s.second.x, s.second.y, s.second.z);
    }
    glEnd();
    glLineWidth(1.0f);
}

const SVec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Index 0 gives x and 1 gives y; any other index gives z.
float component(const SVec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

} // namespace

namespace tv::render {

void DrawGlyph(const ForceSpt& spt, float) { gl::bitmapGlyph(kWeightGlyph, spt.Position() + spt.Offset(), {1.0f, 0.0f, 0.0f}); }

void DrawSolid(const ForceSpt& spt, float)
{
    // The end fans read vertices up to 144, so a mesh under 145 vertices draws nothing.
    if (spt.IndexCount() == 0 || spt.Mesh().vertexCount() < 145)
        return;
    gl::colour({0.8f, 0.0f, 0.0f});
    auto vertex = [&](int i) {
        const SVec3 v = spt.Mesh().vertex(i), n = spt.Mesh().normal(i);
        glNormal3f(n.x, n.y, n.z);
        glVertex3f(v.x, v.y, v.z);
    };
    // A fan around vertex 0 over vertices 1 to 12, with vertex 1 repeated to close the ring.
    glBegin(GL_TRIANGLE_FAN);
    vertex(0);
    for (int i = 1; i <= 12; ++i)
        vertex(i);
    vertex(1);
    glEnd();
    gl::quads(spt.Mesh(), 0, 516);
    glBegin(GL_TRIANGLE_FAN);
    // This end is listed from 144 down to 131, so its winding runs against the index order.
    for (int i = 144; i >= 131; --i)
        vertex(i);
    glEnd();
}

void DrawGlyph(const tv::ForceLoad& spt, float)
{
    gl::colour({1.0f, 0.0f, 0.0f});
    drawSegments(axisArrows(spt.Position() + spt.Offset(), spt.ArrowLength(), spt.Values(), true), 1.0f);
}

void DrawSolid(const tv::ForceLoad& spt, float)
{
    if (!spt.HasResult())
        return;
    const SVec3 v = normalisedOrSame(spt.ResultVector());
    // A result vector still no longer than kTinyLength after normalising draws no arrow.
    if (v.length() <= kTinyLength)
        return;
    // The shaft radius is a thirtieth of the arrow length and the head starts at three quarters of
    // it: for l = 30 the shaft has radius 1 up to 22.5, and the head widens to 3 there and narrows
    // to 0 at 30.
    const float l = spt.ArrowLength();
    const float shaft = l / 30.0f;
    const SVec3 from = spt.Position() + spt.Offset();
    const SVec3 neck = from + v * (0.75f * l);
    const SVec3 tip = from + v * l;
    const auto tube = makeSupportTube(3);
    // Point 0 only gives the extrusion its leading direction.
    tube->AddPoint(from.x - v.x, from.y - v.y, from.z - v.z, 12, shaft);
    tube->AddPoint(from.x, from.y, from.z, 12, shaft);
    tube->AddPoint(neck.x, neck.y, neck.z, 12, shaft);
    // The neck point is repeated with three times the radius, so the tube steps out from the shaft
    // to the head.
    tube->AddPoint(neck.x, neck.y, neck.z, 12, 3.0f * shaft);
    tube->AddPoint(tip.x, tip.y, tip.z, 12, 0.0f);
    tube->Flush();
}

void DrawGlyph(const MovementIndicatorSpt& spt, float)
{
    // For Size 1 and Scale 5, l is 10: thin from 0 to 7, 5 pixels wide from 7 to 8, 3 wide from 8
    // to 9, thin again to 10.
    const float l = 2.0f * spt.Size() * spt.Scale();
    const SVec3 q = spt.Position() + spt.Offset();
    gl::colour({0.0f, 0.0f, 1.0f});
    const struct {
        float from, to, width;
    } parts[] = {{0.0f, 0.7f, 1.0f}, {0.7f, 0.8f, 5.0f}, {0.8f, 0.9f, 3.0f}, {0.9f, 1.0f, 1.0f}};
    // Only axes whose Direction component is non-zero get a bar, which always runs along the
    // positive axis whatever the component's sign.
    for (int a = 0; a < 3; ++a) {
        if (component(spt.Direction(), a) == 0.0f)
            continue;
        for (const auto& p : parts)
            gl::line(q + kAxes[a] * (p.from * l), q + kAxes[a] * (p.to * l), p.width);
    }
}

void DrawSolid(const MovementIndicatorSpt& spt, float)
{
    const float l = 2.0f * spt.Size() * spt.Scale();
    const SVec3 q = spt.Position() + spt.Offset();
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    gl::colour({0.0f, 0.0f, 1.0f});
    for (int a = 0; a < 3; ++a) {
        if (component(spt.Direction(), a) == 0.0f)
            continue;
        // Each bar pushes its own matrix, so its translation and rotation do not carry over to the
        // next axis.
        glPushMatrix();
        glTranslatef(q.x, q.y, q.z);
        // The quadric's cylinder runs along z.
        if (a == 0)
            glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
        else if (a == 1)
            glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        // Rotating 90° about y takes z onto +x, and -90° about x takes z onto +y; z itself needs
        // no turn. The radius is l/40, with 8 slices and 2 stacks.
        gluCylinder(quadric, l / 40.0f, l / 40.0f, l, 8, 2);
        glPopMatrix();
    }
    // The one quadric serves all three bars and is freed once they are drawn.
    gluDeleteQuadric(quadric);
}

} // namespace tv::render
