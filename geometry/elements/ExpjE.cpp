/*
 * Implements ExpjE and its subclass JExpjE. Setters write the type tag, the name is copied into a
 * fixed buffer, and FillMesh passes the stored radius and length to BuildBellows with each class's
 * colour, the subclass's being translucent.
 */
#include "geometry/elements/ExpjE.h"

#include <algorithm>

using tv::Vec3;

ExpjE::ExpjE(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kExpansionJoint; }

void ExpjE::SetExpansionJointSize(float r, float len)
{
    radius = r;
    length = len;
    type = tv::kExpansionJoint;
}

void ExpjE::SetName(std::string_view text)
{
    std::fill(std::begin(name), std::end(name), '\0');
    // Keeps at most 79 bytes and stops at an embedded NUL; the cleared last byte keeps the buffer
    // terminated.
    for (std::size_t i = 0; i < text.size() && i < 79 && text[i] != '\0'; ++i)
        name[i] = text[i];
}

void ExpjE::SetMeshDetail(int sides)
{
    type = tv::kExpansionJoint;
    Element::SetMeshDetail(sides);
}

tv::MeshColour ExpjE::MeshBaseColour() const { return tv::MeshColour::rgb(0.7f, 0.7f, 0.0f); }

void ExpjE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildBellows(mesh, MeshBaseColour(), radius, length, sides, start, direction);
}

JExpjE::JExpjE(const Vec3& s, const Vec3& d) : ExpjE(s, d) { type = tv::kJacketExpansionJoint; }

void JExpjE::SetMeshDetail(int sides)
{
    // JExpjE keeps its own tag here rather than taking the ExpjE one.
    type = tv::kJacketExpansionJoint;
    Element::SetMeshDetail(sides);
}

tv::MeshColour JExpjE::MeshBaseColour() const { return tv::MeshColour::rgba(0.85f, 0.75f, 0.1f, 0.5f); }

void JExpjE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildBellows(mesh, MeshBaseColour(), radius, length, sides, start, direction);
}

