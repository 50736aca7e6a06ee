#include "geometry/elements/CsprE.h"

#include "geometry/elements/GlDraw.h"

#include <algorithm>

using tv::Vec3;

CsprE::CsprE(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kColdSpring; }

void CsprE::SetColdSpringSize(float r, float len)
{
    radius = r;
    length = len;
}

float CsprE::CollarLength() const { return std::min(1.5f * radius / 3.0f, length / 7.0f); }

void CsprE::SetMeshDetail(int sides)
{
    type = tv::kColdSpring;
    Element::SetMeshDetail(sides);
}

tv::MeshColour CsprE::MeshBaseColour() const { return tv::MeshColour::rgb(0.0f, 0.0f, 0.8f); }

void CsprE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildColdSpringCollars(mesh, MeshBaseColour(), 1.5f * radius, length, sides, start, direction);
}

void CsprE::Draw(bool, int sides, const Element*, const Element*) const
{
    if (!shown)
        return;
    const tv::ElementMesh mesh = MakeMesh();
    if (mesh.Empty())
        return;
    DrawMeshQuads(mesh, true);
    // Both collars are closed at both ends whatever the caps flag says.
    const int ring = sides + 1;
    if (length >= 0.1f) {
        DrawCap(mesh, ring, sides, direction);
        DrawCap(mesh, 3 * ring, sides, direction);
    }
    DrawCap(mesh, 0, sides, -direction);
    DrawCap(mesh, 2 * ring, sides, -direction);
}
