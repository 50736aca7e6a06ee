#include "geometry/elements/PipeE.h"

using tv::Vec3;

PipeE::PipeE(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kPipe; }

void PipeE::SetPipeSize(float r, float len)
{
    radius = r;
    length = len;
}

void PipeE::BuildMesh(int sides)
{
    BuildTubeMesh(mesh, tv::TypeColour(type), radius, radius, length, sides, start, direction, false);
}

void PipeE::Draw(bool caps, int sides, const Element*, const Element*) const
{
    if (!shown || mesh.Empty())
        return;
    DrawMeshQuads(true);
    if (caps) {
        if (GetLength() >= 0.1f)
            DrawCap(2 * sides + 2, sides, direction);
        DrawCap(0, sides, -direction);
    }
}

JPipeE::JPipeE(const Vec3& s, const Vec3& d) : PipeE(s, d) { type = tv::kJacketPipe; }

void JPipeE::BuildMesh(int sides)
{
    BuildTubeMesh(mesh, tv::MeshColour::rgba(0.65f, 0.65f, 1.0f, 0.5f), radius, radius, length, sides,
                  start, direction, false);
}

void JPipeE::Draw(bool, int sides, const Element* previous, const Element* next) const
{
    DrawJacketShell(sides, 0, 2 * sides + 2, -direction, direction, previous, next);
}

void JPipeE::GrowRadius()
{
    radius *= 2.0f;
    shellRadius *= 2.0f;
}

void JPipeE::ShrinkRadius()
{
    radius *= 0.5f;
    shellRadius *= 0.5f;
}
