/*
 * Reducer elements: a tube whose radius changes from an inlet radius to an outlet radius. Before
 * SetEccentric it is drawn as a straight tapered tube along its direction. After SetEccentric it
 * is built along the eccentric direction and its end ring is then moved onto start plus direction
 * times length. Both classes draw through FillReducerMesh: the plain reducer passes its core
 * radii, and the jacket passes its shell radii with a translucent colour. Grow and shrink double
 * or halve every radius the object holds, shell radii included.
 */
#include "geometry/elements/ReducerElement.h"

#include <algorithm>
#include <cmath>

using tv::Vec3;

ReducerElement::ReducerElement(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kReducer; }

void ReducerElement::SetRadii(float r1, float r2)
{
    inletRadius = r1;
    outletRadius = r2;
}

// Diameter of the wider end: radii 2 and 5 give 10.
float ReducerElement::GetSizeMeasure() const { return 2.0f * std::max(inletRadius, outletRadius); }

void ReducerElement::SetReducerSize(float r1, float r2, float len)
{
    inletRadius = r1;
    outletRadius = r2;
    length = len;
}

void ReducerElement::SetEccentric(float e, double x, double y, double z)
{
    eccentric = 1;
    eccentricity = e;
    // A direction shorter than kZeroLength is stored as given, without normalising; (3, 0, 4)
    // becomes (0.6, 0, 0.8).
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

void ReducerElement::SetSectionValues(float first, float second)
{
    secondSectionValue = first;
    outletSectionValue = second;
}

tv::MeshColour ReducerElement::MeshBaseColour() const
{
    // A tube of two radii is a reducer, drawn grey.
    return inletRadius != outletRadius ? tv::kGreyMesh : tv::TypeColour(type);
}

void ReducerElement::SetMeshDetail(int sides)
{
    // Only unequal radii force the reducer type. With equal radii the type stays as last set, and
    // MeshBaseColour then uses that type's colour.
    if (inletRadius != outletRadius)
        type = tv::kReducer;
    Element::SetMeshDetail(sides);
}

void ReducerElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    FillReducerMesh(mesh, inletRadius, outletRadius, sides, MeshBaseColour());
}

void ReducerElement::FillReducerMesh(tv::ElementMesh& mesh, float r1, float r2, int sides, const tv::MeshColour& c) const
{
    if (!eccentric) {
        BuildTubeMesh(mesh, c, r1, r2, length, sides, start, direction, false);
        return;
    }
    const Vec3 e(static_cast<float>(eccentricDirection[0]), static_cast<float>(eccentricDirection[1]),
                 static_cast<float>(eccentricDirection[2]));
    // The tube is built with axial length F along e, and its end ring is then shifted by span - e
    // F so it lands on the true end. F is the square root of |span|^2 minus the squared radius
    // change, clamped to 0: with |span| 10, r1 2 and r2 5, F = sqrt(100 - 9), about 9.54.
    const Vec3 span = direction * length;
    const float radicand = tv::dot(span, span) - (r2 - r1) * (r2 - r1);
    const float F = radicand > 0.0f ? std::sqrt(radicand) : 0.0f;
    BuildTubeMesh(mesh, c, r1, r2, F, sides, start, e, false);
    ShiftTubeEnd(mesh, sides, span - e * F);
}

void ReducerElement::GrowRadius()
{
    inletRadius *= 2.0f;
    outletRadius *= 2.0f;
}

void ReducerElement::ShrinkRadius()
{
    inletRadius *= 0.5f;
    outletRadius *= 0.5f;
}

JacketReducerElement::JacketReducerElement(const Vec3& s, const Vec3& d) : ReducerElement(s, d) { type = tv::kJacketReducer; }

void JacketReducerElement::SetShellRadii(float r1, float r2)
{
    inletShellRadius = r1;
    outletShellRadius = r2;
}

tv::MeshColour JacketReducerElement::MeshBaseColour() const { return tv::MeshColour::rgba(0.65f, 0.65f, 1.0f, 0.5f); }

void JacketReducerElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    FillReducerMesh(mesh, inletShellRadius, outletShellRadius, sides, MeshBaseColour());
}

void JacketReducerElement::GrowRadius()
{
    ReducerElement::GrowRadius();
    inletShellRadius *= 2.0f;
    outletShellRadius *= 2.0f;
}

void JacketReducerElement::ShrinkRadius()
{
    ReducerElement::ShrinkRadius();
    inletShellRadius *= 0.5f;
    outletShellRadius *= 0.5f;
}
