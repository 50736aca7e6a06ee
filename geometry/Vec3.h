#pragma once
// The float32 point/vector of the model geometry. A vector counts as zero when its
// length is at most 1.1920929e-7; such vectors are never normalised, only used as
// they are, so degenerate input cannot turn into NaN.

#include <cmath>

namespace tv {

constexpr float kZeroLength = 1.1920929e-7f;

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // The three components as consecutive floats (OpenGL calls take this).
    const float* data() const { return &x; }

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
};

inline Vec3 operator*(float s, const Vec3& v) { return v * s; }
inline float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(const Vec3& v) { return std::sqrt(dot(v, v)); }
inline bool isZero(const Vec3& v) { return length(v) <= kZeroLength; }

// The unit vector of v, or v unchanged when it is (nearly) zero.
inline Vec3 normalised(const Vec3& v)
{
    const float len = length(v);
    return len > kZeroLength ? v * (1.0f / len) : v;
}

// arccos of the dot product of two directions, normalised first; the product is
// clamped so rounding just past +-1 gives 0 or pi instead of NaN.
inline float angleBetween(const Vec3& a, const Vec3& b)
{
    float c = dot(normalised(a), normalised(b));
    if (c > 1.0f)
        c = 1.0f;
    if (c < -1.0f)
        c = -1.0f;
    return std::acos(c);
}

} // namespace tv
