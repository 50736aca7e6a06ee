#pragma once
// A small float triple for the support symbols. Kept private to the supports so
// the symbol code does not depend on the element geometry's own vector type.

#include "geometry/mesh/ElementMesh.h"  // tv::Rgb

#include <cmath>

namespace tv {

// Directions at most this long are used as they are, never normalised.
constexpr float kTinyLength = 1.1920929e-7f;

struct SVec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr SVec3() = default;
    constexpr SVec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    constexpr SVec3 operator+(const SVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr SVec3 operator-(const SVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr SVec3 operator-() const { return {-x, -y, -z}; }
    constexpr SVec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    SVec3& operator+=(const SVec3& o) { x += o.x; y += o.y; z += o.z; return *this; }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    bool isZero() const { return x == 0.0f && y == 0.0f && z == 0.0f; }
};


constexpr float dot(const SVec3& a, const SVec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr SVec3 cross(const SVec3& a, const SVec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Unit vector, or the vector unchanged when it is too short to normalise.
inline SVec3 normalisedOrSame(const SVec3& v)
{
    const float len = v.length();
    return len > kTinyLength ? v * (1.0f / len) : v;
}

} // namespace tv
