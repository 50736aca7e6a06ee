/*
 * Keeps a radius and a length set together and builds the mesh as collars at the element's start
 * along its direction; setting the mesh detail sets the type again before recording the sides.
 */
#include "geometry/elements/ColdSpringElement.h"

#include <algorithm>

using tv::Vec3;

ColdSpringElement::ColdSpringElement(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kColdSpring; }

void ColdSpringElement::SetColdSpringSize(float r, float len)
{
    radius = r;
    length = len;
}

// The smaller of half the radius and a seventh of the length: r = 2, length = 10 gives min(1,
// 1.43) = 1.
float ColdSpringElement::CollarLength() const { return std::min(1.5f * radius / 3.0f, length / 7.0f); }

void ColdSpringElement::SetMeshDetail(int sides)
{
    type = tv::kColdSpring;
    Element::SetMeshDetail(sides);
}

tv::MeshColour ColdSpringElement::MeshBaseColour() const { return tv::MeshColour::rgb(0.0f, 0.0f, 0.8f); }

void ColdSpringElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildColdSpringCollars(mesh, MeshBaseColour(), 1.5f * radius, length, sides, start, direction);
}

