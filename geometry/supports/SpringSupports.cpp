/*
 * Builds spring and constant-force symbols. Coil springs keep a second mesh, coil, beside the main
 * mesh. MoveSymbol moves both meshes, and SetScale scales the coil through ScaleFollowUp, which
 * calls ScaleSpring. Hangers build upward with positive offsets, spring supports mirror them
 * downward, and BuildConst takes the sign as an argument. Spring hangers and constant-force
 * supports export a SPRINGS block whose insertion point is permuted into the extrusion's
 * coordinates.
 */
#include "geometry/supports/SpringSupports.h"

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

} // namespace

void CoilSpringSupport::MoveSymbol(const SVec3& v)
{
    SupportBase::MoveSymbol(v);
    // Without this the coil would stay behind the moved rod and plates.
    coil.translateAll(v);
}

void CoilSpringSupport::ScaleSpring(float factor)
{
    // This is called with 1/k0 and then k from SetScale, so the coil follows the main mesh's
    // scale.
    coil.scaleAbout(position, factor, 0, coil.vertexCount() - 1);
}

void CoilSpringSupport::BuildParts(float rodTop, float rodHeight, float rodWidth, float plate1Top,
                                   float plate2Top, float plateHeight, float plateWidth,
                                   float coilStart, float coilLength, float coilSize, bool hangerCoil)
{
    // 98 vertices and 192 indices: the rod box, two plate boxes and the clamp band. indexCount 192
    // makes ScaleRange 0..71.
    mesh.reset(98, 192);
    SymbolBuilder b = Builder(mesh);
    b.box(rodTop, rodHeight, rodWidth);
    b.box(plate1Top, plateHeight, plateWidth);
    b.box(plate2Top, plateHeight, plateWidth);
    if (rigidMark)
        b.size = 1.0f;
    b.clampBand(0.0f);
    // The coil is built before ApplyStoredScale so that it is rescaled with the rest.
    if (hangerCoil)
        buildHangerCoil(coil, position, coilSize, coilStart, coilLength);
    else
        buildSupportCoil(coil, position, coilSize, coilStart, coilLength);
    indexCount = 192;
    ApplyStoredScale();
}

void HangerSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    const float s = size;
    if (rigidMark) {
        const float t = LimitedSize(limit);
        // For size 10, rigid, limit 12: t = 6, so the lower plate top is 19.8 and the coil is 12
        // long.
        BuildParts(1.1f * t, 1.1f * t, t / 6.0f, 1.1f * t, 3.3f * t, 0.1f * t, 2.0f * t, 1.1f * t,
                   2.0f * t, t, true);
    } else {
        BuildParts(1.5f * s, 1.5f * s, s / 6.0f, 1.51f * s, 4.5f * s, 0.1f * s, 2.0f * s, 1.51f * s,
                   2.9f * s, s, true);
    }
}

void SHangerSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    const float s = size;
    // The mirror image of the hanger: everything below the node.
    if (rigidMark) {
        const float t = LimitedSize(limit);
        // The same parts as the hanger, negated, except the widths. Negation only reaches the
        // lower plate's top when the build is not limited (-4.5 s).
        BuildParts(-1.1f * t, -1.1f * t, t / 6.0f, -1.11f * t, -3.3f * t, -0.1f * t, 2.0f * t, -1.1f * t,
                   -2.0f * t, t, false);
    } else {
        BuildParts(-1.5f * s, -1.5f * s, s / 6.0f, -1.51f * s, -4.5f * s, -0.1f * s, 2.0f * s,
                   -1.51f * s, -2.9f * s, s, false);
    }
}

namespace tv {
void constBodyDirection(const SVec3& d, float& qx, float& qy)
{
    qx = 0.0f;
    qy = 1.0f;
    // Near-vertical pipes (|d.z| > 0.9999), or a plan length at most kTinyLength, keep the default
    // (0, 1). d = (0.6, 0, 0.8) gives (1, 0).
    if (std::fabs(d.z) > 1.0f - 1e-4f)
        return;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > kTinyLength) {
        qx = d.x / len;
        qy = d.y / len;
    }
}
} // namespace tv

void ConstSpringSupport::BuildConst(float limit, float sign, bool limitSize)
{
    NormaliseDirection();
    // A pipe tilted with |d.z| in 0.3..0.8 gets f = 2. The rod then reaches 3 s and the body top
    // is 4.5 s, instead of 1.5 s and 3.1 s.
    const float f = (std::fabs(direction.z) >= 0.3f && std::fabs(direction.z) <= 0.8f) ? 2.0f : 1.0f;
    // The spring support passes false and so always builds at full size.
    const bool limited = rigidMark && limitSize;
    const float s = limited ? LimitedSize(limit) : size;
    const float top = f == 1.0f ? 3.1f * s : (f - 0.5f) * 3.0f * s;
    float qx, qy;
    constBodyDirection(direction, qx, qy);

    // indexCount 150 makes ScaleRange 0..47.
    mesh.reset(74, 150);
    SymbolBuilder b = Builder(mesh);
    b.box(sign * 1.5f * f * s, sign * 1.5f * f * s, s / 6.0f);
    if (limited)
        b.turnedDeepBox(sign * top, sign * 1.6f * s, 1.5f * s, qx, qy);
    else
        b.turnedDeepBox(sign * top, sign * 1.8f * s, 1.8f * s, qx, qy);
    if (rigidMark)
        b.size = 1.0f;
    b.clampBand(0.0f);
    indexCount = 150;
    ApplyStoredScale();
}

namespace {
// The spring block stands in the extrusion (1, 0, 0), so its insertion point
// is given in that extrusion's object coordinates.
void writeSpringBlock(SupportDxfSink& out, const SVec3& p, float x)
{
    // The coordinates are permuted to (y, z, x); the scale is x / 15 on every axis.
    out.Insert("SPRINGS", "Springs", {p.y, p.z, p.x}, SVec3{x, x, x} * (1.0f / 15.0f), true);
}
} // namespace

void HangerSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const { writeSpringBlock(out, position, x); }
// The spring support has no override and writes nothing.
void ConstSpringSupport::WriteSymbolDxf(SupportDxfSink& out, float x) const { writeSpringBlock(out, position, x); }
