/*
 * CsprE keeps a radius and a length, builds its collar mesh from 1.5 times the radius at start
 * along direction, and sets its type to cold spring again whenever the mesh detail changes.
 */
#include "geometry/elements/CsprE.h"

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

