/*
 * Builds the solid picture's sphere, open cylinder and torus as indexed triangles in a MeshBatch.
 * Each shape lays out rows of count + 1 vertices, the last at a full turn so the seam closes. Each
 * row's first index is taken from NextVertex before the row is written, and Strip joins the row to
 * the one before. Every vertex and normal passes through a Placement, whose Translate, Rotate and
 * TurnZOnto calls compose in call order within the current frame.
 */
#include "geometry/elements/SolidShapes.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kPi = 3.14159265f;

// Quads between two rows of `count + 1` vertices numbered from `low` and
// `high`, as two triangles each; a quad whose corners meet in a pole gives
// one triangle less only in area, not in order.
void Strip(MeshBatch& batch, std::uint32_t low, std::uint32_t high, int count)
{
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) {
        batch.Triangle(low + i, low + i + 1, high + i + 1);
        batch.Triangle(low + i, high + i + 1, high + i);
    }
}

} // namespace

// The offset is taken in the current frame: after Rotate(90, z), Translate((1, 0, 0)) moves the
// origin along the old y axis.
void Placement::Translate(const Vec3& offset) { origin = Point(offset); }

void Placement::Rotate(float degrees, const Vec3& axisIn)
{
    if (isZero(axisIn))
        return;
    const Vec3 a = normalised(axisIn);
    const float radians = degrees * (kPi / 180.0f);
    const float c = std::cos(radians), s = std::sin(radians), t = 1.0f - c;
    const float r[3][3] = {{a.x * a.x * t + c, a.x * a.y * t - a.z * s, a.x * a.z * t + a.y * s},
                           {a.y * a.x * t + a.z * s, a.y * a.y * t + c, a.y * a.z * t - a.x * s},
                           {a.x * a.z * t - a.y * s, a.y * a.z * t + a.x * s, a.z * a.z * t + c}};
    // Post-multiplying m by r applies the turn about the axis as seen in the placement's own
    // frame.
    float product[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            product[i][j] = m[i][0] * r[0][j] + m[i][1] * r[1][j] + m[i][2] * r[2][j];
    std::copy(&product[0][0], &product[0][0] + 9, &m[0][0]);
}

void Placement::TurnZOnto(const Vec3& dIn)
{
    if (isZero(dIn))
        return;
    const Vec3 d = normalised(dIn);
    const Vec3 axis = cross(Vec3(0.0f, 0.0f, 1.0f), d);
    // A d along z gives a zero axis: +z needs no turn, and -z needs a half turn about x.
    if (isZero(axis)) {
        if (d.z < 0.0f)
            Rotate(180.0f, Vec3(1.0f, 0.0f, 0.0f));
        return;
    }
    // The angle between z and d is converted to degrees, with d.z clamped so rounding cannot push
    // acos outside its domain; d = (1, 0, 0) gives 90 degrees about (0, 1, 0).
    Rotate(std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.z))) * 57.29578f, axis);
}

Vec3 Placement::Direction(const Vec3& v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Placement::Point(const Vec3& p) const { return origin + Direction(p); }

void AppendSphere(MeshBatch& batch, const Placement& at, float radius, int slices, int stacks, const Rgb& colour)
{
    if (slices < 2 || stacks < 1)
        return;
    // Row j lies at polar angle pi j / stacks; a row's vertex i at azimuth
    // 2 pi i / slices, measured from y towards x.
    std::uint32_t previous = 0;
    for (int j = 0; j <= stacks; ++j) {
        const float polar = kPi * static_cast<float>(j) / static_cast<float>(stacks);
        // The pole rows are forced to a ring radius of zero so that all their vertices meet
        // exactly at the pole.
        const float ring = (j == 0 || j == stacks) ? 0.0f : std::sin(polar);
        const float z = std::cos(polar);
        const std::uint32_t row = batch.NextVertex();
        for (int i = 0; i <= slices; ++i) {
            // i % slices makes the last vertex reuse azimuth 0, so the seam closes with identical
            // coordinates.
            const float azimuth = kTwoPi * static_cast<float>(i % slices) / static_cast<float>(slices);
            const Vec3 n(std::sin(azimuth) * ring, std::cos(azimuth) * ring, z);
            batch.Vertex(at.Point(n * radius), at.Direction(n), colour);
        }
        // The sphere passes the new row as low, the reverse of the cylinder and torus, so its
        // triangles wind the other way. Slices 8 and stacks 4 give 5 rows of 9 vertices and 64
        // triangles.
        if (j > 0)
            Strip(batch, row, previous, slices);
        previous = row;
    }
}

void AppendCylinder(MeshBatch& batch, const Placement& at, float base, float top, float height, int slices,
                    int stacks, const Rgb& colour)
{
    if (slices < 2 || stacks < 1)
        return;
    const float delta = base - top;
    const float slant = std::sqrt(delta * delta + height * height);
    // The side's unit normal tilts by the radius change over the slant: base 4, top 1 and height 4
    // give slant 5, xy 0.8 and nz 0.6. A zero slant falls back to a horizontal normal.
    const float xy = slant > 0.0f ? height / slant : 1.0f;
    const float nz = slant > 0.0f ? delta / slant : 0.0f;
    std::uint32_t previous = 0;
    for (int j = 0; j <= stacks; ++j) {
        const float f = static_cast<float>(j) / static_cast<float>(stacks);
        const float r = base - delta * f;
        const std::uint32_t row = batch.NextVertex();
        for (int i = 0; i <= slices; ++i) {
            const float angle = kTwoPi * static_cast<float>(i % slices) / static_cast<float>(slices);
            const float s = std::sin(angle), c = std::cos(angle);
            batch.Vertex(at.Point(Vec3(r * s, r * c, height * f)), at.Direction(Vec3(xy * s, xy * c, nz)), colour);
        }
        if (j > 0)
            Strip(batch, previous, row, slices);
        previous = row;
    }
}

void AppendTorus(MeshBatch& batch, const Placement& at, float ringRadius, float tubeRadius, int rings, int facets,
                 const Rgb& colour)
{
    if (rings < 1 || facets < 1)
        return;
    const float du = kTwoPi / static_cast<float>(rings);
    const float dv = kTwoPi / static_cast<float>(facets);
    std::uint32_t previous = 0;
    for (int i = 0; i <= rings; ++i) {
        const float u = du * static_cast<float>(i);
        const float cu = std::cos(u), su = std::sin(u);
        const std::uint32_t row = batch.NextVertex();
        for (int j = 0; j <= facets; ++j) {
            const float v = dv * static_cast<float>(j);
            const float cv = std::cos(v), sv = std::sin(v);
            const float w = ringRadius + tubeRadius * cv;
            // The minus on y makes u run clockwise when seen from +z.
            batch.Vertex(at.Point(Vec3(w * cu, -w * su, tubeRadius * sv)), at.Direction(Vec3(cv * cu, -cv * su, sv)),
                         colour);
        }
        if (i > 0)
            Strip(batch, previous, row, facets);
        previous = row;
    }
}

} // namespace tv
