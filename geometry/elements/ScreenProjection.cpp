#include "geometry/elements/ScreenProjection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace tv {

ScreenProjection ScreenProjection::Current()
{
    ScreenProjection p;
    glGetDoublev(GL_MODELVIEW_MATRIX, p.model);
    glGetDoublev(GL_PROJECTION_MATRIX, p.proj);
    glGetIntegerv(GL_VIEWPORT, p.view);
    return p;
}

bool ScreenProjection::Project(const Vec3& p, double out[3]) const
{
    return gluProject(p.x, p.y, p.z, model, proj, view, &out[0], &out[1], &out[2]) == GL_TRUE;
}

double ScreenProjection::PixelRadius(const Vec3& centre, float radius) const
{
    // The screen's x axis in model coordinates: the first row of the rotation.
    double rx = model[0], ry = model[4], rz = model[8];
    const double n = std::sqrt(rx * rx + ry * ry + rz * rz);
    if (!(n > 0.0))
        return 1e9;
    const double k = radius / n;
    double a[3], b[3];
    const Vec3 side(static_cast<float>(centre.x + rx * k), static_cast<float>(centre.y + ry * k),
                    static_cast<float>(centre.z + rz * k));
    if (!Project(centre, a) || !Project(side, b))
        return 1e9;
    const double d = std::hypot(b[0] - a[0], b[1] - a[1]);
    return std::isfinite(d) ? d : 1e9;
}

} // namespace tv
