/*
 * Implements RedcE, a tube whose inlet and outlet radii may differ, and JRedcE, which meshes from
 * a separate pair of shell radii. Both go through FillReducerMesh: a plain tapered tube along the
 * stored direction, or, once SetEccentric has been called, a tube laid along the eccentric
 * direction whose far end is then offset toward the true end point. Grow and shrink scale every
 * radius together.
 */
#include "geometry/elements/RedcE.h"

#include <algorithm>
#include <cmath>

using tv::Vec3;

RedcE::RedcE(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kReducer; }

void RedcE::SetRadii(float r1, float r2)
{
    inletRadius = r1;
    outletRadius = r2;
}

// The diameter of the wider end: radii 1 and 3 give 6.
float RedcE::GetSizeMeasure() const { return 2.0f * std::max(inletRadius, outletRadius); }

void RedcE::SetReducerSize(float r1, float r2, float len)
{
    inletRadius = r1;
    outletRadius = r2;
    length = len;
}

void RedcE::SetEccentric(float e, double x, double y, double z)
{
    eccentric = 1;
    eccentricity = e;
    // A direction no longer than kZeroLength is stored as given rather than divided by a near-zero
    // length.
    const double len = std::sqrt(x * x + y * y + z * z);
    if (len > tv::kZeroLength) {
        x /= len;
        y /= len;
        z /= len;
    }
    eccentricDirection[0] = x;
    eccentricDirection[1] = y;
    eccentricDirection[2] = z;
}

void RedcE::SetSectionValues(float first, float second)
{
    secondSectionValue = first;
    outletSectionValue = second;
}

tv::MeshColour RedcE::MeshBaseColour() const
{
    // A tube of two radii is a reducer, drawn grey.
    return inletRadius != outletRadius ? tv::kGreyMesh : tv::TypeColour(type);
}

void RedcE::SetMeshDetail(int sides)
{
    // Only a real taper forces the reducer tag; equal radii leave the tag unchanged.
    if (inletRadius != outletRadius)
        type = tv::kReducer;
    Element::SetMeshDetail(sides);
}

void RedcE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    FillReducerMesh(mesh, inletRadius, outletRadius, sides, MeshBaseColour());
}

void RedcE::FillReducerMesh(tv::ElementMesh& mesh, float r1, float r2, int sides, const tv::MeshColour& c) const
{
    if (!eccentric) {
        BuildTubeMesh(mesh, c, r1, r2, length, sides, start, direction, false);
        return;
    }
    // The stored eccentric direction is double precision; the mesh builder takes floats.
    const Vec3 e(static_cast<float>(eccentricDirection[0]), static_cast<float>(eccentricDirection[1]),
                 static_cast<float>(eccentricDirection[2]));
    const Vec3 span = direction * length;
    // Length 5 along a unit direction with radii 1 and 4 gives F = sqrt(25 - 9) = 4; a
    // non-positive radicand makes F 0.
    const float radicand = tv::dot(span, span) - (r2 - r1) * (r2 - r1);
    const float F = radicand > 0.0f ? std::sqrt(radicand) : 0.0f;
    BuildTubeMesh(mesh, c, r1, r2, F, sides, start, e, false);
    // The offset passed is the gap between start + span, the true end, and start + e * F, where
    // the tube along e ended.
    ShiftTubeEnd(mesh, sides, span - e * F);
}

void RedcE::GrowRadius()
{
    inletRadius *= 2.0f;
    outletRadius *= 2.0f;
}

void RedcE::ShrinkRadius()
{
    inletRadius *= 0.5f;
    outletRadius *= 0.5f;
}

JRedcE::JRedcE(const Vec3& s, const Vec3& d) : RedcE(s, d) { type = tv::kJacketReducer; }

void JRedcE::SetShellRadii(float r1, float r2)
{
    inletShellRadius = r1;
    outletShellRadius = r2;
}

tv::MeshColour JRedcE::MeshBaseColour() const { return tv::MeshColour::rgba(0.65f, 0.65f, 1.0f, 0.5f); }

void JRedcE::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    FillReducerMesh(mesh, inletShellRadius, outletShellRadius, sides, MeshBaseColour());
}

void JRedcE::GrowRadius()
{
    // Scales the inner radii through the base, then the shell radii, so all four change together.
    RedcE::GrowRadius();
    inletShellRadius *= 2.0f;
    outletShellRadius *= 2.0f;
}

void JRedcE::ShrinkRadius()
{
    RedcE::ShrinkRadius();
    inletShellRadius *= 0.5f;
    outletShellRadius *= 0.5f;
}
