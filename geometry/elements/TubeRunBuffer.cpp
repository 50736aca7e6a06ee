/*
 * Collects element points into runs that share a shape class and hands each finished run to
 * DrawRun. Slot 0 of the point, radius and value arrays is reserved, so an empty run has
 * pointCount 1. AddPointWithValue appends a point, starts a new run when the class changes, and
 * flushes before the arrays fill. SetPendingEnd and CloseRun add the far end of the last element.
 * Flush rewrites slot 0 and then resets the run.
 */
#include "geometry/elements/TubeRunBuffer.h"

#include <algorithm>
#include <cmath>

namespace tv {

// Capacity is at least 4 and the arrays start zeroed; only SetValueBase creates the value array.
TubeRunBuffer::TubeRunBuffer(int cap, int colour)
    : colourClass(colour), capacity(std::max(cap, 4)),
      points(new float[3 * static_cast<std::size_t>(std::max(cap, 4))]()),
      radii(new float[static_cast<std::size_t>(std::max(cap, 4))]())
{
}

TubeRunBuffer::~TubeRunBuffer() = default;

void TubeRunBuffer::SetDetail(int n)
{
    // An element count of 600 gives level 3. Until this is called the level is 6, which SidesFor
    // maps to its defaults of 6 and 12 sides.
    if (n < 100)
        detailLevel = 0;
    else if (n < 250)
        detailLevel = 1;
    else if (n < 500)
        detailLevel = 2;
    else if (n < 1000)
        detailLevel = 3;
    else if (n < 3000)
        detailLevel = 4;
    else
        detailLevel = 5;
}

void TubeRunBuffer::SetValueBase(float value, bool smooth)
{
    valueBase = value;
    smoothValues = smooth;
    // The value array is made once and kept, even if a negative base is set later.
    if (value >= 0.0f && !values)
        values.reset(new float[static_cast<std::size_t>(capacity)]());
}

int TubeRunBuffer::SidesFor(int cls) const
{
    static const int fine6[6] = {20, 16, 14, 12, 10, 8};
    static const int fine12[6] = {30, 24, 20, 18, 16, 14};
    // A flat beam in colour class 4 or 5 falls through to 10 sides.
    if (cls == kFlatBeam && colourClass != 4 && colourClass != 5)
        return 4;
    if (cls == kTube)
        return detailLevel >= 0 && detailLevel <= 5 ? fine6[detailLevel] : 6;
    if (cls == kFineTube)
        return detailLevel >= 0 && detailLevel <= 5 ? fine12[detailLevel] : 12;
    return 10;
}

void TubeRunBuffer::Append(float x, float y, float z, float radius, float value)
{
    // When the buffer is full, the point is dropped without notice.
    if (pointCount >= capacity)
        return;
    float* p = points.get() + 3 * pointCount;
    p[0] = x;
    p[1] = y;
    p[2] = z;
    radii[pointCount] = radius;
    if (values)
        values[pointCount] = value;
    ++pointCount;
}

void TubeRunBuffer::AddPointWithValue(float x, float y, float z, int cls, float radius, float vx, float vy,
                                            float vz)
{
    const float value = std::sqrt(vx * vx + vy * vy + vz * vz);
    if (shapeClass == 0)
        shapeClass = cls;
    Append(x, y, z, radius, value);
    // The point just appended is overwritten with the pending end, which closes the old run. The
    // point is then appended again as the first point of the new run.
    if (cls != shapeClass) {
        // The run of the other class ends at the previous element's end.
        float* p = points.get() + 3 * (pointCount - 1);
        p[0] = pendingEnd.x;
        p[1] = pendingEnd.y;
        p[2] = pendingEnd.z;
        radii[pointCount - 1] = pendingRadius;
        if (values)
            values[pointCount - 1] = pendingValue;
        Flush();
        shapeClass = cls;
        Append(x, y, z, radius, value);
    }
    // With capacity 10, the run is flushed once it holds 8 slots, slot 0 included.
    if (pointCount >= capacity - 2)
        Flush();
}

void TubeRunBuffer::AddPoint(float x, float y, float z, int cls, float radius)
{
    AddPointWithValue(x, y, z, cls, radius, 0.0f, 0.0f, 0.0f);
}

void TubeRunBuffer::SetPendingEnd(const Vec3& p, float radius, float value)
{
    pendingEnd = p;
    pendingRadius = radius;
    pendingValue = value;
}

void TubeRunBuffer::CloseRun()
{
    if (pointCount <= 1)
        return;
    Append(pendingEnd.x, pendingEnd.y, pendingEnd.z, pendingRadius, pendingValue);
    Flush();
}

void TubeRunBuffer::Flush()
{
    if (pointCount >= 2) {
        // Slot 0 only gives GLE the direction into the first point.
        float* p = points.get();
        // Slot 0 mirrors point 2 about point 1, so the run enters along its first segment: points
        // (1, 0, 0) and (3, 0, 0) give (-1, 0, 0). With a single point, slot 0 repeats it.
        if (pointCount >= 3) {
            for (int k = 0; k < 3; ++k)
                p[k] = 2.0f * p[3 + k] - p[6 + k];
        } else {
            for (int k = 0; k < 3; ++k)
                p[k] = p[3 + k];
        }
        radii[0] = radii[1];
        Run run{shapeClass, colourClass, points.get(), radii.get(), values.get(), pointCount};
        DrawRun(run);
    }
    // Class 0 lets the next point set the run's class; the next run does not carry over this run's
    // last point.
    shapeClass = 0;
    pointCount = 1;
}

} // namespace tv
