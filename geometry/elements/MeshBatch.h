#pragma once
// Triangles of the solid volume model gathered from many elements, each vertex
// with its normal and colour, so that a frame draws the plain tubes of a plant
// with one call instead of several per element (the render layer draws it).
// The triangles index their vertices: a tube's ring vertex is stored once for
// the six triangle corners that share it.

#include "geometry/Vec3.h"
#include "geometry/mesh/ElementMesh.h"
#include "process/LargeBlocks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tv {

class MeshBatch {
public:
    void Clear();
    // The quads of `mesh` (its index list, four indices each) as two triangles
    // each, over the mesh's vertices; indices outside the mesh leave their quad out.
    void Quads(const ElementMesh& mesh);
    // The convex polygon of `count` mesh vertices from `first`, as a fan, with
    // one normal for all of them; nothing when they lie outside the mesh.
    void Polygon(const ElementMesh& mesh, int first, int count, const Vec3& normal);
    // A triangle fan over `count` mesh vertices from `first` with their own
    // normals and colours; nothing when they lie outside the mesh.
    void Fan(const ElementMesh& mesh, int first, int count);

    // A vertex of a shape made here rather than taken from a mesh; returns
    // its number for Triangle.
    std::uint32_t Vertex(const Vec3& p, const Vec3& normal, const Rgb& colour);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // The number the next vertex will get.
    std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(vertices.size() / 3); }
    // The triangles of `later` after this batch's own, as if they had been
    // added here in the same order.
    void Append(const MeshBatch& later);

    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Three floats per vertex in each array; three vertex numbers per triangle.
    const tv::LargeVector<float>& Vertices() const { return vertices; }
    const tv::LargeVector<float>& Normals() const { return normals; }
    const tv::LargeVector<float>& Colours() const { return colours; }
    const tv::LargeVector<std::uint32_t>& Indices() const { return indices; }

private:
    // Adds vertex i of `mesh` with `normal`; returns its number in the batch.
    std::uint32_t Push(const ElementMesh& mesh, int i, const float* normal);

    tv::LargeVector<float> vertices;
    tv::LargeVector<float> normals;
    tv::LargeVector<float> colours;
    tv::LargeVector<std::uint32_t> indices;
};

} // namespace tv
