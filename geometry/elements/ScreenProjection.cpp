#include "geometry/elements/ScreenProjection.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

// out = m x in for a column-major 4x4 matrix.
void Transform(const double m[16], const double in[4], double out[4])
{
    for (int i = 0; i < 4; ++i)
        out[i] = in[0] * m[i] + in[1] * m[4 + i] + in[2] * m[8 + i] + in[3] * m[12 + i];
}

} // namespace

bool ScreenProjection::Project(const Vec3& p, double out[3]) const
{
    // The same steps and order as the GL utility library's projection, so that
    // the batched picture agrees with the one drawn element by element.
    const double object[4] = {p.x, p.y, p.z, 1.0};
    double eye[4], clip[4];
    Transform(model, object, eye);
    Transform(proj, eye, clip);
    if (clip[3] == 0.0)
        return false;
    double ndc[3] = {clip[0] / clip[3], clip[1] / clip[3], clip[2] / clip[3]};
    for (double& c : ndc)
        c = c * 0.5 + 0.5;
    out[0] = ndc[0] * view[2] + view[0];
    out[1] = ndc[1] * view[3] + view[1];
    out[2] = ndc[2];
    return true;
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

int SphereSlices(double pixelRadius)
{
    if (!(pixelRadius >= 1.0))
        return 0;
    const double step = std::acos(1.0 - 0.5 / pixelRadius);
    const double slices = std::ceil(3.14159265358979 / step);
    return static_cast<int>(std::clamp(slices, 6.0, 20.0));
}

} // namespace tv
