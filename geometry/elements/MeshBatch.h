#pragma once
// Triangles of the solid volume model gathered from many elements, each vertex
// with its normal and colour, so that a frame draws the plain tubes of a plant
// with one call instead of several per element (the render layer draws it).

#include "geometry/Vec3.h"
#include "geometry/mesh/ElementMesh.h"

#include <cstddef>
#include <vector>

namespace tv {

class MeshBatch {
public:
    void Clear();
    // The quads of `mesh` (its index list, four indices each) as two triangles
    // each; indices outside the mesh leave their quad out.
    void Quads(const ElementMesh& mesh);
    // The convex polygon of `count` mesh vertices from `first`, as a fan, with
    // one normal for all of them; nothing when they lie outside the mesh.
    void Polygon(const ElementMesh& mesh, int first, int count, const Vec3& normal);

    std::size_t TriangleCount() const { return vertices.size() / 9; }
    const std::vector<float>& Vertices() const { return vertices; }
    const std::vector<float>& Normals() const { return normals; }
    const std::vector<float>& Colours() const { return colours; }

private:
    void Push(const ElementMesh& mesh, int i, const float* normal);

    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<float> colours;
};

} // namespace tv
