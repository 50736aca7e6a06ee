#include "geometry/elements/MeshBatch.h"

#include <algorithm>

namespace tv {

void MeshBatch::Clear()
{
    vertices.clear();
    normals.clear();
    colours.clear();
    indices.clear();
}

std::uint32_t MeshBatch::Push(const ElementMesh& mesh, int i, const float* normal)
{
    const auto number = static_cast<std::uint32_t>(vertices.size() / 3);
    const float* v = mesh.Vertices() + 3 * i;
    const float* c = mesh.Colours() + mesh.ColourComponents() * i;
    vertices.insert(vertices.end(), {v[0], v[1], v[2]});
    normals.insert(normals.end(), {normal[0], normal[1], normal[2]});
    colours.insert(colours.end(), {c[0], c[1], c[2]});
    return number;
}

void MeshBatch::Quads(const ElementMesh& mesh)
{
    const int n = mesh.VertexCount();
    const std::uint32_t* index = mesh.Indices();
    const float* normal = mesh.Normals();
    bool any = false;
    for (int q = 0; q + 3 < mesh.IndexCount() && !any; q += 4)
        any = index[q] < static_cast<std::uint32_t>(n) && index[q + 1] < static_cast<std::uint32_t>(n) &&
              index[q + 2] < static_cast<std::uint32_t>(n) && index[q + 3] < static_cast<std::uint32_t>(n);
    if (!any)
        return;
    // The mesh's vertices go in once; the quads' triangles point at them.
    // A quad splits along its second diagonal, as OpenGL splits its quads
    // (the last vertex provoking): where two corners of a quad meet, as at
    // the waist of a bow-tie valve, the other split would shade it from
    // another corner's normal.
    // Inserting grows the arrays geometrically (an exact reserve per mesh would
    // copy the whole batch each time).
    const std::size_t first = vertices.size();
    const auto base = static_cast<std::uint32_t>(first / 3);
    const std::size_t floats = 3 * static_cast<std::size_t>(n);
    vertices.insert(vertices.end(), mesh.Vertices(), mesh.Vertices() + floats);
    normals.insert(normals.end(), normal, normal + floats);
    const int components = mesh.ColourComponents();
    if (components == 3) {
        colours.insert(colours.end(), mesh.Colours(), mesh.Colours() + floats);
    } else {
        colours.resize(first + floats);
        for (int i = 0; i < n; ++i)
            std::copy_n(mesh.Colours() + components * i, 3, colours.begin() + first + 3 * i);
    }
    for (int q = 0; q + 3 < mesh.IndexCount(); q += 4) {
        const std::uint32_t a = index[q], b = index[q + 1], c = index[q + 2], d = index[q + 3];
        if (a >= static_cast<std::uint32_t>(n) || b >= static_cast<std::uint32_t>(n) ||
            c >= static_cast<std::uint32_t>(n) || d >= static_cast<std::uint32_t>(n))
            continue;
        indices.insert(indices.end(), {base + a, base + b, base + d, base + b, base + c, base + d});
    }
}

void MeshBatch::Polygon(const ElementMesh& mesh, int first, int count, const Vec3& normal)
{
    if (first < 0 || count < 3 || first + count > mesh.VertexCount())
        return;
    // The polygon's own normal differs from its vertices' normals in the
    // mesh, so its vertices are added again with it.
    const float n[3] = {normal.x, normal.y, normal.z};
    const std::uint32_t base = Push(mesh, first, n);
    for (int k = 1; k < count; ++k)
        Push(mesh, first + k, n);
    for (std::uint32_t k = 1; k + 1 < static_cast<std::uint32_t>(count); ++k)
        indices.insert(indices.end(), {base, base + k, base + k + 1});
}

void MeshBatch::Fan(const ElementMesh& mesh, int first, int count)
{
    if (first < 0 || count < 3 || first + count > mesh.VertexCount())
        return;
    const std::uint32_t base = Push(mesh, first, mesh.Normals() + 3 * first);
    for (int k = 1; k < count; ++k)
        Push(mesh, first + k, mesh.Normals() + 3 * (first + k));
    for (std::uint32_t k = 1; k + 1 < static_cast<std::uint32_t>(count); ++k)
        indices.insert(indices.end(), {base, base + k, base + k + 1});
}

void MeshBatch::Append(const MeshBatch& later)
{
    const std::uint32_t base = NextVertex();
    vertices.insert(vertices.end(), later.vertices.begin(), later.vertices.end());
    normals.insert(normals.end(), later.normals.begin(), later.normals.end());
    colours.insert(colours.end(), later.colours.begin(), later.colours.end());
    const std::size_t first = indices.size();
    indices.insert(indices.end(), later.indices.begin(), later.indices.end());
    for (std::size_t k = first; k < indices.size(); ++k)
        indices[k] += base;
}

std::uint32_t MeshBatch::Vertex(const Vec3& p, const Vec3& normal, const Rgb& colour)
{
    const std::uint32_t number = NextVertex();
    vertices.insert(vertices.end(), {p.x, p.y, p.z});
    normals.insert(normals.end(), {normal.x, normal.y, normal.z});
    colours.insert(colours.end(), {colour.r, colour.g, colour.b});
    return number;
}

} // namespace tv
