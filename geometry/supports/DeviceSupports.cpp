/*
 * Builds the symbols of devices that act along an axis of their own, from cylinders, boxes and
 * frustums laid out along that axis. Each MakeSymbol normalises the direction, resets the mesh,
 * clamps the band around the pipe, adds the device parts, and applies the stored scale before any
 * later move, so that move is not scaled. Gaps and struts lying along their pipe are moved beside
 * it, and the move is kept for leaders. A snubber or strut with non-zero values moves its device
 * part by them. The damper keeps its band in a second mesh that follows every move and scale. The
 * DXF output walks the cylinders' rings, inserts a block, or draws a line.
 */
#include "geometry/supports/DeviceSupports.h"

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

// distance is how far back along the axis from the node the cylinder's centre lies, length is its
// length along the axis, and size becomes the builder's size for it.
struct Cylinder {
    float distance, length, size;
};

// Axial cylinders along `axis`, each centred at p - axis * distance.
void axialCylinders(SymbolBuilder& b, const SVec3& p, const SVec3& axis, const Cylinder* cyl, int n)
{
    b.axis = axis;
    for (int i = 0; i < n; ++i) {
        b.centre = p - axis * cyl[i].distance;
        b.size = cyl[i].size;
        b.axialCylinder(cyl[i].length);
    }
}

// Each component is compared on its own, so the tolerance is a box around b rather than a sphere.
bool within(const SVec3& a, const SVec3& b, float tol)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}
} // namespace

// --- gap -------------------------------------------------------------------

void GapSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    gapVector = normalisedOrSame(gapVector);
    const float o = LimitedSize(limit);
    mesh.reset(130, 240);
    SymbolBuilder b = Builder(mesh);
    if (rigidMark)
        b.size = 1.0f;
    b.clampBand(0.0f);
    const Cylinder unlimited[4] = {{0.9f * o, 1.8f * o, 0.1f * o},
                                   {1.8f * o, o / 7.0f, 2.0f * o / 3.0f},
                                   {2.5f * o, o / 7.0f, 2.0f * o / 3.0f},
                                   {3.0f * o, o, 0.1f * o}};
    const Cylinder limited[4] = {{0.6f * o, 1.2f * o, 0.1f * o},
                                 {1.2f * o, o / 7.0f, 2.0f * o / 3.0f},
                                 {1.6f * o, o / 7.0f, 2.0f * o / 3.0f},
                                 {2.1f * o, o, 0.1f * o}};
    // With the rigid mark the shorter "limited" table is used. For o = 1, the first cylinder is
    // then centred 0.6 back with length 1.2, instead of 0.9 back with length 1.8.
    axialCylinders(b, position, gapVector, rigidMark ? limited : unlimited, 4);
    indexCount = 1;
    ApplyStoredScale();

    // A gap acting along its pipe would hide inside it: stand it beside the pipe.
    shift = {};
    // For direction and gap vector both (0, 0, 1), the cross product with x is (0, 1, 0); its z is
    // 0, so it is not flipped, and the symbol moves by (0, 2.2 o, 0).
    if (within(direction, gapVector, 1e-6f)) {
        // Crossing with y when the direction is close to x keeps the cross product from vanishing.
        SVec3 n = within(direction, {1, 0, 0}, 1e-3f) ? cross(direction, {0, 1, 0})
                                                       : cross(direction, {1, 0, 0});
        if (n.z < 0.0f)
            n = -n;
        shift = normalisedOrSame(n) * (2.2f * o);
        Move(shift);
    }
}

bool GapSpt::HasLeader(bool lineModel) const
{
    EnsureSymbol();
    // EnsureSymbol runs first so that shift reflects the current symbol. The shift gives a leader
    // only outside the line model.
    return !offset.isZero() || (!lineModel && !shift.isZero());
}

SVec3 GapSpt::LeaderEnd(bool lineModel) const
{
    EnsureSymbol();
    return lineModel ? position + offset : position + offset + shift;
}

// --- snubber -----------------------------------------------------------------

void SnubberSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    const SVec3 v = normalisedOrSame(snubberVector);
    const float s = size;
    const float o = LimitedSize(limit);
    mesh.reset(104, 192);
    SymbolBuilder b = Builder(mesh);
    if (rigidMark)
        b.size = 1.0f;
    b.clampBand(0.0f);
    // The middle cylinder uses the unlimited size s for both its length and its size, in both
    // tables.
    const Cylinder unlimited[3] = {{2.0f * o, 4.0f * o, 0.1f * o}, {4.0f * o, s, s},
                                   {2.5f * o, 1.5f * o, 0.5f * o}};
    const Cylinder limited[3] = {{1.5f * o, 3.0f * o, 0.1f * o}, {3.0f * o, s, s},
                                 {1.5f * o, 1.5f * o, 0.5f * o}};
    axialCylinders(b, position, v, rigidMark ? limited : unlimited, 3);
    indexCount = 1;
    ApplyStoredScale();
    // The move comes after the stored scale, so values are applied unscaled to vertices 26 to 103,
    // the same range that scales.
    if (nonZeroValues(values)) {
        mesh.translate(values, 26, 103);
        endPoint = position + values;
    } else {
        // kNoValue in every component means no end point.
        endPoint = {kNoValue, kNoValue, kNoValue};
    }
}

// --- damper ------------------------------------------------------------------

void DamperSpt::GetLabelText(std::string& out) const
{
    SupportBase::GetLabelText(out);
    if (!out.empty())
        out.pop_back();   // the damper's label has no trailing blank
}

void DamperSpt::MoveSymbol(const SVec3& v)
{
    // The coil lives in its own mesh, so it is moved here to stay with the body.
    SupportBase::MoveSymbol(v);
    coil.translateAll(v);
}

// Every coil vertex is scaled about the node.
void DamperSpt::ScaleCoil(float factor) { coil.scaleAbout(position, factor, 0, coil.vertexCount() - 1); }

void DamperSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    // With the limit in force, m is a fixed fraction of the limit rather than the size.
    const float m = Limited(limit, 2.0f) ? limit * 0.43478262f : size;
    const float e = rigidMark ? 2.0f * m / 3.0f : 1.5f * m;
    // On a vertical pipe both coil cylinders are built larger.
    const bool vertical = std::fabs(direction.z) >= 0.981f;

    coil.reset(78, 144);
    SymbolBuilder c = Builder(coil);
    if (rigidMark)
        c.size = 1.0f;
    c.clampBand(1.0f, 0.0f);
    if (!vertical) {
        c.size = m;
        c.verticalCylinder(e, m, 0.8f, 0.0f);
        c.size = 1.1f * m;
        c.verticalCylinder(0.8f * 1.1f * m + e, 0.85f * 1.1f * m, 0.8f, 0.0f);
    } else {
        c.size = 1.5f * m;
        c.verticalCylinder(e, 1.2f * m, 0.8f, 0.0f);
        c.size = 1.8f * m;
        c.verticalCylinder(rigidMark ? 2.6f * e : 1.7f * e, 1.8f * m / 2.3f, 0.8f, 0.0f);
    }

    // The body hangs below the pipe whatever its direction.
    const float w = vertical ? 3.0f * m : 2.0f * m;
    mesh.reset(72, 192);
    SymbolBuilder b = Builder(mesh);
    b.box(-0.0f, e, m / 6.0f);
    b.box(-e, 0.1f * m, w);
    // The two plates lie e and 1.8 m + e below the node, each w wide.
    b.box(-(1.8f * m + e), 0.1f * m, w);
    indexCount = 192;
    ApplyStoredScale();
}

// --- rigid strut ---------------------------------------------------------------

void StrtSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    const float s = size;
    const SVec3 a = normalisedOrSame(strutVector);
    const bool moved = nonZeroValues(values);
    shift = {};
    mesh.reset(130, 240);
    SymbolBuilder b = Builder(mesh);
    // With moved values, the band is sized at 0.1 centred on the moved point. The non-rigid clamp
    // then gets trunc(0.002), which is 0.
    if (moved) {
        b.centre = position + values;
        b.size = 0.1f;
    }
    if (rigidMark) {
        b.size = 1.0f;
        b.clampBand(0.0f);
    } else {
        b.clampBand(std::trunc(0.02f * b.size));
    }

    b.size = s;
    // For s = 3: ls = 12, cap = min(0.75, 1.2) = 0.75 and rod = 1.1. The profile narrows from 1 to
    // the rod over ls/6, keeps the rod to 5 ls/6, and widens back to 1 at ls; the cap of size s
    // follows.
    b.centre = moved ? position + values : position + a * s;   // the pipe surface
    b.axis = a;
    const float ls = 4.0f * s;
    const float cap = std::min(s / 4.0f, ls / 10.0f);
    const float rod = 1.1f * s / 3.0f;
    b.frustum(0.0f, 1.0f, ls / 6.0f, rod);
    b.frustum(ls / 6.0f, rod, 5.0f * ls / 6.0f, rod);
    b.frustum(5.0f * ls / 6.0f, rod, ls, 1.0f);
    b.frustum(ls, s, ls + cap, s);
    ApplyStoredScale();
    indexCount = 1;

    // A strut along its pipe is stood beside it.
    if (!moved && std::fabs(dot(direction, a)) >= 0.9994f) {
        const SVec3 n = (std::fabs(a.x) > 0.9996f || std::fabs(a.y) > 0.9996f) ? SVec3{0, 0, 1}
                                                                               : SVec3{0, 1, 0};
        shift = normalisedOrSame(n) * (2.2f * s);
        mesh.translate(shift - direction * s, 26, 129);
    }
}

namespace tv {
// The 12 points are read from first to first + 11, so the mesh must hold at least that many
// vertices.
SVec3 symbolRingCentre(const SymbolMesh& mesh, int first)
{
    SVec3 c;
    for (int k = 0; k < 12; ++k)
        c += mesh.vertex(first + k);
    return c * (1.0f / 12.0f);
}
} // namespace tv

// --- DXF ---------------------------------------------------------------------------

void GapSpt::WriteSymbolDxf(SupportDxfSink& out, float) const
{
    // The rings start every 26 vertices from 26, one for each of the four cylinders.
    for (int first : {26, 52, 78, 104})
        writeRingWalk(out, "Gaps", mesh, first, first + 11, 13);
}

void SnubberSpt::WriteSymbolDxf(SupportDxfSink& out, float) const
{
    for (int first : {26, 52, 78})
        writeRingWalk(out, "Snabbers", mesh, first, first + 11, 13);
}

void DamperSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    out.Insert("DMP_BL", "Dampers", position, SVec3{x, x, x} * (1.0f / 15.0f), false);
}

void StrtSpt::WriteSymbolDxf(SupportDxfSink& out, float) const
{
    // Vertex 128 is the last one read by the ring at 117, so a mesh with fewer than 130 vertices
    // writes nothing.
    if (mesh.vertexCount() < 130)
        return;
    out.Line("RigitStrut", symbolRingCentre(mesh, 26), symbolRingCentre(mesh, 117), 1, -4.0f);
}
