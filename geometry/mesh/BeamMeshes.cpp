// Prismatic beam profiles: I-section, channel, angle, hollow and solid rectangle,
// T-section. The outline lives in the profile plane (p across the height, q across
// the width); each edge is stored as its two corners with the edge's normal.

#include "geometry/mesh/MeshBuilders.h"

#include <cmath>
#include <vector>

namespace tv {

namespace {

struct Corner {
    float p, q;  // in units of h and w
    float pw;    // extra q offset in units of h (hollow rectangle's inner wall)
};
enum Nrm { PP, NP, PQ, NQ };  // +p, -p, +q, -q

struct Outline {
    std::vector<Corner> corners;
    std::vector<Nrm> normals;
    int colourFrom = -1;  // first edge drawn in the hollow's grey, -1 for none
};

Outline OutlineOf(int shape)
{
    switch (shape) {
    case 1:  // I-section
        return {{{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.45f, 0.5f, 0}, {0.4f, 0.05f, 0},
                 {-0.4f, 0.05f, 0}, {-0.45f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0},
                 {-0.45f, -0.5f, 0}, {-0.4f, -0.05f, 0}, {0.4f, -0.05f, 0}, {0.45f, -0.5f, 0}},
                {PP, PQ, NP, PQ, PP, PQ, NP, NQ, PP, NQ, NP, NQ}};
    case 2:  // channel
        return {{{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.45f, 0.5f, 0}, {0.4f, -0.35f, 0},
                 {-0.4f, -0.35f, 0}, {-0.45f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}},
                {PP, PQ, NP, PQ, PP, PQ, NP, NQ}};
    case 3:  // angle
        return {{{-0.5f, -0.5f, 0}, {-0.5f, -0.35f, 0}, {0.4f, -0.35f, 0}, {0.45f, 0.5f, 0},
                 {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                {NP, PQ, NP, PQ, PP, NQ}};
    case 4:  // hollow rectangle: outer ring, then the inner ring facing the hollow
        return {{{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0},
                 {0.45f, -0.5f, 0.05f}, {0.45f, 0.5f, -0.05f}, {-0.45f, 0.5f, -0.05f},
                 {-0.45f, -0.5f, 0.05f}},
                {PP, PQ, NP, NQ, NP, NQ, PP, PQ},
                4};
    case 5:  // solid rectangle
        return {{{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}},
                {PP, PQ, NP, NQ}};
    default:  // T-section
        return {{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.45f, 0.5f, 0}, {-0.4f, 0.05f, 0},
                 {0.5f, 0.05f, 0}, {0.5f, -0.05f, 0}, {-0.4f, -0.05f, 0}, {-0.45f, -0.5f, 0}},
                {NP, PQ, PP, PQ, PP, NQ, PP, NQ}};
    }
}

} // namespace

int BeamProfileOuterEdges(int shape)
{
    const Outline o = OutlineOf(shape);
    return o.colourFrom >= 0 ? o.colourFrom : static_cast<int>(o.corners.size());
}

int BuildBeamProfile(ElementMesh& mesh, const MeshColour& colour, int shape, float width, float height,
                     float length, float handedDegrees, const Vec3& start, const Vec3& dIn)
{
    const Outline outline = OutlineOf(shape);
    const int edges = static_cast<int>(outline.corners.size());
    const int perStation = 2 * edges;
    mesh.Allocate(3 * perStation, 2 * 4 * edges, colour.c, colour.components);

    // A nearly vertical beam takes the x axis as its fixed horizontal reference.
    const Vec3 d = normalised(dIn);
    Vec3 b(d.y, -d.x, 0.0f);
    if (std::fabs(d.z) >= 0.98f || isZero(b))
        b = Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 p0 = normalised(cross(d, b));
    const Vec3 q0 = cross(p0, d);
    const float degrees = shape == 3 ? -(handedDegrees + 45.0f) : handedDegrees;
    const float a = degrees * 0.017453292f;
    const Vec3 pAxis = p0 * std::cos(a) + q0 * std::sin(a);
    const Vec3 qAxis = q0 * std::cos(a) - p0 * std::sin(a);

    auto cornerPoint = [&](const Corner& c) {
        return pAxis * (c.p * height) + qAxis * (c.q * width + c.pw * height);
    };
    auto normalOf = [&](Nrm n) {
        switch (n) {
        case PP: return pAxis;
        case NP: return -pAxis;
        case PQ: return qAxis;
        default: return -qAxis;
        }
    };
    const float hollowGrey[4] = {0.5f, 0.5f, 0.5f, 1.0f};

    for (int st = 0; st < 3; ++st) {
        const Vec3 centre = start + d * (0.5f * length * static_cast<float>(st));
        for (int e = 0; e < edges; ++e) {
            // The hollow rectangle closes each of its two rings separately.
            int next = e + 1;
            if (outline.colourFrom >= 0 && e == outline.colourFrom - 1)
                next = 0;
            if (next == edges)
                next = outline.colourFrom >= 0 ? outline.colourFrom : 0;
            const int v = st * perStation + 2 * e;
            mesh.SetVertex(v, centre + cornerPoint(outline.corners[e]));
            mesh.SetVertex(v + 1, centre + cornerPoint(outline.corners[next]));
            mesh.SetNormal(v, normalOf(outline.normals[e]));
            mesh.SetNormal(v + 1, normalOf(outline.normals[e]));
            if (outline.colourFrom >= 0 && e >= outline.colourFrom) {
                mesh.SetColour(v, hollowGrey);
                mesh.SetColour(v + 1, hollowGrey);
            }
        }
    }
    std::uint32_t* idx = mesh.Indices();
    int slot = 0;
    for (int st = 0; st < 2; ++st) {
        for (int e = 0; e < edges; ++e) {
            const int a0 = st * perStation + 2 * e;
            const int b0 = a0 + perStation;
            idx[slot++] = static_cast<std::uint32_t>(a0);
            idx[slot++] = static_cast<std::uint32_t>(b0);
            idx[slot++] = static_cast<std::uint32_t>(b0 + 1);
            idx[slot++] = static_cast<std::uint32_t>(a0 + 1);
        }
    }
    mesh.SetIndexCount(slot);
    return perStation;
}

} // namespace tv
