/*
 * Builds the line model's batches. Segments and points go into groups keyed by width or point
 * size, each group holding flat xyz and rgb arrays that grow in call order. GroupOf is the one
 * lookup every adder uses, so each distinct width gets exactly one group, and Append merges
 * another batch group by group. Strip turns a polyline into segments, dropping points that stay
 * within a tolerance of a longer chord.
 */
#include "geometry/elements/LineBatch.h"

#include <algorithm>
#include <cmath>

namespace tv {

LineBatch::Group& LineBatch::GroupOf(std::vector<Group>& in, float width)
{
    // Linear search with exact float equality, so widths 1.0 and 1.0001 end up in two groups.
    for (auto& g : in)
        if (g.width == width)
            return g;
    in.emplace_back();
    in.back().width = width;
    return in.back();
}

void LineBatch::Append(const LineBatch& later)
{
    auto join = [](std::vector<Group>& into, const std::vector<Group>& from) {
        for (const Group& g : from) {
            Group& to = GroupOf(into, g.width);
            to.vertices.insert(to.vertices.end(), g.vertices.begin(), g.vertices.end());
            to.colours.insert(to.colours.end(), g.colours.begin(), g.colours.end());
        }
    };
    join(groups, later.groups);
    join(pointGroups, later.pointGroups);
}

void LineBatch::Point(float size, const Vec3& p, const Rgb& c)
{
    Group& g = GroupOf(pointGroups, size);
    g.vertices.insert(g.vertices.end(), {p.x, p.y, p.z});
    g.colours.insert(g.colours.end(), {c.r, c.g, c.b});
}

void LineBatch::Segment(float width, const Vec3& a, const Vec3& b, const Rgb& c)
{
    Group& g = GroupOf(groups, width);
    g.vertices.insert(g.vertices.end(), {a.x, a.y, a.z, b.x, b.y, b.z});
    g.colours.insert(g.colours.end(), {c.r, c.g, c.b, c.r, c.g, c.b});
}

namespace {

// Distance of p from the segment a-b.
float DistanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b)
{
    const Vec3 ab = b - a;
    const float len2 = dot(ab, ab);
    // A zero-length segment falls back to t = 0, which gives the distance to a.
    float t = len2 > 0.0f ? dot(p - a, ab) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const Vec3 d = p - (a + ab * t);
    return std::sqrt(dot(d, d));
}

} // namespace

void LineBatch::Strip(float width, const Vec3* points, std::size_t count, const Rgb& colour, float tolerance)
{
    if (count < 2)
        return;
    // The negated test also sends a NaN tolerance down the keep-every-point path.
    if (!(tolerance > 0.0f)) {
        for (std::size_t k = 1; k < count; ++k)
            Segment(width, points[k - 1], points[k], colour);
        return;
    }
    // From each kept point, reach as far along the strip as the skipped points allow.
    std::size_t from = 0;
    while (from + 1 < count) {
        std::size_t to = from + 1;
        // Greedy growth: if points 1 and 2 lie within tolerance of chord 0-3 but point 2 is too
        // far from chord 0-4, the segment is 0-3 and the next search starts at 3.
        while (to + 1 < count) {
            bool fits = true;
            for (std::size_t k = from + 1; k <= to && fits; ++k)
                fits = DistanceToSegment(points[k], points[from], points[to + 1]) <= tolerance;
            if (!fits)
                break;
            ++to;
        }
        Segment(width, points[from], points[to], colour);
        from = to;
    }
}

std::size_t LineBatch::SegmentCount() const
{
    std::size_t n = 0;
    // Six floats per segment, two vertices of x, y, z; point groups are not counted.
    for (const auto& g : groups)
        n += g.vertices.size() / 6;
    return n;
}

} // namespace tv
