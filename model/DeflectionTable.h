#pragma once
// The deflected centre line of a straight element for one displacement form:
// the end translations and end rotations, taken in the element's local axes,
// give a cubic curve per transverse axis and a linear axial movement, sampled at
// 20 stations from the start to the end of the element.

#include "geometry/Vec3.h"
#include "model/ResultSets.h"

#include <array>

namespace tv {

constexpr int kDeflectionStations = 20;

// The element's local axes: A along the element, H and N across it
// (A x H = N). A vertical element takes H along global Y.
struct LocalAxes {
    Vec3 A, H, N;
};
LocalAxes ElementAxes(const Vec3& direction);

// Fills `table` for an element along `direction` of length `length`:
// rows 0..2 the global x, y, z of the transverse deflection at each station,
// row 3 the axial coordinate (start axial displacement, linear to the end one,
// plus the station's distance from the start). An element of (nearly) zero
// length moves linearly from one end to the other.
void ComputeDeflection(const Vec3& direction, float length, const float translationStart[3],
                       const float translationEnd[3], const std::array<float, 3>& rotationStart,
                       const std::array<float, 3>& rotationEnd, RotationRecord::DeflectionTable& table);

// Distance of station k from the element's start.
inline double StationDistance(int k, float length)
{
    return static_cast<double>(k) * length / (kDeflectionStations - 1);
}

// How far station k of the table moves from the undeformed centre line at the
// display ratio.
Vec3 StationShift(const RotationRecord::DeflectionTable& table, int k, const Vec3& direction, float length,
                  float ratio);

} // namespace tv
