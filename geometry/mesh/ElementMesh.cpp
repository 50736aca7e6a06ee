/*
 * Owns the flat arrays of one mesh and checks every per-vertex read and write against the current
 * vertex count. Builders call Allocate first, then the Set methods, then SetIndexCount. Allocate
 * reuses arrays that are already large enough and zeroes the part it hands out.
 */
#include "geometry/mesh/ElementMesh.h"

#include <algorithm>

namespace tv {

void ElementMesh::Allocate(int vertexCount, int indexCapacity, const float* colour, int components)
{
    if (vertexCount < 0)
        vertexCount = 0;
    if (indexCapacity < 0)
        indexCapacity = 0;
    // Any component count other than 4 is treated as 3.
    const std::uint8_t newComponents = static_cast<std::uint8_t>(components == 4 ? 4 : 3);
    // A mesh made again into the same object keeps its arrays when they are large enough.
    if (vertexCount > vertexRoom_ || !colours_) {
        vertices_.reset(new float[3 * static_cast<std::size_t>(vertexCount)]);
        normals_.reset(new float[3 * static_cast<std::size_t>(vertexCount)]);
        colours_.reset(new float[4 * static_cast<std::size_t>(vertexCount)]);
        vertexRoom_ = vertexCount;
    }
    if (indexCapacity > indexRoom_ || !indices_) {
        indices_.reset(new std::uint32_t[static_cast<std::size_t>(indexCapacity)]);
        indexRoom_ = indexCapacity;
    }
    components_ = newComponents;
    vertexCount_ = vertexCount;
    indexCapacity_ = indexCapacity;
    indexCount_ = 0;
    // Only the part in use is cleared, not the whole room; the index count drops to 0 until the
    // builder sets it.
    std::fill(vertices_.get(), vertices_.get() + 3 * static_cast<std::size_t>(vertexCount), 0.0f);
    std::fill(normals_.get(), normals_.get() + 3 * static_cast<std::size_t>(vertexCount), 0.0f);
    std::fill(indices_.get(), indices_.get() + indexCapacity, 0u);
    for (int i = 0; i < vertexCount; ++i)
        SetColour(i, colour);
}

void ElementMesh::Clear()
{
    indices_.reset();
    vertices_.reset();
    normals_.reset();
    colours_.reset();
    indexCount_ = indexCapacity_ = vertexCount_ = 0;
    vertexRoom_ = indexRoom_ = 0;
}

Vec3 ElementMesh::Vertex(int i) const
{
    if (i < 0 || i >= vertexCount_)
        return {};
    const float* p = vertices_.get() + 3 * i;
    return {p[0], p[1], p[2]};
}

Vec3 ElementMesh::Normal(int i) const
{
    if (i < 0 || i >= vertexCount_)
        return {};
    const float* p = normals_.get() + 3 * i;
    return {p[0], p[1], p[2]};
}

Rgb ElementMesh::Colour(int i) const
{
    if (i < 0 || i >= vertexCount_)
        return {};
    // The stride is the current component count, so an RGBA mesh steps four floats per vertex.
    const float* p = colours_.get() + components_ * i;
    return {p[0], p[1], p[2]};
}

void ElementMesh::SetVertex(int i, const Vec3& v)
{
    if (i < 0 || i >= vertexCount_)
        return;
    float* p = vertices_.get() + 3 * i;
    p[0] = v.x;
    p[1] = v.y;
    p[2] = v.z;
}

void ElementMesh::SetNormal(int i, const Vec3& n)
{
    if (i < 0 || i >= vertexCount_)
        return;
    float* p = normals_.get() + 3 * i;
    p[0] = n.x;
    p[1] = n.y;
    p[2] = n.z;
}

void ElementMesh::SetColour(int i, const float* colour)
{
    if (i < 0 || i >= vertexCount_)
        return;
    float* p = colours_.get() + components_ * i;
    for (int k = 0; k < components_; ++k)
        p[k] = colour[k];
}

void ElementMesh::Translate(int first, int count, const Vec3& offset)
{
    // SetVertex skips indices outside the mesh, so a range running past the end moves only the
    // vertices that exist.
    for (int i = first; i < first + count; ++i)
        SetVertex(i, Vertex(i) + offset);
}

std::size_t ElementMesh::ArrayBytes() const
{
    // Counts the arrays' used sizes, not their room: 10 vertices with 3 components and 40 indices
    // give 40·4 + 10·9·4 = 520 bytes.
    return static_cast<std::size_t>(indexCapacity_) * sizeof(std::uint32_t) +
           static_cast<std::size_t>(vertexCount_) * (6 + components_) * sizeof(float);
}

} // namespace tv
