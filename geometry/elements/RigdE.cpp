#include "geometry/elements/RigdE.h"

#include "geometry/elements/GlDraw.h"

using tv::Vec3;

RigdE::RigdE(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kRigid; }

void RigdE::SetRigidSize(float r, float len, int kind)
{
    radius = r;
    length = len;
    rigidKind = kind;
}

tv::MeshColour RigdE::MeshBaseColour() const { return tv::TypeColour(tv::kRigid); }

void RigdE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTubeMesh(mesh, MeshBaseColour(), radius, radius, length, sides, start, direction, false);
}

void RigdE::DrawRigidLine() const
{
    const Vec3 end = start + direction * length;
    glColor3f(0.9f, 0.6f, 0.0f);
    glLineWidth(3.0f);
    glLineStipple(2, 0xF99F);
    glEnable(GL_LINE_STIPPLE);
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    glVertex3fv(start.data());
    glVertex3fv(end.data());
    glEnd();
    glEnable(GL_LIGHTING);
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(1.0f);
}

void RigdE::Draw(bool, int sides, const Element*, const Element*) const
{
    if (!shown)
        return;
    const tv::ElementMesh mesh = MakeMesh();
    if (!HasTubeBody() || mesh.Empty()) {
        DrawRigidLine();
        return;
    }
    DrawMeshQuads(mesh, false);
    // A rigid element always closes its ends.
    if (GetLength() >= 0.1f)
        DrawCap(mesh, 2 * sides + 2, sides, direction);
    DrawCap(mesh, 0, sides, -direction);
}

JRigdE::JRigdE(const Vec3& s, const Vec3& d) : RigdE(s, d) { type = tv::kJacketRigid; }

void JRigdE::SetRigidSize(float r, float len, int kind)
{
    radius = r;
    length = len;
    drawnAsTube = kind;
    type = tv::kJacketRigid;
}

tv::MeshColour JRigdE::MeshBaseColour() const { return tv::MeshColour::rgba(0.95f, 0.0f, 0.0f, 0.5f); }

void JRigdE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTubeMesh(mesh, MeshBaseColour(), shellRadius, shellRadius, length, sides, start, direction, false);
}

void JRigdE::Draw(bool, int sides, const Element* previous, const Element* next) const
{
    if (!shown)
        return;
    if (!HasTubeBody() || meshSides == 0) {
        DrawRigidLine();
        return;
    }
    DrawJacketShell(sides, 0, 2 * sides + 2, -direction, direction, previous, next);
}

void JRigdE::GrowRadius()
{
    radius *= 2.0f;
    shellRadius *= 2.0f;
}

void JRigdE::ShrinkRadius()
{
    radius *= 0.5f;
    shellRadius *= 0.5f;
}
