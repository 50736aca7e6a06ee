// The solid pictures of the element kinds: the mesh's quads and caps, the
// jacket shells, a valve's body and actuator, a short flexible element's sphere
// and a rigid element's dashed line.

#include "render/elements/ElementPainter.h"

#include "geometry/elements/BeamElement.h"
#include "geometry/elements/BendElement.h"
#include "geometry/elements/FlexibleElement.h"
#include "geometry/elements/RigidElement.h"
#include "geometry/elements/ValveElement.h"
#include "geometry/mesh/MeshBuilders.h"
#include "render/elements/GlDraw.h"

#include <GL/gl.h>

using tv::Vec3;

namespace {

// The mesh's quads in its colours.
void DrawMeshQuads(const tv::ElementMesh& mesh) { tv::gl::DrawIndexed(mesh, GL_QUADS, true); }

// Draws count consecutive vertices from firstVertex as one polygon with a single flat normal; the
// normal array is off during the draw so glNormal3f applies, and is enabled again afterwards.
void DrawCap(const Element& e, const tv::ElementMesh& mesh, int firstVertex, int count, const Vec3& normal)
{
    glDisableClientState(GL_NORMAL_ARRAY);
    glNormal3f(normal.x, normal.y, normal.z);
    tv::gl::DrawArrays(mesh, GL_POLYGON, firstVertex, count, true);
    glEnableClientState(GL_NORMAL_ARRAY);
}

// Translucent shell of the jacket kinds: its quads, then the caps where no
// neighbouring element continues the jacket.
void DrawJacketShell(const Element& e, int sides, int startCapVertex, int endCapVertex, const Vec3& startNormal,
                     const Vec3& endNormal, const Element* previous, const Element* next)
{
    // Hidden jacket elements return before any mesh is built.
    if (!e.shown)
        return;
    const tv::ElementMesh mesh = e.MakeMesh();
    if (mesh.Empty())
        return;
    // Blending and back-face culling are on only for the shell, and both are switched off at the
    // end rather than restored.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    tv::gl::DrawIndexed(mesh, GL_QUADS, true);
    // CapsFor looks at the neighbouring elements to decide which ends to close; an end that
    // another element continues stays open.
    const Element::CapChoice c = e.CapsFor(true, previous, next);
    if (c.end)
        DrawCap(e, mesh, endCapVertex, sides, endNormal);
    if (c.start)
        DrawCap(e, mesh, startCapVertex, sides, startNormal);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

// A tube with its two end caps when `caps` (the end only when long enough).
void DrawTube(const Element& e, const tv::ElementMesh& mesh, bool caps, int sides, int endCapVertex,
              const Vec3& endNormal)
{
    DrawMeshQuads(mesh);
    if (caps) {
        // The end cap is skipped for lengths under 0.1, while the start cap, facing back along the
        // direction, is drawn whenever caps is set.
        if (e.GetLength() >= 0.1f)
            DrawCap(e, mesh, endCapVertex, sides, endNormal);
        DrawCap(e, mesh, 0, sides, -e.Direction());
    }
}

// The dashed orange line of a rigid element without a tube body, as
// render::DrawDashed draws a batch of them; the lighting is left as it was.
void DrawRigidLine(const Element& e)
{
    const Vec3 start = e.Start();
    const Vec3 end = start + e.Direction() * e.GetLength();
    // Lighting is read first so it can be restored; colour and width come from Element constants,
    // and the width ends at 1.
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    const tv::Rgb& c = Element::kDashedLineColour;
    glColor3f(c.r, c.g, c.b);
    glLineWidth(Element::kDashedLineWidth);
    glLineStipple(2, 0xF99F);
    glEnable(GL_LINE_STIPPLE);
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    glVertex3fv(start.data());
    glVertex3fv(end.data());
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(1.0f);
    if (lit)
        glEnable(GL_LIGHTING);
}

void DrawBeam(const BeamElement& beam, bool caps, int sides)
{
    const tv::ElementMesh mesh = beam.MakeMesh();
    if (mesh.Empty())
        return;
    if (beam.HasTubeBody()) {
        DrawTube(beam, mesh, caps, sides, 2 * sides + 2, beam.Direction());
        return;
    }
    // A result-coloured beam takes the mesh's colour array; otherwise that array is off and the
    // single body colour fills every quad.
    const bool coloured = beam.ResultColoured();
    if (!coloured)
        glColor3f(beam.BodyColour().r, beam.BodyColour().g, beam.BodyColour().b);
    tv::gl::DrawIndexed(mesh, GL_QUADS, coloured);
    // The end outlines: every edge of the first and the last station as a line.
    const int station = beam.StationVertices();
    glDisableClientState(GL_NORMAL_ARRAY);
    tv::gl::DrawArrays(mesh, GL_LINES, 0, station, coloured);
    // The second outline starts at vertex 2 * station; e.g. with 8 vertices per station the
    // outlines use vertices 0–7 and 16–23.
    tv::gl::DrawArrays(mesh, GL_LINES, 2 * station, station, coloured);
    glEnableClientState(GL_NORMAL_ARRAY);
}

void DrawFlexible(const FlexibleElement& flex)
{
    // A tube-shaped flexible element is drawn unlit; otherwise it is a 12 by 12 sphere of its
    // radius at its start, in a fixed colour, with the caller's RGBA colour saved and put back.
    if (flex.DrawnAsTube()) {
        glDisable(GL_LIGHTING);
        tv::gl::DrawIndexed(flex.MakeMesh(), GL_QUADS, true);
        glEnable(GL_LIGHTING);
        return;
    }
    GLfloat previous[4];
    glGetFloatv(GL_CURRENT_COLOR, previous);
    glColor3f(0.61f, 0.63f, 0.45f);
    glPushMatrix();
    glTranslatef(flex.Start().x, flex.Start().y, flex.Start().z);
    tv::gl::Sphere(flex.GetRadius(), 12, 12);
    glPopMatrix();
    glColor4fv(previous);
}

// The ball, stem and hand wheel that ValveElement::FittingsFor describes.
void DrawValveFittings(const ValveElement& valve, const ValveElement::Fittings& f)
{
    const float r = valve.GetRadius();
    const float length = valve.GetLength();
    const Vec3 M = valve.Start() + valve.Direction() * (0.5f * length);
    const Vec3& actuator = valve.Actuator();
    // The fittings share one fixed colour, so the colour array is off while they draw and on again
    // afterwards.
    glDisableClientState(GL_COLOR_ARRAY);
    glColor3f(ValveElement::kFittingColour.r, ValveElement::kFittingColour.g, ValveElement::kFittingColour.b);
    if (f.ball) {
        glPushMatrix();
        glTranslatef(M.x, M.y, M.z);
        // The ball is a sphere of 2.3 radii, or a torus with ring radius r and tube radius 0.4 ×
        // length, turned to lie around the valve axis.
        if (!f.ballIsTorus) {
            tv::gl::Sphere(2.3f * r, f.ballFacets, f.ballFacets);
        } else {
            tv::gl::TurnZOnto(valve.Direction());
            tv::gl::Torus(r, 0.4f * length, f.ballFacets, f.ballFacets);
        }
        glPopMatrix();
    }
    if (f.wheel) {
        const float height = tv::length(actuator);
        glPushMatrix();
        glTranslatef(M.x, M.y, M.z);
        tv::gl::TurnZOnto(actuator);
        // The stem runs from the body's midpoint along the actuator with radius r/2 and the
        // actuator's length, and the wheel sits on its top.
        tv::gl::Cylinder(0.5f * r, 0.5f * r, height, f.stemSlices, f.stemStacks);
        // The hand wheel: four tori around the top of the stem.
        glTranslatef(0.0f, 0.0f, height);
        // Each torus turns another 90° about the stem and moves 1.2 r out, e.g. q = 1 places it on
        // the +y side.
        for (int q = 0; q < 4; ++q) {
            glPushMatrix();
            glRotatef(90.0f * static_cast<float>(q), 0.0f, 0.0f, 1.0f);
            glTranslatef(1.2f * r, 0.0f, 0.0f);
            tv::gl::Torus(r, 2.0f * r / 7.0f, f.wheelFacets, f.wheelFacets);
            glPopMatrix();
        }
        glPopMatrix();
    }
    glEnableClientState(GL_COLOR_ARRAY);
}

void DrawValve(const ValveElement& valve, const tv::ElementDrawSettings& draw, int sides, bool subPixel)
{
    if (!valve.IsDrawn())
        return;
    const tv::ElementMesh mesh = valve.MakeMesh();
    if (mesh.Empty())
        return;
    const float r1 = valve.GetRadius(), r2 = valve.GetEndRadius();
    // Unequal radii draw a cone, as a fan over IndexCount() vertices when ValveConeIsFan says so
    // and as quads otherwise, plus one cap from vertex 1 at lengths of 0.1 or more; the cap faces
    // +direction only when the start radius is zero and the end radius is not. No fittings are
    // drawn.
    if (r1 != r2) {
        if (tv::ValveConeIsFan(r1, r2))
            tv::gl::DrawArrays(mesh, GL_TRIANGLE_FAN, 0, mesh.IndexCount(), true);
        else
            tv::gl::DrawIndexed(mesh, GL_QUADS, true);
        if (valve.GetLength() >= 0.1f)
            DrawCap(valve, mesh, 1, sides, r2 == 0.0f || r1 != 0.0f ? -valve.Direction() : valve.Direction());
        return;
    }
    DrawMeshQuads(mesh);
    const ValveElement::Fittings fittings = valve.FittingsFor(draw, subPixel);
    if (!fittings.tubeOnly)
        DrawValveFittings(valve, fittings);
}

void DrawColdSpring(const Element& e, int sides)
{
    const tv::ElementMesh mesh = e.MakeMesh();
    if (mesh.Empty())
        return;
    DrawMeshQuads(mesh);
    // Both collars are closed at both ends whatever the caps flag says.
    const int ring = sides + 1;
    const Vec3& d = e.Direction();
    if (e.GetLength() >= 0.1f) {
        DrawCap(e, mesh, ring, sides, d);
        DrawCap(e, mesh, 3 * ring, sides, d);
    }
    DrawCap(e, mesh, 0, sides, -d);
    DrawCap(e, mesh, 2 * ring, sides, -d);
}

Vec3 EndDirectionOf(const BendElement& bend)
{
    const float* o = bend.GetEndDirection();
    return Vec3(o[0], o[1], o[2]);
}

} // namespace

namespace tv::render {

void DrawElement(const Element& e, const ElementDrawSettings& draw, bool caps, int sides, const Element* previous,
                 const Element* next, bool subPixel)
{
    const Vec3& d = e.Direction();
    // Solid kinds skip hidden elements here, while the jacket pipe, reducer, bend and expansion
    // joint leave that check to DrawJacketShell.
    switch (e.Type()) {
    case kPipe:
    case kReducer: {
        if (!e.shown)
            return;
        const ElementMesh mesh = e.MakeMesh();
        if (!mesh.Empty())
            DrawTube(e, mesh, caps, sides, 2 * sides + 2, d);
        return;
    }
    case kBend: {
        if (!e.shown)
            return;
        const auto& bend = static_cast<const BendElement&>(e);
        const ElementMesh mesh = e.MakeMesh();
        if (mesh.Empty())
            return;
        DrawTube(e, mesh, caps, sides, bend.EndCapVertex(sides), EndDirectionOf(bend));
        DrawBendIntersection(bend);
        return;
    }
    case kBeam:
        if (e.shown)
            DrawBeam(static_cast<const BeamElement&>(e), caps, sides);
        return;
    case kValve:
        if (e.shown)
            DrawValve(static_cast<const ValveElement&>(e), draw, sides, subPixel);
        return;
    case kExpansionJoint: {
        if (!e.shown)
            return;
        const ElementMesh mesh = e.MakeMesh();
        if (!mesh.Empty())
            DrawMeshQuads(mesh);
        return;
    }
    case kRigid: {
        if (!e.shown)
            return;
        const ElementMesh mesh = e.MakeMesh();
        // A rigid element without a tube body, or whose mesh came out empty, is drawn as the
        // dashed line instead.
        if (!e.HasTubeBody() || mesh.Empty()) {
            DrawRigidLine(e);
            return;
        }
        // A rigid element always closes its ends.
        DrawTube(e, mesh, true, sides, 2 * sides + 2, d);
        return;
    }
    case kFlexible:
        if (e.shown)
            DrawFlexible(static_cast<const FlexibleElement&>(e));
        return;
    case kColdSpring:
        if (e.shown)
            DrawColdSpring(e, sides);
        return;
    case kJacketPipe:
    case kJacketReducer:
        DrawJacketShell(e, sides, 0, 2 * sides + 2, -d, d, previous, next);
        return;
    case kJacketBend: {
        const auto& bend = static_cast<const BendElement&>(e);
        DrawJacketShell(e, sides, 0, bend.EndCapVertex(sides), -d, EndDirectionOf(bend), previous, next);
        if (e.shown)
            DrawBendIntersection(bend);
        return;
    }
    case kJacketExpansionJoint:
        // The end cap of the jacket expansion joint starts at 14 * (sides + 1), the first vertex
        // of ring 14.
        DrawJacketShell(e, sides, 0, 14 * (sides + 1), -d, d, previous, next);
        return;
    case kJacketRigid:
        if (!e.shown)
            return;
        // This check comes before any mesh is built, so a jacket rigid element with no mesh sides
        // is drawn as the dashed line.
        if (!e.HasTubeBody() || e.MeshSides() == 0) {
            DrawRigidLine(e);
            return;
        }
        DrawJacketShell(e, sides, 0, 2 * sides + 2, -d, d, previous, next);
        return;
    default:   // a branch-end point has no solid picture
        return;
    }
}

} // namespace tv::render
