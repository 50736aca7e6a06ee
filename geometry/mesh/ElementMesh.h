#pragma once
// The drawable mesh of one element copy: quad indices (four per quad), vertices,
// normals and colours, made from the element's parameters when it is needed.

#include "geometry/Vec3.h"

#include <cstdint>
#include <memory>

namespace tv {

struct Rgb {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};
struct Rgba {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

class ElementMesh {
public:
    // Makes room for `vertexCount` vertices, normals and colours and
    // `indexCapacity` indices (keeping the old arrays when they are large enough),
    // all zero. Every colour entry gets `colour` (3 or 4 components).
    void Allocate(int vertexCount, int indexCapacity, const float* colour, int components);
    void Allocate(int vertexCount, int indexCapacity, const Rgb& c) { Allocate(vertexCount, indexCapacity, &c.r, 3); }
    void Allocate(int vertexCount, int indexCapacity, const Rgba& c) { Allocate(vertexCount, indexCapacity, &c.r, 4); }
    void Clear();

    bool Empty() const { return vertexCount_ == 0; }
    int VertexCount() const { return vertexCount_; }
    int IndexCapacity() const { return indexCapacity_; }
    int ColourComponents() const { return components_; }

    // Number of indices that are drawn; never more than the capacity.
    int IndexCount() const { return indexCount_; }
    void SetIndexCount(int n) { indexCount_ = n < 0 ? 0 : (n > indexCapacity_ ? indexCapacity_ : n); }

    float* Vertices() { return vertices_.get(); }
    float* Normals() { return normals_.get(); }
    float* Colours() { return colours_.get(); }
    std::uint32_t* Indices() { return indices_.get(); }
    const float* Vertices() const { return vertices_.get(); }
    const float* Normals() const { return normals_.get(); }
    const float* Colours() const { return colours_.get(); }
    const std::uint32_t* Indices() const { return indices_.get(); }

    // Vertex i, or the origin when i is outside the mesh (callers pick vertices by
    // ring layout; an empty or short mesh must not be read past its end).
    Vec3 Vertex(int i) const;
    Vec3 Normal(int i) const;
    // The first three colour components of vertex i; black outside the mesh.
    Rgb Colour(int i) const;

    void SetVertex(int i, const Vec3& p);
    void SetNormal(int i, const Vec3& n);
    void SetColour(int i, const float* colour);
    // Moves every vertex in [first, first + count) by `offset`.
    void Translate(int first, int count, const Vec3& offset);

    // Bytes held by the arrays.
    std::size_t ArrayBytes() const;

private:
    std::unique_ptr<std::uint32_t[]> indices_;
    std::unique_ptr<float[]> vertices_;
    std::unique_ptr<float[]> normals_;
    std::unique_ptr<float[]> colours_;
    std::int32_t indexCount_ = 0;
    std::int32_t indexCapacity_ = 0;
    std::int32_t vertexCount_ = 0;
    std::int32_t vertexRoom_ = 0;   // vertices the arrays can hold
    std::int32_t indexRoom_ = 0;
    std::uint8_t components_ = 3;
};

} // namespace tv
