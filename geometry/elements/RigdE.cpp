/*
 * A rigid element drawn as one constant-radius tube from start along its direction, and a jacket
 * variant drawn at its shell radius in translucent red, whose grow and shrink scale the radius and
 * the shell radius together.
 */
#include "geometry/elements/RigdE.h"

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

JRigdE::JRigdE(const Vec3& s, const Vec3& d) : RigdE(s, d) { type = tv::kJacketRigid; }

// The kind goes into drawnAsTube and rigidKind is left as it was; the jacket type is set again.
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
