#pragma once
// Checks every mesh must pass: finite numbers, indices inside the vertex array,
// unit normals on every vertex a quad uses.

#include "geometry/Vec3.h"
#include "geometry/mesh/ElementMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tvtest {

inline ::testing::AssertionResult MeshIsSound(const tv::ElementMesh& mesh, bool unitNormals = true)
{
    for (int i = 0; i < 3 * mesh.VertexCount(); ++i) {
        if (!std::isfinite(mesh.Vertices()[i]))
            return ::testing::AssertionFailure() << "vertex component " << i << " is not finite";
        if (!std::isfinite(mesh.Normals()[i]))
            return ::testing::AssertionFailure() << "normal component " << i << " is not finite";
    }
    if (mesh.IndexCount() > mesh.IndexCapacity())
        return ::testing::AssertionFailure() << "index count past the index array";
    for (int k = 0; k < mesh.IndexCount(); ++k) {
        const std::uint32_t v = mesh.Indices()[k];
        if (v >= static_cast<std::uint32_t>(mesh.VertexCount()))
            return ::testing::AssertionFailure() << "index " << k << " = " << v << " past " << mesh.VertexCount();
        if (unitNormals) {
            const float len = tv::length(mesh.Normal(static_cast<int>(v)));
            if (std::fabs(len - 1.0f) > 1e-4f)
                return ::testing::AssertionFailure() << "normal of vertex " << v << " has length " << len;
        }
    }
    return ::testing::AssertionSuccess();
}

// Mean of n vertices from `first` (a ring's centre when n covers the ring once).
inline tv::Vec3 Centroid(const tv::ElementMesh& mesh, int first, int n)
{
    tv::Vec3 sum;
    for (int i = 0; i < n; ++i)
        sum += mesh.Vertex(first + i);
    return sum * (1.0f / static_cast<float>(n));
}

inline void ExpectNear(const tv::Vec3& a, const tv::Vec3& b, float tol = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace tvtest
