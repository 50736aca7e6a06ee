// The line pictures of the elements: the line model, the deformed line model,
// the local axes and a bend's tangent lines.

#include "render/elements/ElementPainter.h"

#include "geometry/elements/BeamElement.h"
#include "geometry/elements/BendElement.h"
#include "geometry/elements/ElementSettings.h"
#include "geometry/elements/ScreenProjection.h"
#include "geometry/elements/ValveElement.h"
#include "render/elements/BatchDraw.h"
#include "render/elements/GlDraw.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using tv::Vec3;

namespace {

// Compares exactly, so only a first colour of exactly 0.6 in all three channels counts as grey;
// DrawElementLine then keeps the base width and draws in black in colour mode.
bool IsGrey(const tv::Rgb& c) { return c.r == 0.6f && c.g == 0.6f && c.b == 0.6f; }

void Vertex(const Vec3& p) { glVertex3f(p.x, p.y, p.z); }

// Each call opens and closes its own glBegin/glEnd block, so it must not be called inside another
// one.
void Line(const Vec3& a, const Vec3& b)
{
    glBegin(GL_LINES);
    Vertex(a);
    Vertex(b);
    glEnd();
}

// The circle of the flexible element in the line model, bottom row first.
const GLubyte kFlexCircle[32] = {0x07, 0xC0, 0x18, 0x20, 0x20, 0x08, 0x40, 0x04, 0x40, 0x04, 0x80,
                                 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0x40, 0x04,
                                 0x40, 0x04, 0x20, 0x08, 0x18, 0x20, 0x07, 0xC0, 0x00, 0x00};

// The per-kind line-model outline, its first ring moved by ds and its last by de.
void DrawOutline(const Element& e, const Vec3& ds, const Vec3& de, bool deformed, bool colourMode)
{
    const std::int16_t type = e.Type();
    const Vec3& start = e.Start();
    const Vec3& direction = e.Direction();
    // The mesh is built anew on each call; the cases below read its vertices by fixed,
    // kind-specific indices, so they depend on the vertex order MakeMesh gives each kind.
    const tv::ElementMesh mesh = e.MakeMesh();
    // Vertex i of the mesh moved by the interpolated translation at fraction f.
    auto at = [&](int i, float f) { return mesh.Vertex(i) + ds + (de - ds) * f; };
    // Closed four-corner outline: a and b sit on the start ring (f = 0, moved by ds), c and d on
    // the end ring (f = 1, moved by de).
    auto loop = [&](int a, int b, int c, int d) {
        glBegin(GL_LINE_LOOP);
        Vertex(at(a, 0.0f));
        Vertex(at(b, 0.0f));
        Vertex(at(c, 1.0f));
        Vertex(at(d, 1.0f));
        glEnd();
    };
    // Only the outlines that follow the view direction need the matrices.
    std::optional<tv::ScreenProjection> view;
    // The projection is fetched at most once per call and only when a case asks for it, so the
    // bend, rigid and default cases never query it.
    auto View = [&]() -> const tv::ScreenProjection& {
        if (!view)
            view = tv::render::CurrentProjection();
        return *view;
    };
    // The answer selects which side pair of vertices gives the visible outline: 0 and 2 with their
    // counterparts, or 1 and 3.
    auto SilhouettePair02 = [&] { return e.SilhouettePair02(mesh, View()); };

    switch (type) {
    case tv::kBend:
    case tv::kJacketBend: {
        const std::vector<Vec3> centres = static_cast<const BendElement*>(&e)->RingCentres(mesh);
        const int rings = static_cast<int>(centres.size());
        glBegin(GL_LINE_STRIP);
        for (int k = 0; k < rings; ++k) {
            // Each ring centre moves by the translation interpolated along the bend; with 5 rings,
            // ring 2 gets f = 2/4 = 0.5, halfway between ds and de, and a single ring gets f = 0.
            const float f = rings > 1 ? static_cast<float>(k) / static_cast<float>(rings - 1) : 0.0f;
            const Vec3 c = centres[static_cast<std::size_t>(k)] + ds + (de - ds) * f;
            Vertex(c);
        }
        glEnd();
        break;
    }
    case tv::kReducer:
    case tv::kJacketReducer:
        if (SilhouettePair02())
            loop(0, 2, 12, 10);
        else
            loop(1, 3, 13, 11);
        break;
    case tv::kValve: {
        const auto* valve = static_cast<const ValveElement*>(&e);
        if (!valve->IsDrawn())
            break;
        const bool pair02 = SilhouettePair02();
        // Equal radii give a straight body: its side outline, a line from the body's middle along
        // the actuator vector and, in the undeformed picture only, a sphere at the actuator's tip.
        if (valve->GetRadius() == valve->GetEndRadius()) {
            if (pair02)
                loop(0, 2, 10, 12);
            else
                loop(1, 3, 11, 13);
            // The midpoint moves by the mean of the two end translations, so in the deformed
            // picture the actuator follows the element's middle.
            const Vec3 M = start + direction * (0.5f * valve->GetLength()) + (ds + de) * 0.5f;
            Line(M, M + valve->Actuator());
            if (!deformed) {
                glColor3f(0.851f, 0.506f, 0.153f);
                glPushMatrix();
                const Vec3 tip = M + valve->Actuator();
                const float radius = 0.1f * valve->GetLength();
                // The slice count follows the sphere's size in screen pixels; when SphereSlices
                // gives no positive count, a single point is drawn at the tip instead.
                const int slices = tv::SphereSlices(View().PixelRadius(tip, radius));
                glTranslatef(tip.x, tip.y, tip.z);
                if (slices > 0) {
                    tv::gl::Sphere(radius, slices, slices);
                } else {
                    glBegin(GL_POINTS);
                    glVertex3f(0.0f, 0.0f, 0.0f);
                    glEnd();
                }
                glPopMatrix();
            }
        } else {
            // Unequal radii draw a triangle: vertex 0 takes fraction apexAt (1, moved by de, when
            // the end radius is zero, else 0), and the other two corners take 1 − apexAt.
            const float apexAt = valve->GetEndRadius() == 0.0f ? 1.0f : 0.0f;
            glBegin(GL_LINE_LOOP);
            Vertex(at(0, apexAt));
            Vertex(at(pair02 ? 1 : 2, 1.0f - apexAt));
            Vertex(at(pair02 ? 3 : 4, 1.0f - apexAt));
            glEnd();
        }
        break;
    }
    case tv::kExpansionJoint:
    case tv::kJacketExpansionJoint: {
        const int a = SilhouettePair02() ? 0 : 1;
        const int ring = 5;
        // Indices step by ring = 5 per ring, so 14 * ring + a lies on ring 14; the cross lines sit
        // on rings 2 to 12 at fraction u/14, e.g. ring 6 at 6/14 ≈ 0.43 of the way from ds to de.
        loop(a, a + 2, 14 * ring + a + 2, 14 * ring + a);
        glBegin(GL_LINES);
        for (int u = 2; u <= 12; u += 2) {
            const float f = static_cast<float>(u) / 14.0f;
            Vertex(at(u * ring + a, f));
            Vertex(at(u * ring + a + 2, f));
        }
        glEnd();
        break;
    }
    case tv::kRigid:
    case tv::kJacketRigid: {
        // Lighting is saved and restored so the stippled line takes the plain current colour; in
        // the deformed picture the caller's colour is kept.
        const GLboolean lit = glIsEnabled(GL_LIGHTING);
        glDisable(GL_LIGHTING);
        glLineWidth(3.0f);
        // A repeat factor of 2 stretches each bit of the stipple pattern over two pixels.
        glLineStipple(2, 0xF99F);
        glEnable(GL_LINE_STIPPLE);
        if (!deformed)
            glColor3f(0.9f, 0.6f, 0.1f);
        Line(start + ds, start + direction * e.GetLength() + de);
        glDisable(GL_LINE_STIPPLE);
        if (lit)
            glEnable(GL_LIGHTING);
        break;
    }
    case tv::kFlexible: {
        const int a = SilhouettePair02() ? 0 : 1;
        const float len = e.GetLength();
        // The undeformed picture is the fixed 16 by 16 bitmap placed at the start point with no
        // translation; the 7,7 origin puts that point near the bitmap's middle.
        if (!deformed) {
            glDisable(GL_LIGHTING);
            glRasterPos3f(start.x, start.y, start.z);
            glBitmap(16, 16, 7.0f, 7.0f, 0.0f, 0.0f, kFlexCircle);
            break;
        }
        glBegin(GL_LINES);
        // A zero length gives one cross line at the start; otherwise seven lines at eighths of the
        // length, e.g. j = 4 sits at half the length and is moved by (ds + de) / 2.
        if (len == 0.0f) {
            Vertex(mesh.Vertex(a) + ds);
            Vertex(mesh.Vertex(a + 2) + ds);
        } else {
            for (int j = 1; j <= 7; ++j) {
                const float f = static_cast<float>(j) / 8.0f;
                const Vec3 shift = direction * (len * f) + ds + (de - ds) * f;
                Vertex(mesh.Vertex(a) + shift);
                Vertex(mesh.Vertex(a + 2) + shift);
            }
        }
        glEnd();
        break;
    }
    case tv::kColdSpring: {
        const int a = SilhouettePair02() ? 0 : 1;
        // Two cross lines: the start pair moved by ds and the pair 15 vertices later moved by de.
        glBegin(GL_LINES);
        Vertex(at(a, 0.0f));
        Vertex(at(a + 2, 0.0f));
        Vertex(at(15 + a, 1.0f));
        Vertex(at(15 + a + 2, 1.0f));
        glEnd();
        break;
    }
    default: {  // pipe, beam, jacket pipe
        const Vec3 end = start + direction * e.GetLength();
        if (deformed) {
            Line(start + ds, end + de);
            break;
        }
        // In colour mode, an element with a first extra array is drawn as two segments that meet
        // at the midpoint instead of one.
        const bool split = e.ExtraArray(0) != nullptr && colourMode;
        const Vec3 mid = (start + end) * 0.5f;
        glBegin(GL_LINES);
        Vertex(start);
        if (split) {
            Vertex(mid);
            Vertex(mid);
        }
        Vertex(end);
        glEnd();
        break;
    }
    }
}

} // namespace

namespace tv::render {

void DrawElementLine(const Element& e, const ElementDrawSettings& draw, bool colourMode, bool teeMarks)
{
    const std::int16_t type = e.Type();
    const Vec3& start = e.Start();
    const Vec3& direction = e.Direction();
    // Hidden elements and branch-end points return before the line width is read, so there is
    // nothing to restore.
    if (!e.shown || type == tv::kBranchEnd)
        return;
    const float base = draw.lineWidth;
    GLfloat saved = 1.0f;
    // The width in force on entry is saved so the last step can put it back; every width set in
    // between is a multiple of base.
    glGetFloatv(GL_LINE_WIDTH, &saved);
    float width = base;
    const tv::Rgb first = e.FirstColour();
    const bool grey = IsGrey(first);
    // In colour mode a non-grey first colour is drawn in that colour at twice the base width and a
    // grey one in black; outside colour mode the caller's colour and the base width stay.
    if (colourMode) {
        if (!grey) {
            width *= 2.0f;
            const tv::Rgb c = first;
            glColor3f(c.r, c.g, c.b);
        } else {
            glColor3f(0.0f, 0.0f, 0.0f);
        }
    }
    glLineWidth(width);

    // A beam without a tube body is one line: in its body colour at 2× width, or, when
    // result-coloured, at 3× width in one of two fixed colours picked by IsGrey; the width then
    // goes back for the later marks.
    if (type == tv::kBeam && !e.HasTubeBody()) {
        const auto* beam = static_cast<const BeamElement*>(&e);
        const Vec3 end = start + direction * beam->GetLength();
        if (!beam->ResultColoured()) {
            glColor3f(beam->BodyColour().r, beam->BodyColour().g, beam->BodyColour().b);
            glLineWidth(width * 2.0f);
        } else {
            if (grey)
                glColor3f(0.6117647f, 0.6117647f, 0.6117647f);
            else
                glColor3f(0.0f, 0.7f, 0.5f);
            glLineWidth(width * 3.0f);
        }
        Line(start, end);
        glLineWidth(width);
    } else {
        DrawOutline(e, Vec3(), Vec3(), false, colourMode);
    }
    if (e.IsBend())
        DrawBendIntersection(*static_cast<const BendElement*>(&e));

    if (teeMarks) {
        Vec3 ends[4];
        // TeeMarks fills ends with point pairs and returns how many pairs; ends has room for two
        // pairs.
        const int marks = e.TeeMarks(ends);
        glColor3f(0.0f, 0.0f, 0.0f);
        glLineWidth(base * 3.0f);
        for (int k = 0; k < marks; ++k)
            Line(ends[2 * k], ends[2 * k + 1]);
    }
    glLineWidth(saved);
}

void DrawDeformedLine(const Element& e, const Vec3& ds, const Vec3& de, bool forms)
{
    if (e.Type() == tv::kBranchEnd)
        return;
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    if (forms)
        glColor3f(0.9f, 0.0f, 0.0f);
    else
        glColor3f(0.0f, 0.6f, 0.0f);
    // colourMode is passed as false and deformed as true, so the default kinds take the single
    // translated line and never the midpoint split.
    DrawOutline(e, ds, de, true, false);
    glLineWidth(1.0f);
}

void DrawLocalAxes(const Element& e, unsigned fontListBase)
{
    const std::int16_t type = e.Type();
    const Vec3& start = e.Start();
    const Vec3& direction = e.Direction();
    // Axis length is twice the size measure times axesScale, e.g. a measure of 0.1 with a scale of
    // 1 gives 0.2.
    const float a = 2.0f * e.GetSizeMeasure() * e.axesScale;
    Vec3 origin, A, H, N;
    // A bend's frame sits at its intersection point: A along the start direction, N perpendicular
    // to both tangents, and H = N × A in the bend plane, giving the right-handed set A, H, N.
    if (e.IsBend()) {
        const float* o = e.GetEndDirection();
        const Vec3 out = o ? Vec3(o[0], o[1], o[2]) : Vec3();
        origin = *e.GetIntersectionPoint() + e.axesOffset;
        A = direction;
        N = tv::normalised(tv::cross(A, out));
        H = tv::normalised(tv::cross(N, A));
    } else {
        origin = start + e.axesOffset;
        // Elements longer than 2e-5 get the frame at their midpoint; shorter ones keep it at the
        // start.
        if (e.GetLength() > 2e-5f)
            origin += direction * (0.5f * e.GetLength());
        A = direction;
        // A direction within 1e-4 of vertical in x and y takes H = +y, because +z × A would be
        // nearly zero; otherwise H is the horizontal +z × A and N = A × H.
        if (std::fabs(direction.x) <= 1e-4f && std::fabs(direction.y) <= 1e-4f) {
            H = Vec3(0.0f, 1.0f, 0.0f);
            N = tv::cross(A, H);
        } else {
            H = tv::normalised(tv::cross(Vec3(0.0f, 0.0f, 1.0f), A));
            N = tv::normalised(tv::cross(A, H));
        }
        if (type == tv::kBeam) {
            const float handed = static_cast<const BeamElement*>(&e)->Handed();
            // Handed is turned into radians with π/180 and rotates H and N about A; e.g. 90 makes
            // H the old N and N the old −H.
            if (std::fabs(handed) >= 2e-5f) {
                const float r = handed * 0.017453292f;
                const Vec3 h = H * std::cos(r) + N * std::sin(r);
                const Vec3 n = N * std::cos(r) - H * std::sin(r);
                H = h;
                N = n;
            }
        }
    }
    // With no explicit offset, the origin is lifted 1.05 radii clear of the element: along H when
    // |direction.z| ≥ 0.95 (within about 18° of vertical), otherwise straight up in z.
    if (std::fabs(e.axesOffset.x) <= 2e-5f && std::fabs(e.axesOffset.y) <= 2e-5f && std::fabs(e.axesOffset.z) <= 2e-5f) {
        const float lift = 1.05f * e.GetRadius();
        if (std::fabs(direction.z) >= 0.95f)
            origin += H * lift;
        else
            origin += Vec3(0.0f, 0.0f, lift);
    }
    glLineWidth(3.0f);
    glDisable(GL_LIGHTING);
    const Vec3 ends[3] = {origin + A * a, origin + H * a, origin + N * a};
    const float colours[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int k = 0; k < 3; ++k) {
        glColor3fv(colours[k]);
        Line(origin, ends[k]);
    }
    glColor3f(0.0f, 0.0f, 0.0f);
    const char letters[3] = {'A', 'H', 'N'};
    // Each letter calls the display list at fontListBase plus its character code, drawn at the
    // raster position of its axis end.
    glListBase(fontListBase);
    for (int k = 0; k < 3; ++k) {
        glRasterPos3f(ends[k].x, ends[k].y, ends[k].z);
        glCallLists(1, GL_UNSIGNED_BYTE, &letters[k]);
    }
    glLineWidth(1.0f);
    // Lighting ends enabled and the width ends at 1, whatever they were on entry.
    glEnable(GL_LIGHTING);
}

void DrawBendIntersection(const BendElement& bend)
{
    if (!bend.IsIntersectionShown())
        return;
    const Vec3& start = bend.Start();
    const Vec3& intersectionPoint = *bend.GetIntersectionPoint();
    const float* o = bend.GetEndDirection();
    const Vec3 endDirection(o[0], o[1], o[2]);
    const float tangentLength = bend.GetLength();
    // The polyline runs from the start to the intersection point and on for one element length
    // along the end direction, tracing the bend's two tangents.
    const Vec3 far = intersectionPoint + endDirection * tangentLength;
    glColor3f(0.9f, 0.5f, 0.0f);
    glLineWidth(1.0f);
    glLineStipple(2, 0xF99F);
    glEnable(GL_LINE_STIPPLE);
    glDisable(GL_LIGHTING);
    glBegin(GL_LINE_STRIP);
    glVertex3fv(start.data());
    glVertex3fv(intersectionPoint.data());
    glVertex3fv(far.data());
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    // The intersection point is marked 3 pixels wide; point size, line width and lighting end at
    // 1, 1 and on rather than at saved values.
    glPointSize(3.0f);
    glColor3f(0.0f, 0.5f, 0.9f);
    glBegin(GL_POINTS);
    glVertex3fv(intersectionPoint.data());
    glEnd();
    glPointSize(1.0f);
    glEnable(GL_LIGHTING);
}

} // namespace tv::render
