#include "geometry/elements/MeshBatch.h"

namespace tv {

void MeshBatch::Clear()
{
    vertices.clear();
    normals.clear();
    colours.clear();
}

void MeshBatch::Push(const ElementMesh& mesh, int i, const float* normal)
{
    const float* v = mesh.Vertices() + 3 * i;
    const float* c = mesh.Colours() + mesh.ColourComponents() * i;
    vertices.insert(vertices.end(), {v[0], v[1], v[2]});
    normals.insert(normals.end(), {normal[0], normal[1], normal[2]});
    colours.insert(colours.end(), {c[0], c[1], c[2]});
}

void MeshBatch::Quads(const ElementMesh& mesh)
{
    const int n = mesh.VertexCount();
    const std::uint32_t* index = mesh.Indices();
    const float* normal = mesh.Normals();
    for (int q = 0; q + 3 < mesh.IndexCount(); q += 4) {
        const std::uint32_t a = index[q], b = index[q + 1], c = index[q + 2], d = index[q + 3];
        if (a >= static_cast<std::uint32_t>(n) || b >= static_cast<std::uint32_t>(n) ||
            c >= static_cast<std::uint32_t>(n) || d >= static_cast<std::uint32_t>(n))
            continue;
        for (const std::uint32_t k : {a, b, c, a, c, d})
            Push(mesh, static_cast<int>(k), normal + 3 * k);
    }
}

void MeshBatch::Polygon(const ElementMesh& mesh, int first, int count, const Vec3& normal)
{
    if (first < 0 || count < 3 || first + count > mesh.VertexCount())
        return;
    const float n[3] = {normal.x, normal.y, normal.z};
    for (int k = 1; k + 1 < count; ++k) {
        Push(mesh, first, n);
        Push(mesh, first + k, n);
        Push(mesh, first + k + 1, n);
    }
}

} // namespace tv
