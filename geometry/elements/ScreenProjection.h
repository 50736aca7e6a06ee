#pragma once
// The matrices and viewport of the frame being drawn, read once by the drawing
// pass, so that the outlines that follow the view direction can be worked out
// for many elements without asking the graphics library for each of them.

#include "geometry/Vec3.h"

namespace tv {

struct ScreenProjection {
    double model[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double proj[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int view[4] = {0, 0, 1, 1};

    // Window coordinates of p, as OpenGL maps a point through the modelview and
    // projection matrices (column-major) and the viewport; false when p cannot
    // be projected (w of zero).
    bool Project(const Vec3& p, double out[3]) const;
    // Radius in window pixels of a sphere of `radius` at `centre`, measured across
    // the screen (so a perspective view is covered too); very large when unknown.
    double PixelRadius(const Vec3& centre, float radius) const;
};

// Slices (and stacks) for a sphere of that pixel radius: enough that the outline
// strays at most half a pixel from the circle, 6 to 20; 0 below one pixel, where
// a point stands in for it.
int SphereSlices(double pixelRadius);

} // namespace tv
