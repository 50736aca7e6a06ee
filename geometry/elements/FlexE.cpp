/*
 * Implements FlexE, a named element whose radius and length feed BuildTwoRingTube in the flexible
 * type colour.
 */
#include "geometry/elements/FlexE.h"

#include <algorithm>

using tv::Vec3;

FlexE::FlexE(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kFlexible; }

// Stores both sizes without touching the type tag set in the constructor.
void FlexE::SetFlexSize(float r, float len)
{
    radius = r;
    length = len;
}

void FlexE::SetName(std::string_view text)
{
    std::fill(std::begin(name), std::end(name), '\0');
    for (std::size_t i = 0; i < text.size() && i < 79 && text[i] != '\0'; ++i)
        name[i] = text[i];
}

tv::MeshColour FlexE::MeshBaseColour() const { return tv::TypeColour(tv::kFlexible); }

void FlexE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    BuildTwoRingTube(mesh, MeshBaseColour(), radius, length, sides, start, direction);
}

