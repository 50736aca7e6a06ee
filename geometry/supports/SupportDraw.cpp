/*
 * Works out drawing quantities for supports from projections and angles alone. One function gives
 * the model length that keeps a direction glyph the same size on screen. The other gives the two
 * shifts of a double support's pair.
 */
#include "geometry/supports/SupportDraw.h"

#include <cmath>

namespace tv {

float directionGlyphUnit(const PixelProjector& project, const SVec3& position, const SVec3& direction,
                         float pixelScale)
{
    // The negated test also rejects NaN.
    if (!(pixelScale > 0.0f))
        return 0.0f;
    float px, py;
    if (!project(position, px, py))
        return 0.0f;
    // Grow the probe length until its projection leaves a 5-pixel circle.
    for (double e = 18.0 / pixelScale; e <= 1.0e7; e *= 2.0) {
        float qx, qy;
        if (!project(position - direction * static_cast<float>(e), qx, qy))
            return 0.0f;
        const double dist = std::hypot(double(qx) - px, double(qy) - py);
        // Example: pixelScale 1, e = 18, a projection 36 px away gives 18 * 0.5 / 36 = 0.25.
        if (dist > 5.0)
            return static_cast<float>(e * 0.5 / dist);
    }
    // A direction that never leaves the 5-pixel circle (end-on) gives 0.
    return 0.0f;
}

void doublePairShifts(const SVec3& d, int rotateAngle, float distance, SVec3 shifts[2])
{
    // Degrees to radians: 90 gives about 1.5707.
    const float a = rotateAngle * 3.1415f * 0.0055555557f;
    const float c = std::cos(a), s = std::sin(a);
    SVec3 u;
    if (std::fabs(d.z) >= 0.98f)
        u = {c, s, 0.0f};
    else
        u = {d.y * c + d.x * s, d.y * s - d.x * c, 0.0f};
    shifts[0] = u * -distance;
    shifts[1] = u * distance;
}

} // namespace tv
