/*
 * Implements SupportDxfSink on top of a DxfWriter: block references with their scale, and LINE
 * entities with an optional thickness. writeAnchorBlockLines writes a full BLOCK … ENDBLK
 * definition, in which each entity takes the writer's next handle.
 */
#include "export/dxf/SupportDxfWriter.h"

#include "export/dxf/DxfEntities.h"

namespace tv {

namespace {
DxfPoint P(const SVec3& v) { return {v.x, v.y, v.z}; }
} // namespace

void SupportDxfWriter::Insert(const std::string& block, const char* layer, const SVec3& at, const SVec3& scale,
                              bool springExtrusion)
{
    dxf::insert(w_, block, layer, P(at), scale.x, scale.y, scale.z);
    // Extrusion direction (1, 0, 0) as groups 210/220/230, written after the INSERT's own groups.
    if (springExtrusion) {
        w_.group(210, "1.0");
        w_.group(220, "0.0");
        w_.group(230, "0.0");
    }
}

void SupportDxfWriter::Line(const char* layer, const SVec3& a, const SVec3& b, int decimals, float thickness)
{
    w_.group(0, "LINE");
    w_.handle();
    w_.group(8, layer);
    // Group 39 appears only for a nonzero thickness, always with one decimal.
    if (thickness != 0.0f)
        w_.real(39, thickness, 1);
    w_.point(10, P(a), decimals);
    w_.point(11, P(b), decimals);
}

void writeAnchorBlockLines(DxfWriter& w, const std::string& name, const std::vector<DxfBlockLine>& lines)
{
    // Block on layer 0 with its base point at the origin, so the line end points stay relative to
    // the anchor.
    w.group(0, "BLOCK");
    w.handle();
    w.group(8, "0");
    w.group(2, name);
    w.int6(70, 0);
    w.group(10, "0.0");
    w.group(20, "0.0");
    w.group(30, "0.0");
    w.group(3, name);
    w.group(1, "");
    // Each line is placed on layer 0, with coordinates given to six decimals.
    for (const DxfBlockLine& l : lines) {
        w.group(0, "LINE");
        w.handle();
        w.group(8, "0");
        w.point(10, P(l.a), 6);
        w.point(11, P(l.b), 6);
    }
    // ENDBLK takes a handle of its own, so a block with n lines uses n + 2 handles.
    w.group(0, "ENDBLK");
    w.handle();
}

} // namespace tv
