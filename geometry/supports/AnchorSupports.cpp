/*
 * Builds the anchor symbol as a 24-vertex plate turned so that its local z axis runs along the
 * pipe direction, and shares that plate between the anchor and the support acting as an anchor.
 * The plain support is built from a vertical cylinder, a box and a 14-point cone fan, and is stood
 * on its side on a vertical pipe. Each MakeSymbol normalises the direction first, then builds the
 * mesh, then applies the stored scale. The DXF output inserts a named block scaled from the given
 * size; the anchor can also give its block's ten lines, computed from the plate.
 */
#include "geometry/supports/AnchorSupports.h"

#include <charconv>
#include <cmath>

using namespace tv;

namespace tv {

namespace {
} // namespace

// Each component is written with five fixed decimals, its dot dropped and a minus sign turned into
// "M". For example, direction (0, 0, -1) gives "000000", "000000" and "M100000", so the name is
// "ANCH000000000000M100000".
std::string anchorBlockName(const SVec3& direction)
{
    std::string name = "ANCH";
    for (float c : {direction.x, direction.y, direction.z}) {
        char buf[64];
        // std::to_chars does not depend on the locale, so the decimal point is always "." and the
        // skip below always finds it.
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(c),
                                       std::chars_format::fixed, 5);
        for (const char* p = buf; p != res.ptr; ++p) {
            if (*p == '.')
                continue;
            name += *p == '-' ? 'M' : *p;
        }
    }
    return name;
}

void buildAnchorPlate(SymbolMesh& mesh, const SVec3& position, const SVec3& direction, float size,
                      bool rigid, float limit)
{
    // With s = 4, h is 5 and the threshold trunc(2.5 s) is 10, so a rigid plate with limit 6 gets
    // h = 6 instead of 5.
    float h = 1.25f * size;
    const float t = 0.25f * size;
    if (rigid && limit < std::trunc(2.0f * 1.25f * size))
        h = limit;
    mesh.reset(24, 24);
    SymbolBuilder b(mesh);
    b.centre = {};
    b.box(t, 2.0f * t, 2.0f * h);   // local z is the pipe axis

    // Local z goes to the direction: the pipe frame with local z as its axis.
    const AxisFrame frame(direction);
    // With a frame, the builder's components are rotated one place, z, x, y, before the frame
    // turns them. Without one, the plate stays as built when the direction points up; otherwise it
    // turns half a revolution about y, flipping x and z.
    auto turn = [&](const SVec3& v) -> SVec3 {
        if (frame.hasFrame())
            return frame.turn({v.z, v.x, v.y});
        if (direction.z > 0.0f)
            return v;
        return {-v.x, v.y, -v.z};
    };
    for (int i = 0; i < 24; ++i) {
        mesh.setVertex(i, position + turn(mesh.vertex(i)));
        // The turned normal is normalised again before it is stored.
        mesh.setNormal(i, normalisedOrSame(turn(mesh.normal(i))));
    }
}

} // namespace tv

void AnchorSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    buildAnchorPlate(mesh, position, direction, size, rigidMark != 0, limit);
    indexCount = 24;
    ApplyStoredScale();
}

const std::string& AnchorSpt::BlockName() const
{
    // The name is computed from the direction at the first call and kept in the mutable member.
    if (blockName.empty())
        blockName = anchorBlockName(direction);
    return blockName;
}

void SupportAsAnchorSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    buildAnchorPlate(mesh, position, direction, size, rigidMark != 0, limit);
    indexCount = 24;
    ApplyStoredScale();
}

void SuppSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    // The builder's size is 1 only while the band is clamped; the stand is then built at the
    // limited size s.
    const float s = LimitedSize(limit);
    mesh.reset(90, 120);
    SymbolBuilder b = Builder(mesh);
    if (rigidMark)
        b.size = 1.0f;
    b.clampBand(0.0f);
    b.size = s;
    b.verticalCylinder(2.5f * s, 0.1f * s);
    b.box(-0.0f, 2.0f * s, s / 6.0f);
    // Cone fan: its centre, then 13 rim points, all facing up.
    b.point(position - SVec3{0.0f, 0.0f, 1.3f * s}, {0, 0, 1});
    for (int k = 0; k < 13; ++k) {
        // Twelve steps of pi/6 make a full turn, so the thirteenth rim point, k = 12, lies on the
        // first one and closes the fan.
        const float t = k * 3.14159265f / 6.0f + SymbolBuilder::kAngleOffset;
        b.point({position.x + 1.2f * s * std::cos(t), position.y + 1.2f * s * std::sin(t),
                 position.z - 2.3f * s},
                {0, 0, 1});
    }
    // The turn maps (x, y, z) about the node to (x, -z, y). Only vertices from 26 onward turn, so
    // the first 26 vertices keep their orientation.
    if (std::fabs(direction.z) >= 0.981f) {
        // On a vertical pipe the stand lies on its side.
        for (int i = 26; i < 90; ++i) {
            const SVec3 v = mesh.vertex(i) - position;
            const SVec3 n = mesh.normal(i);
            mesh.setVertex(i, position + SVec3{v.x, -v.z, v.y});
            mesh.setNormal(i, {n.x, -n.z, n.y});
        }
    }
    indexCount = 1;
    ApplyStoredScale();
}

void AnchorSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    out.Insert(BlockName(), "Anchers", position, SVec3{x, x, x} * (1.0f / 30.0f), false);
}

std::vector<DxfBlockLine> AnchorSpt::BlockLines() const
{
    // The corners of the plate's rear face, brought to its mid-plane; their
    // direction from the axis does not depend on the plate's size.
    SymbolMesh plate;
    // The plate is built at the origin, not rigid, so its corners are relative to the axis and h
    // is 1.25 s.
    buildAnchorPlate(plate, {}, direction, size, false, 0.0f);
    int rear = 0;
    // A dot product of unit vectors is at most 1, so starting at 2 lets the first face always win.
    float best = 2.0f;
    for (int face = 0; face < 6; ++face) {
        const float along = dot(plate.normal(4 * face), direction);
        if (along < best) {
            best = along;
            rear = face;
        }
    }
    SVec3 q[4], minus[4], plus[4];
    for (int i = 0; i < 4; ++i) {
        // Moving by t = 0.25 s along the axis brings the chosen face to the plate's mid-plane;
        // each corner is then rescaled to lie 15 from the axis.
        q[i] = plate.vertex(4 * rear + i) + direction * (0.25f * size);
        const float len = q[i].length();
        q[i] = len > kTinyLength ? q[i] * (15.0f / len) : q[i];
        minus[i] = q[i] - direction * 0.25f;
        plus[i] = q[i] + direction * 0.25f;
    }
    return {{q[0], q[2]},         {q[1], q[3]},         {minus[0], minus[2]},
            {minus[1], minus[3]}, {plus[0], plus[2]},   {plus[1], plus[3]},
            {minus[0], plus[0]},  {minus[1], plus[1]},  {minus[2], plus[2]},
            {minus[3], plus[3]}};
}

void SupportAsAnchorSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    // The block is widened across x and y: with x = 30 the scale is (1.5, 1.5, 1).
    out.Insert("SUPPORTS", "Supports", position, SVec3{1.5f * x, 1.5f * x, x} * (1.0f / 30.0f), false);
}

void SuppSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    out.Insert("SUPPORTS", "Supports", position, SVec3{1.5f * x, 1.5f * x, x} * (1.0f / 30.0f), false);
}
