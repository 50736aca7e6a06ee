/*
 * Implements the flexible element's size and name setters and its mesh, built by BuildTwoRingTube
 * from radius, length, start and direction in the flexible type colour.
 */
#include "geometry/elements/FlexibleElement.h"

#include <algorithm>

using tv::Vec3;

FlexibleElement::FlexibleElement(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kFlexible; }

void FlexibleElement::SetFlexSize(float r, float len)
{
    radius = r;
    length = len;
}

void FlexibleElement::SetName(std::string_view text)
{
    std::fill(std::begin(name), std::end(name), '\0');
    // Clears the buffer, then copies up to 79 bytes or to the first NUL, so a longer name is cut
    // and the last byte stays zero.
    for (std::size_t i = 0; i < text.size() && i < 79 && text[i] != '\0'; ++i)
        name[i] = text[i];
}

tv::MeshColour FlexibleElement::MeshBaseColour() const { return tv::TypeColour(tv::kFlexible); }

void FlexibleElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTwoRingTube(mesh, MeshBaseColour(), radius, length, sides, start, direction);
}

