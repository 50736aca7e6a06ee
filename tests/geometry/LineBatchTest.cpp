// Batching of line-model segments: widths kept apart, colours per vertex, and the
// thinning of curves drawn small.

#include "geometry/elements/LineBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using tv::LineBatch;
using tv::Vec3;

namespace {

// The points are spaced evenly in angle from (radius,0,0) to (0,radius,0). At least two points are
// needed, because the step divides by points - 1.
std::vector<Vec3> QuarterArc(float radius, int points)
{
    std::vector<Vec3> out;
    for (int k = 0; k < points; ++k) {
        const float a = 1.5707963f * static_cast<float>(k) / static_cast<float>(points - 1);
        out.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0f);
    }
    return out;
}

float DistanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b)
{
    const Vec3 ab = b - a;
    // Clamping t to [0,1] measures points beyond either end against the nearer endpoint.
    float t = tv::dot(p - a, ab) / tv::dot(ab, ab);
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return tv::length(p - (a + ab * t));
}

// The strip's segments as a chain of points (each segment starts where the last ended).
std::vector<Vec3> Chain(const LineBatch& batch)
{
    std::vector<Vec3> out;
    // Each segment takes six floats: the start xyz, then the end xyz. Each start must equal the
    // end of the segment before it.
    const auto& v = batch.Groups().at(0).vertices;
    for (std::size_t k = 0; k < v.size(); k += 6) {
        if (out.empty())
            out.emplace_back(v[k], v[k + 1], v[k + 2]);
        EXPECT_EQ(out.back().x, v[k]);
        EXPECT_EQ(out.back().y, v[k + 1]);
        out.emplace_back(v[k + 3], v[k + 4], v[k + 5]);
    }
    return out;
}

TEST(LineBatch, SegmentsAreGroupedByWidthWithTheirColours)
{
    LineBatch batch;
    batch.Segment(1.0f, Vec3(0, 0, 0), Vec3(1, 0, 0), tv::Rgb{1, 0, 0});
    batch.Segment(3.0f, Vec3(0, 0, 0), Vec3(0, 1, 0), tv::Rgb{0, 1, 0});
    batch.Segment(1.0f, Vec3(0, 0, 0), Vec3(0, 0, 1), tv::Rgb{0, 0, 1});
    batch.Point(1.0f, Vec3(5, 5, 5), tv::Rgb{1, 1, 1});
    // The widths 1 and 3 give two groups. The width-1 group holds both of its segments in the
    // order they were added, with each colour repeated at both ends. The point goes to its own
    // group and is not counted as a segment.
    ASSERT_EQ(batch.Groups().size(), 2u);
    EXPECT_EQ(batch.SegmentCount(), 3u);
    const auto& thin = batch.Groups()[0];
    EXPECT_EQ(thin.width, 1.0f);
    EXPECT_EQ(thin.vertices, (tv::LargeVector<float>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(thin.colours, (tv::LargeVector<float>{1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(batch.Groups()[1].width, 3.0f);
    ASSERT_EQ(batch.PointGroups().size(), 1u);
    EXPECT_EQ(batch.PointGroups()[0].vertices, (tv::LargeVector<float>{5, 5, 5}));
    batch.Clear();
    EXPECT_EQ(batch.SegmentCount(), 0u);
    EXPECT_TRUE(batch.PointGroups().empty());
}

TEST(LineBatch, StripsKeepTheirEndsAndStayWithinTheTolerance)
{
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        float tolerance;
        // The sagitta of the radius-100 quarter arc is 100 × (1 - cos 45°) ≈ 29.3. A tolerance of
        // 40 therefore allows one chord, while 0.01 keeps all 14 segments.
        std::size_t segments;   // expected count, 0: only the bound is checked
    };
    const std::vector<Vec3> arc = QuarterArc(100.0f, 15);
    const Case cases[] = {
        {"every point without a tolerance", arc, 0.0f, 14},
        {"a straight run collapses to one segment", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 0, 0}}, 0.001f, 1},
        {"a tolerance beyond the arc's sagitta gives one chord", arc, 40.0f, 1},
        {"a fine tolerance keeps every point", arc, 0.01f, 14},
        {"a middling tolerance thins the arc", arc, 2.0f, 0},
        {"a single point draws nothing", {{1, 2, 3}}, 1.0f, 0},
    };
    for (const Case& c : cases) {
        LineBatch batch;
        batch.Strip(1.0f, c.points.data(), c.points.size(), tv::Rgb{}, c.tolerance);
        // Fewer than two points can form no segment.
        if (c.points.size() < 2) {
            EXPECT_EQ(batch.SegmentCount(), 0u) << c.name;
            continue;
        }
        if (c.segments != 0)
            EXPECT_EQ(batch.SegmentCount(), c.segments) << c.name;
        else
            EXPECT_LT(batch.SegmentCount(), c.points.size() - 1) << c.name;
        const std::vector<Vec3> chain = Chain(batch);
        ASSERT_FALSE(chain.empty()) << c.name;
        EXPECT_EQ(tv::length(chain.front() - c.points.front()), 0.0f) << c.name;
        EXPECT_EQ(tv::length(chain.back() - c.points.back()), 0.0f) << c.name;
        // Every original point lies near the chain.
        for (const Vec3& p : c.points) {
            float nearest = 1e30f;
            for (std::size_t k = 1; k < chain.size(); ++k)
                nearest = std::fmin(nearest, DistanceToSegment(p, chain[k - 1], chain[k]));
            // Every original point must lie within the tolerance of the thinned chain, plus 1e-4
            // for rounding.
            EXPECT_LE(nearest, c.tolerance + 1e-4f) << c.name;
        }
    }
}

} // namespace
