// The DXF entities of the elements: straight kinds as one line, reducers and
// cold springs as the edges of their meshes, bends as a polyline through their
// ring centres, beams as three coloured lines.

#include "export/dxf/ElementDxf.h"

#include "export/dxf/ElementDxfWriter.h"
#include "geometry/elements/BendElement.h"
#include "geometry/elements/Elements.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

using tv::Vec3;

namespace {

// Reducer: three rings of s + 1 vertices (3s + 4 in all); the edges of the
// first ring, the generators from the first ring to the last, the edges of the
// last ring.
void writeReducer(const tv::ElementMesh& mesh, tv::ElementDxfWriter& out)
{
    const int n = mesh.VertexCount();
    if (n < 7 || (n - 4) % 3 != 0)
        return;
    const int s = (n - 4) / 3;
    const int last = 2 * (s + 1);
    for (int k = 0; k < s; ++k)
        out.Line("Branchs", mesh.Vertex(k), mesh.Vertex(k + 1), 1);
    for (int k = 0; k < s; ++k)
        out.Line("Branchs", mesh.Vertex(k), mesh.Vertex(last + k), 1);
    for (int k = 0; k < s; ++k)
        out.Line("Branchs", mesh.Vertex(last + k), mesh.Vertex(last + k + 1), 1);
}

// Every edge of the mesh's quads once, in the order the quads list them.
void writeMeshEdges(const tv::ElementMesh& mesh, tv::ElementDxfWriter& out)
{
    const std::uint32_t* idx = mesh.Indices();
    const int count = mesh.IndexCount() / 4 * 4;
    std::set<std::pair<std::uint32_t, std::uint32_t>> written;
    for (int q = 0; q < count; q += 4) {
        for (int e = 0; e < 4; ++e) {
            std::uint32_t a = idx[q + e], b = idx[q + (e + 1) % 4];
            if (!written.insert({std::min(a, b), std::max(a, b)}).second)
                continue;
            out.Line("Branchs", mesh.Vertex(static_cast<int>(a)), mesh.Vertex(static_cast<int>(b)), 1);
        }
    }
}

// Bend: the centre of every ring (the midpoint of two opposite vertices). The
// rings are `sides` apart, the mesh holds rings x (sides + 1) vertices.
void writeBend(const BendElement& bend, const tv::ElementMesh& mesh, tv::ElementDxfWriter& out)
{
    const int rings = bend.RingCount();
    if (rings <= 0 || mesh.VertexCount() < rings * 2)
        return;
    const int s = mesh.VertexCount() / rings - 1;
    out.PolylineBegin("Branchs", 1);
    for (int k = 0; k < rings; ++k)
        out.PolylineVertex("Branchs", (mesh.Vertex(k * s) + mesh.Vertex(k * s + s / 2)) * 0.5f);
    out.PolylineEnd("Branchs");
}

} // namespace

namespace tv {

void WriteElementDxf(const Element& e, ElementDxfWriter& out)
{
    // Reducers, bends and cold springs are written from their mesh.
    const bool fromMesh = e.Type() == tv::kReducer || e.Type() == tv::kJacketReducer || e.IsBend() || e.Type() == tv::kColdSpring;
    const tv::ElementMesh mesh = fromMesh ? e.MakeMesh() : tv::ElementMesh();
    switch (e.Type()) {
    case tv::kBranchEnd:
        break;
    case tv::kReducer:
    case tv::kJacketReducer:
        writeReducer(mesh, out);
        break;
    case tv::kBend:
    case tv::kJacketBend:
        if (const auto* bend = dynamic_cast<const BendElement*>(&e))
            writeBend(*bend, mesh, out);
        break;
    case tv::kColdSpring:
        writeMeshEdges(mesh, out);
        break;
    case tv::kBeam: {
        const Vec3 end = e.Start() + e.Direction() * e.GetLength();
        const Vec3 skew(3.0f, 0.0f, 3.0f);
        out.BeamLine(e.Start(), end);
        out.BeamLine(e.Start(), end - skew);
        out.BeamLine(e.Start(), end + skew);
        break;
    }
    default:  // pipe, valve, rigid, expansion joint, flexible and their jacket kinds
        out.Line("Branchs", e.Start(), e.EndPoint(), 2);
        break;
    }
}

void WriteElementDxfComment(const Element& e, ElementDxfWriter& out)
{
    const char* word = nullptr;
    switch (e.Type()) {
    case tv::kValve:
        word = "  Valve ";
        break;
    case tv::kExpansionJoint:
    case tv::kJacketExpansionJoint:
        word = " Expansion joint ";
        break;
    case tv::kFlexible:
        word = " Flex ";
        break;
    default:
        return;
    }
    const char* name = ElementName(e);
    const bool named = std::strlen(name) > 1;
    out.CommentText(e.Start(), named ? std::string_view(name) : std::string_view(word));
}

void WriteElementDxfCrossPoint(const Element& e, ElementDxfWriter& out)
{
    if (!e.IsBend())
        return;
    const Vec3* ip = e.GetIntersectionPoint();
    const float* o = e.GetEndDirection();
    if (!ip || !o)
        return;
    out.PolylineBegin("Cross_Points", 4);
    out.PolylineVertex("Cross_Points", e.Start());
    out.PolylineVertex("Cross_Points", *ip);
    out.PolylineVertex("Cross_Points", *ip + Vec3(o[0], o[1], o[2]) * e.GetLength());
    out.PolylineEnd("Cross_Points");
}

} // namespace tv
