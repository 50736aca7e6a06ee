/*
 * Draws the runs collected by the tube-run buffer. Dashed runs become stippled line strips. Runs
 * with per-point values become quad-strip tubes coloured point by point. All other runs go through
 * GLE: four-sided runs outside colour classes 4 and 5 as a flat rectangular super-extrusion, the
 * rest as a poly-cone. The destructor flushes the pending run through DrawRun, so the last run is
 * drawn when the buffer goes out of scope.
 */
#include "render/gle/GlePolyCone.h"

#include "geometry/mesh/MeshBuilders.h"

#include <GL/gl.h>
#include <GL/gle.h>

#include <algorithm>
#include <cmath>
#include <vector>

using tv::Vec3;

namespace {

constexpr int kJoinAngleCapFacet = TUBE_JN_ANGLE | TUBE_JN_CAP | TUBE_NORM_FACET;         // 0x112
constexpr int kJoinAngleCapEdge = TUBE_JN_ANGLE | TUBE_JN_CAP | TUBE_NORM_EDGE;           // 0x212
constexpr int kJoinRoundCapPathEdge = TUBE_JN_ROUND | TUBE_JN_CAP | TUBE_NORM_PATH_EDGE;  // 0x414

void ColourOfClass(int colourClass, float rgb[3])
{
    static const float table[5][3] = {
        {0.0f, 0.6f, 0.0f}, {0.7f, 0.0f, 0.0f}, {0.95f, 0.17f, 0.2f}, {0.0f, 0.6f, 0.8f}, {0.0f, 0.8f, 0.6f}};
    // Out-of-range classes clamp to the nearest entry: class 0 uses row 0, and class 7 clamps to 5
    // and uses row 4.
    const int k = std::clamp(colourClass, 1, 5) - 1;
    std::copy(table[k], table[k] + 3, rgb);
}

} // namespace

GlePolyCone::~GlePolyCone()
{
    FinishPendingRun([this](const Run& run) { DrawRun(run); });
}

int GlePolyCone::JoinStyleFor(int cls) const
{
    // Colour classes 4 and 5 take round joins whatever the shape class, ahead of the flat-beam
    // check.
    if (ColourClass() == 4 || ColourClass() == 5)
        return kJoinRoundCapPathEdge;
    if (cls == kFlatBeam)
        return kJoinAngleCapFacet;
    return kJoinAngleCapEdge;
}

void GlePolyCone::DrawRun(const Run& run)
{
    if (run.shapeClass == kDashed) {
        float rgb[3];
        ColourOfClass(run.colourClass, rgb);
        glColor3fv(rgb);
        glLineWidth(3.0f);
        glLineStipple(2, 0xF99F);
        glEnable(GL_LINE_STIPPLE);
        glDisable(GL_LIGHTING);
        glBegin(GL_LINE_STRIP);
        // Starts at 1 because slot 0 only carries a direction, as the GLE path below also treats
        // it.
        for (int i = 1; i < run.count; ++i)
            glVertex3fv(run.points + 3 * i);
        glEnd();
        // Stipple and width are reset so later lines draw solid and one pixel wide; lighting stays
        // off until a non-dashed run turns it back on when Lighting() is set.
        glDisable(GL_LINE_STIPPLE);
        glLineWidth(1.0f);
        return;
    }
    if (Lighting())
        glEnable(GL_LIGHTING);
    if (run.values)
        DrawValueRun(run, SidesFor(run.shapeClass));
    else
        DrawGleRun(run);
}

void GlePolyCone::DrawGleRun(const Run& run)
{
    float rgb[3];
    ColourOfClass(run.colourClass, rgb);
    glColor3fv(rgb);
    // GLE takes n points of which the first and the last only give directions:
    // slot 0, the collected points, and an extension past the last one.
    const int n = run.count + 1;
    std::vector<gleDouble> pts(3 * static_cast<std::size_t>(n));
    std::vector<gleDouble> rad(static_cast<std::size_t>(n));
    for (int i = 0; i < run.count; ++i) {
        for (int k = 0; k < 3; ++k)
            pts[3 * i + k] = run.points[3 * i + k];
        rad[i] = run.radii[i];
    }
    const int last = run.count - 1;
    // The extension mirrors the second-to-last point through the last one: with last (2,0,0) and
    // previous (1,0,0) it is (3,0,0), so the tube ends square to its final segment.
    for (int k = 0; k < 3; ++k)
        pts[3 * run.count + k] = 2.0 * pts[3 * last + k] - pts[3 * (last - 1) + k];
    // The extension point takes the last radius, so the end cap keeps the same size.
    rad[run.count] = rad[last];

    gleSetJoinStyle(JoinStyleFor(run.shapeClass));
    const int sides = SidesFor(run.shapeClass);
    if (sides == 4 && run.colourClass != 4 && run.colourClass != 5) {
        // A flat 2:1 rectangle: a square's corners with y halved, renormalised.
        static const gleDouble c = 0.894427191, s = 0.447213595;
        gleDouble contour[4][2] = {{c, s}, {-c, s}, {-c, -s}, {c, -s}};
        gleDouble normals[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
        // The contour's short side faces up (z). GLE needs an up vector that is
        // not along the first segment: a run that starts upright takes y, the
        // way GLE turned such a run itself after warning on standard error.
        const gleDouble dx = pts[3] - pts[0], dy = pts[4] - pts[1], dz = pts[5] - pts[2];
        // Upright means the horizontal part of the first segment, squared, is at most 1e-12 of its
        // full length squared, i.e. the segment is vertical to within about 1e-6 relative.
        const bool upright = dx * dx + dy * dy <= 1e-12 * (dx * dx + dy * dy + dz * dz);
        gleDouble up[3] = {0.0, upright ? 1.0 : 0.0, upright ? 0.0 : 1.0};
        std::vector<gleAffine> xf(static_cast<std::size_t>(n));
        // Each affine scales both contour axes by that point's radius with no translation, so the
        // rectangle's size follows the radii along the run.
        for (int i = 0; i < n; ++i) {
            xf[i][0][0] = rad[i];
            xf[i][0][1] = 0.0;
            xf[i][0][2] = 0.0;
            xf[i][1][0] = 0.0;
            xf[i][1][1] = rad[i];
            xf[i][1][2] = 0.0;
        }
        // The colour array is null, so GLE draws with the colour set at the top of this method.
        gleSuperExtrusion(4, contour, normals, up, n, reinterpret_cast<gleDouble(*)[3]>(pts.data()), nullptr,
                          xf.data());
        return;
    }
    gleSetNumSides(sides);
    glePolyCone(n, reinterpret_cast<gleDouble(*)[3]>(pts.data()), nullptr, rad.data());
}

void GlePolyCone::DrawValueRun(const Run& run, int sides)
{
    // A positive ValueBase fixes the colour scale; otherwise the largest value from slot 1 on is
    // used, so the colours are relative to this run alone.
    float maximum = ValueBase() > 0.0f ? ValueBase() : 0.0f;
    if (maximum <= 0.0f)
        for (int i = 1; i < run.count; ++i)
            maximum = std::max(maximum, run.values[i]);
    auto colourOf = [&](int i, float rgb[3]) {
        if (ValueScale())
            ValueScale()(run.values[i], maximum, SmoothValues(), rgb);
        else
            ColourOfClass(run.colourClass, rgb);
    };
    // At least three sides are drawn; with 4 sides the step is a quarter turn.
    sides = std::max(sides, 3);
    const float step = 6.2831853f / static_cast<float>(sides);
    auto point = [&](int i) { return Vec3(run.points[3 * i], run.points[3 * i + 1], run.points[3 * i + 2]); };

    // Each segment from the colour of its first point to that of its second.
    for (int i = 1; i + 1 < run.count; ++i) {
        const Vec3 a = point(i), b = point(i + 1);
        const tv::Frame f = tv::MakeFrame(b - a);
        float ca[3], cb[3];
        colourOf(i, ca);
        colourOf(i + 1, cb);
        glBegin(GL_QUAD_STRIP);
        // k runs up to sides inclusive, so the strip closes at 2π by repeating the first pair of
        // vertices.
        for (int k = 0; k <= sides; ++k) {
            const float psi = step * static_cast<float>(k);
            const Vec3 radial = f.e2 * std::sin(psi) + f.e3 * std::cos(psi);
            glNormal3fv(radial.data());
            glColor3fv(ca);
            const Vec3 pa = a + radial * run.radii[i];
            glVertex3fv(pa.data());
            glColor3fv(cb);
            const Vec3 pb = b + radial * run.radii[i + 1];
            glVertex3fv(pb.data());
        }
        glEnd();
    }
    // End caps in the colours of the first and the last point.
    const int ends[2] = {1, run.count - 1};
    for (int e = 0; e < 2; ++e) {
        const int i = ends[e];
        // The neighbour used for the first cap is point 2, or the last point when the run is
        // shorter; for the last cap it is the point before the end, but never below 1.
        const int j = e == 0 ? std::min(2, run.count - 1) : std::max(1, run.count - 2);
        const Vec3 axis = e == 0 ? point(i) - point(j) : point(i) - point(j);
        const tv::Frame f = tv::MakeFrame(axis);
        float c[3];
        colourOf(i, c);
        glColor3fv(c);
        // The cap's single normal is the e1 vector of a frame built on the neighbour-to-end axis.
        glNormal3fv(f.e1.data());
        glBegin(GL_POLYGON);
        for (int k = 0; k < sides; ++k) {
            const float psi = step * static_cast<float>(k);
            const Vec3 p = point(i) + (f.e2 * std::sin(psi) + f.e3 * std::cos(psi)) * run.radii[i];
            glVertex3fv(p.data());
        }
        glEnd();
    }
}
