/*
 * Holds bend geometry from a start point, a start direction and a normalised end direction, with
 * pipe radius radius and arc radius bendRadius. SetBendGeometry fixes the end direction and radii
 * and refreshes the tangent geometry at once. SetBendMeshDetail chooses ring counts before the
 * base class builds the mesh. A mitred bend uses mitreCount straight pieces, and a smooth one uses
 * segmentCount rings. The jacket variant keeps its own type and scales its shell radius together
 * with the pipe radius.
 */
#include "geometry/elements/BendElement.h"

#include <algorithm>
#include <cmath>

using tv::Vec3;

BendElement::BendElement(const Vec3& s, const Vec3& d) : Element(s, d) { type = tv::kBend; }

float BendElement::BendAngle() const { return tv::angleBetween(direction, endDirection); }

float BendElement::GetAxialLength() const
{
    // The angle goes to degrees and back, so the result is the arc length theta times bendRadius;
    // for example, 90 degrees with bendRadius 100 gives about 157.08.
    const float degrees = BendAngle() * 180.0f * 0.31830987f;
    return degrees * 3.14159265f * bendRadius * 0.0055555557f;
}

void BendElement::SetBendGeometry(const Vec3& o, float r, float R)
{
    endDirection = tv::normalised(o);
    radius = r;
    bendRadius = R;
    // Known from here on, so the tee assembly (which runs before the meshes) sees
    // the bend's real tangent length.
    UpdateGeometry();
}

void BendElement::UpdateGeometry()
{
    const float theta = BendAngle();
    // The tangent length is the distance from each bend end to the point where the two straight
    // directions meet; for example, 90 degrees with bendRadius 100 gives 100.
    tangentLength = std::tan(0.5f * theta) * bendRadius;
    intersectionPoint = start + direction * tangentLength;
}

void BendElement::SetShapeClassFromKind(int kind)
{
    switch (kind) {
    case 1: case 5: case 6: shapeClass = 1; break;
    case 2: shapeClass = -1; break;
    case 7: case 8: case 9: shapeClass = 2; break;
    case 0: case 3: case 4: shapeClass = 0; break;
    // Any other kind leaves shapeClass as it was.
    default: break;
    }
}

void BendElement::SetMitreCount(int m)
{
    mitred = 1;
    mitreCount = m;
}

int BendElement::RingCount() const
{
    // A mitred bend has two rings per piece plus two; for example, 3 pieces give 8 rings.
    if (mitred)
        return 2 * mitreCount + 2;
    return segmentCount;
}

std::vector<tv::Vec3> BendElement::RingCentres() const { return RingCentres(MakeMesh()); }

std::vector<tv::Vec3> BendElement::RingCentres(const tv::ElementMesh& mesh) const
{
    // Rings are capped by a quarter of the mesh's vertices, so a short mesh gives fewer centres;
    // each centre is the midpoint of vertices 4k and 4k+2.
    const int rings = std::max(0, std::min(RingCount(), mesh.VertexCount() / 4));
    std::vector<tv::Vec3> centres(static_cast<std::size_t>(rings));
    for (int k = 0; k < rings; ++k)
        centres[static_cast<std::size_t>(k)] = (mesh.Vertex(4 * k) + mesh.Vertex(4 * k + 2)) * 0.5f;
    return centres;
}

tv::Vec3 BendElement::CentreLinePoint(int k, int count) const
{
    const tv::Frame f = tv::MakeBendFrame(direction, endDirection);
    const float theta = BendAngle();
    // The arc centre lies bendRadius along e2 from the start, so angle 0 at radius bendRadius
    // gives back the start point.
    const Vec3 centre = start + f.e2 * bendRadius;
    auto at = [&](float a, float rho) { return centre + (f.e1 * std::sin(a) - f.e2 * std::cos(a)) * rho; };
    if (mitred) {
        const int m = std::max(1, mitreCount);
        if (k <= 0)
            return start;
        if (k > m)
            return at(theta, bendRadius);
        // The k-th point is the corner between straight pieces, at the middle angle of its piece
        // and pushed outside the arc by 1/cos(B/2); for example, 90 degrees with 3 pieces gives
        // k=1 at 15 degrees and about 1.035 times bendRadius.
        const float B = theta / static_cast<float>(m);
        const float halfCos = std::cos(0.5f * B);
        return at(B * (static_cast<float>(k) - 0.5f), halfCos > 1e-6f ? bendRadius / halfCos : bendRadius);
    }
    // Smooth bends spread count points evenly from start to end; a count of 1 or less gives the
    // start point.
    const float frac = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
    return at(theta * frac, bendRadius);
}

void BendElement::SetBendMeshDetail(int segments, int sides)
{
    type = tv::kBend;
    // The tangent geometry is refreshed before the mesh; a mitred bend keeps its ring count from
    // mitreCount and ignores segments.
    UpdateGeometry();
    if (!mitred)
        segmentCount = segments;
    Element::SetMeshDetail(sides);
}

tv::MeshColour BendElement::MeshBaseColour() const { return tv::kGreyMesh; }

void BendElement::FillMesh(tv::ElementMesh& mesh, int sides) const
{
    if (mitred)
        BuildMitredBend(mesh, MeshBaseColour(), bendRadius, radius, sides, start, direction, endDirection, mitreCount);
    else
        BuildBendTorus(mesh, MeshBaseColour(), bendRadius, radius, segmentCount, sides, start, direction, endDirection);
}

int BendElement::EndCapVertex(int sides) const
{
    // The index of the first vertex of the last ring; for example, 12 sides and 3 mitres give 84.
    return sides * (mitred ? 2 * mitreCount + 1 : segmentCount - 1);
}

JacketBendElement::JacketBendElement(const Vec3& s, const Vec3& d) : BendElement(s, d) { type = tv::kJacketBend; }

void JacketBendElement::SetBendMeshDetail(int segments, int sides)
{
    BendElement::SetBendMeshDetail(segments, sides);
    // The base call sets the plain bend type, so the jacket type is restored afterwards.
    type = tv::kJacketBend;
}

tv::MeshColour JacketBendElement::MeshBaseColour() const { return tv::MeshColour::rgba(0.65f, 0.65f, 1.0f, 0.5f); }

void JacketBendElement::GrowRadius()
{
    // The shell grows with the pipe, so the jacket keeps its proportion.
    radius *= 2.0f;
    shellRadius *= 2.0f;
}

void JacketBendElement::ShrinkRadius()
{
    radius *= 0.5f;
    shellRadius *= 0.5f;
}
