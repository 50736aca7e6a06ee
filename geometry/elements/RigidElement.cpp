/*
 * Rigid elements drawn as a single tube of one radius along their direction, and a jacket variant
 * drawn at its shell radius in translucent red. The jacket's SetRigidSize stores the kind in
 * drawnAsTube and resets its type. Its grow and shrink scale the shell radius together with the
 * core radius.
 */
#include "geometry/elements/RigidElement.h"

using tv::Vec3;

RigidElement::RigidElement(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kRigid; }

void RigidElement::SetRigidSize(float r, float len, int kind)
{
    radius = r;
    length = len;
    rigidKind = kind;
}

tv::MeshColour RigidElement::MeshBaseColour() const { return tv::TypeColour(tv::kRigid); }

void RigidElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTubeMesh(mesh, MeshBaseColour(), radius, radius, length, sides, start, direction, false);
}

JacketRigidElement::JacketRigidElement(const Vec3& s, const Vec3& d) : RigidElement(s, d) { type = tv::kJacketRigid; }

// rigidKind is not touched here, so the value inherited from the base class stays as it was.
void JacketRigidElement::SetRigidSize(float r, float len, int kind)
{
    radius = r;
    length = len;
    drawnAsTube = kind;
    type = tv::kJacketRigid;
}

tv::MeshColour JacketRigidElement::MeshBaseColour() const { return tv::MeshColour::rgba(0.95f, 0.0f, 0.0f, 0.5f); }

void JacketRigidElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTubeMesh(mesh, MeshBaseColour(), shellRadius, shellRadius, length, sides, start, direction, false);
}

void JacketRigidElement::GrowRadius()
{
    radius *= 2.0f;
    shellRadius *= 2.0f;
}

void JacketRigidElement::ShrinkRadius()
{
    radius *= 0.5f;
    shellRadius *= 0.5f;
}
