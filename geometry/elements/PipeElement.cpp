/*
 * Implements the straight pipe and the jacket pipe. Each fills its mesh with a tube of equal end
 * radii along the stored direction for the stored length, the pipe in the colour of its current
 * type tag and the jacket in a fixed translucent colour.
 */
#include "geometry/elements/PipeElement.h"

using tv::Vec3;

PipeElement::PipeElement(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kPipe; }

void PipeElement::SetPipeSize(float r, float len)
{
    radius = r;
    length = len;
}

// The colour follows whatever the type tag holds, kPipe after construction.
tv::MeshColour PipeElement::MeshBaseColour() const { return tv::TypeColour(type); }

void PipeElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTubeMesh(mesh, MeshBaseColour(), radius, radius, length, sides, start, direction, false);
}

JacketPipeElement::JacketPipeElement(const Vec3& s, const Vec3& d) : PipeElement(s, d) { type = tv::kJacketPipe; }

tv::MeshColour JacketPipeElement::MeshBaseColour() const { return tv::MeshColour::rgba(0.65f, 0.65f, 1.0f, 0.5f); }

void JacketPipeElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTubeMesh(mesh, MeshBaseColour(), radius, radius, length, sides, start, direction, false);
}

void JacketPipeElement::GrowRadius()
{
    // Doubles the shell radius along with the inner one so a jacket keeps its proportion.
    radius *= 2.0f;
    shellRadius *= 2.0f;
}

void JacketPipeElement::ShrinkRadius()
{
    radius *= 0.5f;
    shellRadius *= 0.5f;
}
