/*
 * Implements PipeE and its subclass JPipeE. Both mesh as a straight tube of one radius through
 * BuildTubeMesh: PipeE in its type colour, JPipeE in a fixed translucent colour.
 */
#include "geometry/elements/PipeE.h"

using tv::Vec3;

PipeE::PipeE(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kPipe; }

void PipeE::SetPipeSize(float r, float len)
{
    radius = r;
    length = len;
}

tv::MeshColour PipeE::MeshBaseColour() const { return tv::TypeColour(type); }

void PipeE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTubeMesh(mesh, MeshBaseColour(), radius, radius, length, sides, start, direction, false);
}

JPipeE::JPipeE(const Vec3& s, const Vec3& d) : PipeE(s, d) { type = tv::kJacketPipe; }

tv::MeshColour JPipeE::MeshBaseColour() const { return tv::MeshColour::rgba(0.65f, 0.65f, 1.0f, 0.5f); }

void JPipeE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTubeMesh(mesh, MeshBaseColour(), radius, radius, length, sides, start, direction, false);
}

void JPipeE::GrowRadius()
{
    radius *= 2.0f;
    // Scales the shell radius with the inner one so the two keep their ratio; the mesh itself is
    // built from radius alone.
    shellRadius *= 2.0f;
}

void JPipeE::ShrinkRadius()
{
    radius *= 0.5f;
    shellRadius *= 0.5f;
}
