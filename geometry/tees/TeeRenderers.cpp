/*
 * Builds the tube-shaped meshes of tee bodies. Each renderer lays out a short list of rings along
 * a branch axis, and the shared BuildRings turns them into vertices, normals and quad indices.
 * SimpleRenderer makes a four-ring stub out along one branch, and CollinearRenderer makes a
 * six-ring collar centred on the node. Both return at once when the mesh already holds data or an
 * item is missing, so Build may be called repeatedly. Reach and CollarLength cap the body length
 * by the branch lengths and the largest radius.
 */
#include "geometry/tees/TeeRenderers.h"

#include "geometry/mesh/MeshBuilders.h"

#include <algorithm>
#include <cmath>

using tv::Vec3;

namespace {

// Components whose magnitude is below tv::kZeroLength become exactly 0, so near-axis directions
// compare and combine cleanly.
float ZeroTiny(float v) { return std::fabs(v) < tv::kZeroLength ? 0.0f : v; }

} // namespace

TeeItem::TeeItem(float r, float len, const Vec3& d)
    : radius(r), length(len), direction(ZeroTiny(d.x), ZeroTiny(d.y), ZeroTiny(d.z))
{
}

void IRendererTeePipeItems::BuildRings(const Vec3& position, const Vec3& axisIn, const Ring* rings, int count,
                                       float normalRadial)
{
    const float teeColour[3] = {0.76f, 0.48f, 0.36f};
    // Each ring has kSides + 1 vertices: the last repeats the first position so the seam gets its
    // own vertex. Each of the count - 1 gaps between rings takes kSides quads of 4 indices, so a
    // single ring yields no indices.
    mesh.Allocate(count * kRingVertices, 4 * kSides * (count - 1), teeColour, 3);
    const tv::Frame f = tv::MakeFrame(axisIn);
    // The angle runs from 0 to 2π inclusive in kSides steps, so k = kSides lands back on the start
    // of the circle.
    const float step = 6.2831853f / static_cast<float>(kSides);
    for (int r = 0; r < count; ++r) {
        const Vec3 centre = position + f.e1 * rings[r].axial;
        for (int k = 0; k < kRingVertices; ++k) {
            const float psi = step * static_cast<float>(k);
            const Vec3 radial = f.e2 * std::sin(psi) + f.e3 * std::cos(psi);
            mesh.SetVertex(r * kRingVertices + k, centre + radial * rings[r].radius);
            // The normal mixes the radial direction scaled by normalRadial with the ring's axial
            // part. With normalAxial 0 it is purely radial, and with normalAxial equal to
            // normalRadial it leans 45 degrees along the axis.
            mesh.SetNormal(r * kRingVertices + k,
                           tv::normalised(radial * normalRadial + f.e1 * rings[r].normalAxial));
        }
    }
    std::uint32_t* idx = mesh.Indices();
    int slot = 0;
    // Quads join ring r to ring r + 1 as k, k + kRingVertices, k + kRingVertices + 1, k + 1. With
    // kSides = 28 and r = 0, i = 0, that is 0, 29, 30, 1.
    for (int r = 0; r + 1 < count; ++r) {
        for (int i = 0; i < kSides; ++i) {
            const int k = r * kRingVertices + i;
            idx[slot++] = static_cast<std::uint32_t>(k);
            idx[slot++] = static_cast<std::uint32_t>(k + kRingVertices);
            idx[slot++] = static_cast<std::uint32_t>(k + kRingVertices + 1);
            idx[slot++] = static_cast<std::uint32_t>(k + 1);
        }
    }
    mesh.SetIndexCount(slot);
}

float SimpleRenderer::Reach(float h, float L, float R)
{
    const float l = 0.975f * L;
    // The cap depends on whether the largest radius differs from the stub radius. For example, h =
    // 1, L = 10, R = 2 gives l = 9.75 and limit = 5.5, so the stub reaches 5.5. With R == h the
    // cap is 4R.
    const float limit = (R != h) ? 3.5f * h + R : 4.0f * R;
    return std::min(l, limit);
}

void SimpleRenderer::Build(const Vec3& position, float R)
{
    if (!mesh.Empty() || !item_)
        return;
    const float h = item_->radius;
    const float l = Reach(h, item_->length, R);
    // The collar is 17.5 % wider than the pipe.
    const float t = 1.175f * h;
    // The chamfer starts t - h before the end, so it drops t - h radially over t - h axially (45
    // degrees). For h = 1 it starts at l - 0.175.
    const float chamfer = l - (t - h);
    // Rings 1 and 2 share a position but carry different normals: radial on the cylinder and
    // tilted on the chamfer, which keeps a hard edge between them.
    const Ring rings[4] = {{0.0f, t, 0.0f}, {chamfer, t, 0.0f}, {chamfer, t, h}, {l, h, h}};
    BuildRings(position, item_->direction, rings, 4, h);
}

float CollinearRenderer::CollarLength(float g, float Lj, float Li, float R)
{
    // The first length is the average of the two branch lengths shrunk slightly, then capped by w.
    // If the result is still no more than 2R, it is replaced by 1.99 × the shorter branch and
    // capped again. For example, g = 1, Lj = 2, Li = 4, R = 1.5 gives o = 3, t = 2.955 and w =
    // 3.5. Then t ≤ 3, so t = 3.98, and it is capped to 3.5.
    const float o = 0.5f * (Lj + Li);
    float t = 0.985f * o;
    const float w = (R != g) ? 2.0f * g + R : 3.5f * R;
    if (t > w)
        t = w;
    if (t <= 2.0f * R && t < o) {
        t = 1.99f * std::min(Lj, Li);
        if (w < t)
            t = w;
    }
    return t;
}

void CollinearRenderer::Build(const Vec3& position, float R)
{
    if (!mesh.Empty() || !first_ || !second_)
        return;
    const float g = first_->radius;
    const float t = CollarLength(g, first_->length, second_->length, R);
    const float m = 1.175f * g;
    const float e = m - g;
    const float half = 0.5f * t;
    // The rings run symmetrically from -half to +half along the first item's direction. The end
    // rings sit at the pipe radius with normals tilted outward (-g, then +g). The paired rings at
    // ±(half - e) switch from chamfer to cylinder normals.
    const Ring rings[6] = {{-half, g, -g},    {-half + e, m, -g}, {-half + e, m, 0.0f},
                           {half - e, m, 0.0f}, {half - e, m, g},  {half, g, g}};
    BuildRings(position, first_->direction, rings, 6, g);
}
