/*
 * Implements the bellows expansion joint and its jacket variant. The size, name and mesh detail
 * setters also write the element's type tag, and FillMesh passes the stored radius and length,
 * with start and direction, to BuildBellows in each class's own colour. The jacket class reuses
 * the base's size and name storage and differs only in its tag and a translucent colour.
 */
#include "geometry/elements/ExpansionJointElement.h"

#include <algorithm>

using tv::Vec3;

ExpansionJointElement::ExpansionJointElement(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kExpansionJoint; }

void ExpansionJointElement::SetExpansionJointSize(float r, float len)
{
    radius = r;
    length = len;
    type = tv::kExpansionJoint;
}

void ExpansionJointElement::SetName(std::string_view text)
{
    // Clears all 80 bytes first, so the copy stays terminated and no tail of an older, longer name
    // remains.
    std::fill(std::begin(name), std::end(name), '\0');
    // Stops at 79 characters or an embedded NUL; a 100-character name keeps its first 79, and byte
    // 79 stays zero.
    for (std::size_t i = 0; i < text.size() && i < 79 && text[i] != '\0'; ++i)
        name[i] = text[i];
}

void ExpansionJointElement::SetMeshDetail(int sides)
{
    // Restores the expansion-joint tag, then leaves the mesh work to Element::SetMeshDetail.
    type = tv::kExpansionJoint;
    Element::SetMeshDetail(sides);
}

tv::MeshColour ExpansionJointElement::MeshBaseColour() const { return tv::MeshColour::rgb(0.7f, 0.7f, 0.0f); }

void ExpansionJointElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildBellows(mesh, MeshBaseColour(), radius, length, sides, start, direction);
}

JacketExpansionJointElement::JacketExpansionJointElement(const Vec3& s, const Vec3& d) : ExpansionJointElement(s, d) { type = tv::kJacketExpansionJoint; }

void JacketExpansionJointElement::SetMeshDetail(int sides)
{
    // Without this override the inherited setter would retag a jacket joint as a plain expansion
    // joint.
    type = tv::kJacketExpansionJoint;
    Element::SetMeshDetail(sides);
}

tv::MeshColour JacketExpansionJointElement::MeshBaseColour() const { return tv::MeshColour::rgba(0.85f, 0.75f, 0.1f, 0.5f); }

void JacketExpansionJointElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildBellows(mesh, MeshBaseColour(), radius, length, sides, start, direction);
}

