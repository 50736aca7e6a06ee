// Deflected centre lines of straight elements.

#include "model/DeflectionTable.h"

#include <cmath>

namespace tv {

namespace {

struct D3 {
    double x, y, z;
};
double dot(const D3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

} // namespace

// A lies along the element, H is horizontal across it (Z × A) and N = A × H. For a nearly vertical
// element, Z × A would almost vanish, so Y is taken as H instead.
LocalAxes ElementAxes(const Vec3& direction)
{
    LocalAxes axes;
    axes.A = normalised(direction);
    if (std::fabs(axes.A.x) <= 1e-4f && std::fabs(axes.A.y) <= 1e-4f) {
        axes.H = Vec3(0.0f, 1.0f, 0.0f);
        axes.N = normalised(cross(axes.A, axes.H));
    } else {
        axes.H = normalised(cross(Vec3(0.0f, 0.0f, 1.0f), axes.A));
        axes.N = normalised(cross(axes.A, axes.H));
    }
    return axes;
}

void ComputeDeflection(const Vec3& direction, float length, const float translationStart[3],
                       const float translationEnd[3], const std::array<float, 3>& rotationStart,
                       const std::array<float, 3>& rotationEnd, RotationRecord::DeflectionTable& table)
{
    const LocalAxes axes = ElementAxes(direction);
    const D3 tA{translationStart[0], translationStart[1], translationStart[2]};
    const D3 tB{translationEnd[0], translationEnd[1], translationEnd[2]};
    const D3 rA{rotationStart[0], rotationStart[1], rotationStart[2]};
    const D3 rB{rotationEnd[0], rotationEnd[1], rotationEnd[2]};

    // The axial parts of the end translations.
    const double uA = dot(tA, axes.A), uB = dot(tB, axes.A);
    // Deflection along H turns about N; deflection along N turns about -H.
    const double dA[2] = {dot(tA, axes.H), dot(tA, axes.N)};
    const double dB[2] = {dot(tB, axes.H), dot(tB, axes.N)};
    const double slopeA[2] = {dot(rA, axes.N), -dot(rA, axes.H)};
    const double slopeB[2] = {dot(rB, axes.N), -dot(rB, axes.H)};

    const double L = length;
    // A length below kResultZero, or one that is not a number, uses straight interpolation between
    // the end deflections.
    const bool straightLine = !(std::fabs(L) >= kResultZero);
    double a[2] = {0, 0}, b[2] = {0, 0};
    if (!straightLine) {
        for (int j = 0; j < 2; ++j) {
            // These cubic terms make w(0) = dA, w'(0) = slopeA, w(L) = dB and w'(L) = slopeB: a·L²
            // + b·L³ sums to t, and slopeA + 2aL + 3bL² sums to slopeA + c.
            const double t = dB[j] - dA[j] - slopeA[j] * L;
            const double c = slopeB[j] - slopeA[j];
            a[j] = (3.0 * t / L - c) / L;
            b[j] = (c / L - 2.0 * t / (L * L)) / L;
        }
    }
    for (int k = 0; k < kDeflectionStations; ++k) {
        const double x = StationDistance(k, length);
        // Station k's share of the way along: 0 at the first station and 1 at the last.
        const double share = static_cast<double>(k) / (kDeflectionStations - 1);
        double w[2];
        for (int j = 0; j < 2; ++j)
            w[j] = straightLine ? dA[j] + (dB[j] - dA[j]) * share
                                : dA[j] + slopeA[j] * x + a[j] * x * x + b[j] * x * x * x;
        // Rows 0 to 2 carry the lateral deflection back in global x, y and z.
        table[0][k] = axes.H.x * w[0] + axes.N.x * w[1];
        table[1][k] = axes.H.y * w[0] + axes.N.y * w[1];
        table[2][k] = axes.H.z * w[0] + axes.N.z * w[1];
        // Row 3 is the axial movement, interpolated linearly, plus the station's own distance.
        table[3][k] = uA + share * (uB - uA) + x;
    }
}

Vec3 StationShift(const RotationRecord::DeflectionTable& table, int k, const Vec3& direction, float length,
                  float ratio)
{
    // Row 3 holds the station's own distance too; only the movement is scaled.
    const double axial = table[3][k] - StationDistance(k, length);
    const Vec3 A = normalised(direction);
    return A * static_cast<float>(ratio * axial) +
           Vec3(static_cast<float>(ratio * table[0][k]), static_cast<float>(ratio * table[1][k]),
                static_cast<float>(ratio * table[2][k]));
}

} // namespace tv
