// The placement of the batch's round shapes follows the model-view matrix
// steps it stands for, and the shapes stay on their surfaces.

#include "geometry/elements/MeshBatch.h"
#include "geometry/elements/SolidShapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tv::Placement;
using tv::Vec3;

// Each axis gets its own EXPECT_NEAR with a fixed 1e-4 tolerance, so a failure names the component
// that is off.
void ExpectNear(const Vec3& a, const Vec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Placement, TurnsTheZAxisOntoADirection)
{
    // The list has the unit axes, the exact opposite of z (where z and d alone do not fix a turn
    // axis), and vectors that are not unit length, so the result is compared with d normalised.
    const Vec3 directions[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 2, -3}, {-0.2f, 0.1f, 5}};
    for (const Vec3& d : directions) {
        SCOPED_TRACE(testing::Message() << d.x << " " << d.y << " " << d.z);
        Placement p;
        p.TurnZOnto(d);
        // For (1, 2, -3) the image of z must be that vector divided by its length √14.
        ExpectNear(p.Direction(Vec3(0, 0, 1)), tv::normalised(d));
        // A rotation keeps lengths and right angles.
        EXPECT_NEAR(tv::length(p.Direction(Vec3(1, 0, 0))), 1.0f, 1e-5f);
        EXPECT_NEAR(tv::dot(p.Direction(Vec3(1, 0, 0)), p.Direction(Vec3(0, 1, 0))), 0.0f, 1e-5f);
    }
    Placement unchanged;
    // A zero direction leaves the placement unchanged, so (1, 2, 3) maps to itself.
    unchanged.TurnZOnto(Vec3(0, 0, 0));
    ExpectNear(unchanged.Point(Vec3(1, 2, 3)), Vec3(1, 2, 3));
}

TEST(Placement, StepsApplyInTheFrameTheyBuild)
{
    // As glTranslate(10, 0, 0); glRotate(90, z); glTranslate(1, 0, 0).
    Placement p;
    p.Translate(Vec3(10, 0, 0));
    p.Rotate(90.0f, Vec3(0, 0, 1));
    p.Translate(Vec3(1, 0, 0));
    // Traced on the origin: the last step, Translate(1, 0, 0), gives (1, 0, 0); the 90° turn about
    // z gives (0, 1, 0); the first translate gives (10, 1, 0).
    ExpectNear(p.Point(Vec3(0, 0, 0)), Vec3(10, 1, 0));
    // (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
    ExpectNear(p.Point(Vec3(1, 0, 0)), Vec3(10, 2, 0));
    // Directions ignore both translations, so (0, 1, 0) only turns 90° about z, giving (-1, 0, 0).
    ExpectNear(p.Direction(Vec3(0, 1, 0)), Vec3(-1, 0, 0));
}

TEST(SolidShapes, VerticesLieOnTheirSurfacesWithOutwardNormals)
{
    Placement at;
    at.Translate(Vec3(5, 6, 7));
    at.TurnZOnto(Vec3(1, 1, 0));
    const Vec3 centre(5, 6, 7);
    const tv::Rgb colour{0.1f, 0.2f, 0.3f};

    tv::MeshBatch sphere;
    tv::AppendSphere(sphere, at, 2.0f, 8, 6, colour);
    // With 8 and 6 segments there are 2 × 8 × 6 = 96 triangles, two per cell.
    EXPECT_EQ(sphere.TriangleCount(), 2u * 8 * 6);
    for (std::size_t k = 0; k < sphere.Vertices().size(); k += 3) {
        const Vec3 p(sphere.Vertices()[k], sphere.Vertices()[k + 1], sphere.Vertices()[k + 2]);
        const Vec3 n(sphere.Normals()[k], sphere.Normals()[k + 1], sphere.Normals()[k + 2]);
        EXPECT_NEAR(tv::length(p - centre), 2.0f, 1e-4f);
        // The normal equals (p - centre) divided by the radius 2, hence the factor 0.5, giving an
        // outward unit vector.
        ExpectNear(n, (p - centre) * 0.5f);
    }

    tv::MeshBatch torus;
    tv::AppendTorus(torus, at, 3.0f, 0.5f, 6, 4, colour);
    EXPECT_EQ(torus.TriangleCount(), 2u * 6 * 4);
    const Vec3 axis = tv::normalised(Vec3(1, 1, 0));
    for (std::size_t k = 0; k < torus.Vertices().size(); k += 3) {
        const Vec3 p = Vec3(torus.Vertices()[k], torus.Vertices()[k + 1], torus.Vertices()[k + 2]) - centre;
        // Distance from the ring circle about the axis is the tube radius.
        const Vec3 inPlane = p - axis * tv::dot(p, axis);
        // The nearest point on the ring lies in the plane through the centre square to the axis, 3
        // from the centre; p must sit 0.5 from it.
        const Vec3 ringPoint = tv::normalised(inPlane) * 3.0f;
        EXPECT_NEAR(tv::length(p - ringPoint), 0.5f, 1e-4f);
    }

    tv::MeshBatch cylinder;
    // The checks below read the arguments as radius 1 and length 4; 8 by 2 segments give 2 × 8 × 2
    // = 32 triangles.
    tv::AppendCylinder(cylinder, at, 1.0f, 1.0f, 4.0f, 8, 2, colour);
    EXPECT_EQ(cylinder.TriangleCount(), 2u * 8 * 2);
    for (std::size_t k = 0; k < cylinder.Vertices().size(); k += 3) {
        const Vec3 p = Vec3(cylinder.Vertices()[k], cylinder.Vertices()[k + 1], cylinder.Vertices()[k + 2]) - centre;
        const float along = tv::dot(p, axis);
        // Each vertex projects onto the turned axis between 0 and 4, so the body starts at the
        // placement origin and runs along the turned z.
        EXPECT_GE(along, -1e-4f);
        EXPECT_LE(along, 4.0f + 1e-4f);
        EXPECT_NEAR(tv::length(p - axis * along), 1.0f, 1e-4f);
    }
}

} // namespace
