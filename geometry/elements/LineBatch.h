#pragma once
// Line segments of the line model gathered by line width, each vertex with its
// own colour, so that a frame draws the whole plant with one call per width
// instead of one begin/end pair per element (the render layer draws it).

#include "geometry/Vec3.h"
#include "geometry/mesh/ElementMesh.h"
#include "process/LargeBlocks.h"

#include <cstddef>
#include <vector>

namespace tv {

class LineBatch {
public:
    struct Group {
        float width = 1.0f;
        tv::LargeVector<float> vertices;   // x, y, z per vertex; two vertices per segment
        tv::LargeVector<float> colours;    // r, g, b per vertex
    };

    void Clear()
    {
        groups.clear();
        pointGroups.clear();
    }
    void Segment(float width, const Vec3& a, const Vec3& b, const Rgb& colour);
    // Consecutive points joined by segments of one colour. Points that lie within
    // `tolerance` of the segment that skips them are left out, so that a curve
    // drawn small on screen costs a few segments; 0 keeps every point.
    void Strip(float width, const Vec3* points, std::size_t count, const Rgb& colour, float tolerance = 0.0f);

    // A point of `size` pixels.
    void Point(float size, const Vec3& p, const Rgb& colour);
    // Everything of `later` after what this batch holds, as if it had been
    // added here in the same order.
    void Append(const LineBatch& later);

    const std::vector<Group>& Groups() const { return groups; }
    const std::vector<Group>& PointGroups() const { return pointGroups; }
    std::size_t SegmentCount() const;

private:
    static Group& GroupOf(std::vector<Group>& in, float width);

    std::vector<Group> groups;
    std::vector<Group> pointGroups;   // `width` is the point size
};

} // namespace tv
