#pragma once
// Tube buffer of the deformed-shape displays: consecutive element centre lines of
// one shape class are collected into runs; a derived buffer draws each run (the
// render layer extrudes them), tests record them.

#include "geometry/Vec3.h"

#include <memory>
#include <vector>

namespace tv {

class TubeRunBuffer {
public:
    // Deformation colour scale: value and the buffer's maximum to RGB; `smooth`
    // interpolates, otherwise the colours step.
    using ValueScaleFn = void (*)(float value, float maximum, bool smooth, float rgb[3]);

    // Shape classes of a run.
    static constexpr int kFlatBeam = 4;
    static constexpr int kTube = 6;
    static constexpr int kFineTube = 12;
    static constexpr int kDashed = 99;

    TubeRunBuffer(int capacity, int colourClass);
    // A pending run is dropped here: a drawing buffer draws it in its own destructor.
    virtual ~TubeRunBuffer();
    TubeRunBuffer(const TubeRunBuffer&) = delete;
    TubeRunBuffer& operator=(const TubeRunBuffer&) = delete;

    // Detail level from the model's element count: fewer sides for larger models.
    void SetDetail(int elementCount);
    // A value of 0 or more switches on value colours; `smooth` picks interpolated colours.
    void SetValueBase(float value, bool smooth);
    void SetValueScale(ValueScaleFn fn) { valueScale = fn; }
    void SetLighting(bool on) { lighting = on; }

    void AddPoint(float x, float y, float z, int shapeClass, float radius);
    // The point's value is the length of (vx, vy, vz).
    void AddPointWithValue(float x, float y, float z, int shapeClass, float radius, float vx, float vy, float vz);
    // The end of the element last added; appended when the run is closed.
    void SetPendingEnd(const tv::Vec3& p, float radius, float value = 0.0f);
    // Appends the pending end to a run of more than one point and draws it.
    void CloseRun();
    // Draws the collected run (at least two points) and starts a new one.
    void Flush();

    int DetailLevel() const { return detailLevel; }
    int PointCount() const { return pointCount; }
    int Capacity() const { return capacity; }
    int ShapeClass() const { return shapeClass; }
    bool ValueColours() const { return values != nullptr; }
    // Number of sides a run of this shape class is extruded with at the current detail level.
    int SidesFor(int shapeClass) const;
    int ColourClass() const { return colourClass; }

protected:
    // One collected run: points 1 .. count - 1 (slot 0 is GLE's direction point).
    struct Run {
        int shapeClass;
        int colourClass;
        const float* points;   // capacity x 3
        const float* radii;
        const float* values;   // null without value colours
        int count;
    };
    // Draws one run.
    virtual void DrawRun(const Run& run) = 0;
    // Appends the pending end to a run of more than one point and hands the run
    // to `draw`, without the flush's bookkeeping (for the drawing buffer's destructor).
    template <typename DrawFn>
    void FinishPendingRun(DrawFn draw)
    {
        if (pointCount <= 1)
            return;
        Append(pendingEnd.x, pendingEnd.y, pendingEnd.z, pendingRadius, pendingValue);
        draw(Run{shapeClass, colourClass, points.get(), radii.get(), values.get(), pointCount});
    }

    bool Lighting() const { return lighting; }
    float ValueBase() const { return valueBase; }
    bool SmoothValues() const { return smoothValues; }
    ValueScaleFn ValueScale() const { return valueScale; }

private:
    void Append(float x, float y, float z, float radius, float value);

    int detailLevel = 6;
    bool lighting = true;
    int shapeClass = 0;
    int colourClass;
    int pointCount = 1;
    int capacity;
    std::unique_ptr<float[]> points;
    std::unique_ptr<float[]> radii;
    tv::Vec3 pendingEnd;
    float pendingRadius = 0.0f;
    float pendingValue = 0.0f;
    float valueBase = -9.0e9f;
    bool smoothValues = true;
    std::unique_ptr<float[]> values;
    ValueScaleFn valueScale = nullptr;
};

} // namespace tv
