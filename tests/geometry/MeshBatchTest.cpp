// The solid batch: a mesh's quads become indexed triangles over its vertices,
// quads that name vertices outside the mesh are left out, and a polygon is a
// fan over copies of its vertices that carry the polygon's normal.

#include "geometry/elements/MeshBatch.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using tv::ElementMesh;
using tv::MeshBatch;
using tv::Vec3;

namespace {

// A unit square in z = 0 (vertices 0..3 counter-clockwise) and a square above it
// (4..7), with normals pointing up and one colour.
ElementMesh TwoSquares(const std::vector<std::uint32_t>& quads)
{
    ElementMesh mesh;
    mesh.Allocate(8, static_cast<int>(quads.size()), tv::Rgb{0.2f, 0.4f, 0.6f});
    const std::array<Vec3, 4> corners = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0)};
    for (int i = 0; i < 8; ++i) {
        mesh.SetVertex(i, corners[i % 4] + Vec3(0, 0, i < 4 ? 0.0f : 1.0f));
        mesh.SetNormal(i, Vec3(0, 0, 1));
    }
    for (std::size_t k = 0; k < quads.size(); ++k)
        mesh.Indices()[k] = quads[k];
    mesh.SetIndexCount(static_cast<int>(quads.size()));
    return mesh;
}

Vec3 Corner(const MeshBatch& batch, std::size_t k)
{
    const std::uint32_t i = batch.Indices().at(k);
    const auto& v = batch.Vertices();
    return Vec3(v.at(3 * i), v.at(3 * i + 1), v.at(3 * i + 2));
}

TEST(MeshBatch, QuadsBecomeTwoTrianglesEachOverTheMeshVertices)
{
    struct Case {
        const char* name;
        std::vector<std::uint32_t> quads;
        std::size_t triangles;
    };
    const Case cases[] = {
        {"one quad", {0, 1, 2, 3}, 2},
        {"two quads", {0, 1, 2, 3, 4, 5, 6, 7}, 4},
        {"a quad past the mesh is left out", {0, 1, 2, 3, 4, 5, 6, 8}, 2},
        {"only quads past the mesh", {9, 1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ElementMesh mesh = TwoSquares(c.quads);
        MeshBatch batch;
        batch.Quads(mesh);
        ASSERT_EQ(batch.TriangleCount(), c.triangles);
        ASSERT_EQ(batch.Indices().size(), 3 * c.triangles);
        if (c.triangles == 0) {
            EXPECT_TRUE(batch.Vertices().empty());
            continue;
        }
        // Corners a b d, b c d of the first quad (split along its second
        // diagonal, as OpenGL splits quads), at the mesh's positions.
        const std::uint32_t order[6] = {0, 1, 3, 1, 2, 3};
        for (std::size_t k = 0; k < 6; ++k) {
            const Vec3 expected = mesh.Vertex(static_cast<int>(c.quads[order[k]]));
            EXPECT_EQ(Corner(batch, k).x, expected.x);
            EXPECT_EQ(Corner(batch, k).y, expected.y);
            EXPECT_EQ(Corner(batch, k).z, expected.z);
        }
        for (std::uint32_t i : batch.Indices())
            EXPECT_LT(3 * static_cast<std::size_t>(i), batch.Vertices().size());
        EXPECT_EQ(batch.Colours().size(), batch.Vertices().size());
        EXPECT_FLOAT_EQ(batch.Colours()[1], 0.4f);
    }
}

TEST(MeshBatch, SecondMeshIndexesItsOwnVertices)
{
    MeshBatch batch;
    batch.Quads(TwoSquares({0, 1, 2, 3}));
    batch.Quads(TwoSquares({4, 5, 6, 7}));
    ASSERT_EQ(batch.TriangleCount(), 4u);
    // The second mesh's first corner is its vertex 4, one unit up.
    EXPECT_EQ(Corner(batch, 6).z, 1.0f);
    EXPECT_EQ(Corner(batch, 6).x, 0.0f);
}

TEST(MeshBatch, PolygonIsAFanWithItsOwnNormal)
{
    const ElementMesh mesh = TwoSquares({});
    MeshBatch batch;
    batch.Polygon(mesh, 4, 4, Vec3(1, 0, 0));
    ASSERT_EQ(batch.TriangleCount(), 2u);
    for (std::size_t k = 0; k < batch.Normals().size(); k += 3)
        EXPECT_EQ(batch.Normals()[k], 1.0f);
    EXPECT_EQ(Corner(batch, 0).z, 1.0f);

    // Too few vertices, or vertices past the mesh, add nothing.
    batch.Clear();
    batch.Polygon(mesh, 0, 2, Vec3(1, 0, 0));
    batch.Polygon(mesh, 6, 4, Vec3(1, 0, 0));
    batch.Polygon(mesh, -1, 4, Vec3(1, 0, 0));
    EXPECT_EQ(batch.TriangleCount(), 0u);
    EXPECT_TRUE(batch.Vertices().empty());
}

}  // namespace
