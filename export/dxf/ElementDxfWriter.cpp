/*
 * Turns element geometry into DXF entities by converting each Vec3 to a DxfPoint and passing it to
 * the dxf:: entity helpers. The exception is beam lines, which are written group by group here.
 */
#include "export/dxf/ElementDxfWriter.h"

#include "export/dxf/DxfEntities.h"

namespace tv {

namespace {
DxfPoint P(const Vec3& v) { return {v.x, v.y, v.z}; }
} // namespace

void ElementDxfWriter::Line(std::string_view layer, const Vec3& a, const Vec3& b, int decimals)
{
    dxf::line(w_, layer, P(a), P(b), decimals);
}

void ElementDxfWriter::BeamLine(const Vec3& a, const Vec3& b)
{
    w_.group(0, "LINE");
    w_.handle();
    w_.group(8, "Branchs");
    // The code is written as "  62" and the value padded to "    124", spacing that group() and
    // int6() would not produce.
    w_.groupText("  62", "    124");
    w_.point(10, P(a), 2);
    w_.point(11, P(b), 2);
}

void ElementDxfWriter::PolylineBegin(std::string_view layer, int entitiesFollow)
{
    dxf::polylineBegin(w_, layer, entitiesFollow);
}

void ElementDxfWriter::PolylineVertex(std::string_view layer, const Vec3& at)
{
    dxf::vertex(w_, layer, P(at));
}

void ElementDxfWriter::PolylineEnd(std::string_view layer)
{
    dxf::seqend(w_, layer);
}

void ElementDxfWriter::CommentText(const Vec3& start, std::string_view text)
{
    // Example: with a text size of 2.5, the text sits 3.75 below the start in y and 5 above it in
    // z.
    const DxfPoint at{start.x, start.y - 1.5 * textSize_, start.z + 5.0};
    dxf::text(w_, "Comments", 3, at, textSize_, text);
}

} // namespace tv
