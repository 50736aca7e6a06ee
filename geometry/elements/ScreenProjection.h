#pragma once
// The matrices and viewport of the frame being drawn, read once, so that the
// outlines that follow the view direction can be worked out for many elements
// without asking OpenGL for each of them.

#include "geometry/Vec3.h"

namespace tv {

struct ScreenProjection {
    double model[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double proj[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int view[4] = {0, 0, 1, 1};

    // The current modelview and projection matrices and viewport.
    static ScreenProjection Current();

    // Window coordinates of p; false when p cannot be projected.
    bool Project(const Vec3& p, double out[3]) const;
    // Radius in window pixels of a sphere of `radius` at `centre`, measured across
    // the screen (so a perspective view is covered too); very large when unknown.
    double PixelRadius(const Vec3& centre, float radius) const;
};

} // namespace tv
