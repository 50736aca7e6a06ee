/*
 * Builds load symbols: a sphere around the node for a local weight and an arrow mesh along a force
 * of the second table. The force's result vector starts as kNoValue in every component, which
 * HasResult reads as "no result". The DXF output turns forces and movement indicators into
 * shaft-and-barb line segments from axisArrows, writes the arrow mesh's edges, or inserts a block
 * for the local weight.
 */
#include "geometry/supports/LoadSupports.h"

#include <cmath>

using namespace tv;

namespace {
constexpr float kPi = 3.14159265f;

const SVec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

float component(const SVec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

} // namespace

namespace tv {
// For l = 10 and an x component of -3 with backBarbs, the shaft runs from q to q + (10, 0, 0), and
// the barbs go from q to q + (2, ±0.5, ±0.5). Only a component's sign and whether it is zero
// matter, never its size.
std::vector<Segment> axisArrows(const SVec3& q, float l, const SVec3& components, bool backBarbs)
{
    std::vector<Segment> out;
    for (int a = 0; a < 3; ++a) {
        const float c = component(components, a);
        // Only an exact zero skips its axis.
        if (c == 0.0f)
            continue;
        const SVec3 e = kAxes[a], u = kAxes[(a + 1) % 3], v = kAxes[(a + 2) % 3];
        const SVec3 tip = q + e * l;
        out.push_back({q, tip});
        const bool back = backBarbs && c < 0.0f;
        const SVec3 from = back ? q : tip;
        const SVec3 base = back ? q + e * (0.2f * l) : q + e * (0.8f * l);
        for (const auto& [su, sv] : {std::pair{1.0f, 1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}})
            out.push_back({from, base + (u * su + v * sv) * (0.05f * l)});
    }
    return out;
}
} // namespace tv

// --- local weight ---------------------------------------------------------------

void ForceSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    // Under the limit the radius is 1.5 times half the limit; otherwise it is 1.5 times the size.
    const float r = Limited(limit, 2.0f) ? 1.5f * limit / 2.0f : 1.5f * size;
    mesh.reset(145, 516);
    SymbolBuilder b = Builder(mesh);
    auto add = [&](const SVec3& local) { b.point(position + local, normalisedOrSame(local)); };
    add({0.0f, 0.0f, r});
    // The mesh holds the top pole, 11 rings of 13 points at steps of pi/12 in phi, and the bottom
    // pole: 1 + 143 + 1 = 145 vertices. k = 12 repeats k = 0 to close each ring.
    for (int j = 1; j <= 11; ++j) {
        const float phi = j * kPi / 12.0f;
        for (int k = 0; k <= 12; ++k) {
            const float theta = k * kPi / 6.0f;
            add({r * std::sin(phi) * std::sin(theta), r * std::sin(phi) * std::cos(theta), r * std::cos(phi)});
        }
    }
    add({0.0f, 0.0f, -r});
    // e from 15 to 143 gives 129 quads, which is 516 indices.
    for (int e = 15; e <= 143; ++e)
        b.quad(e - 14, e - 1, e, e - 13);
    indexCount = 516;
    ApplyStoredScale();
}

// --- forces -------------------------------------------------------------------

bool ForceLoad::HasResult() const
{
    return !(result.x == kNoValue && result.y == kNoValue && result.z == kNoValue);
}

void MassSpt::MakeSymbol(float limit)
{
    NormaliseDirection();
    // Without a result the arrow follows the force's own direction.
    const SVec3 v = normalisedOrSame(HasResult() ? result : direction);
    const float s = size;
    mesh.reset(40, 10);
    SymbolBuilder b = Builder(mesh);
    b.axis = v;
    b.point(position + v * (3.0f * s), v);
    b.ring(1.5f * s, 1.1f * s);
    b.ring(1.6f * s, 0.55f * s);
    b.ring(0.0f, 0.55f * s);
    indexCount = 10;
    ApplyStoredScale();
}

// --- movement indicator -----------------------------------------------------------

// --- DXF ---------------------------------------------------------------------------

namespace {
void writeSegments(SupportDxfSink& out, const char* layer, const std::vector<Segment>& segments)
{
    for (const Segment& s : segments)
        out.Line(layer, s.first, s.second, 2, 0.0f);
}
} // namespace

void ForceSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    out.Insert("VALV_BL", "Valves", position, SVec3{x, x, x} * (1.0f / 15.0f), false);
}

void ForceLoad::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    // Back barbs make a negative value's arrow point at the node.
    writeSegments(out, "ForceBIN", axisArrows(position + offset, 2.0f * x, values, true));
}

void MassSpt::WriteSymbolDxf(SupportDxfSink& out, float) const
{
    if (mesh.vertexCount() < 40)
        return;
    // Vertex 0 is the tip. Each of the points 1 to 12 is joined to it and to the next point, up to
    // point 13.
    for (int k = 1; k <= 12; ++k) {
        out.Line("Mass", mesh.vertex(0), mesh.vertex(k), 2, 0.0f);
        out.Line("Mass", mesh.vertex(k), mesh.vertex(k + 1), 2, 0.0f);
    }
    writeRingWalk(out, "Mass", mesh, 14, 25, 13);
}

void MovementIndicatorSpt::WriteSymbolDxf(SupportDxfSink& out, float x) const
{
    // Without back barbs, every arrow keeps its barbs at the tip.
    writeSegments(out, "ForceBIN", axisArrows(position + offset, 2.0f * x, direction, false));
}
