/*
 * Draws the edges between rings of a symbol mesh as two-decimal DXF lines, skipping steps that
 * would pass the mesh's end.
 */
#include "geometry/supports/SupportDxf.h"

namespace tv {

void writeRingWalk(SupportDxfSink& out, const char* layer, const SymbolMesh& mesh, int first, int last,
                   int step)
{
    for (int k = first; k <= last; ++k) {
        // This skips any k whose k + step + 1 would reach past the last vertex.
        if (k < 0 || k + step + 1 >= mesh.vertexCount())
            continue;
        out.Line(layer, mesh.vertex(k), mesh.vertex(k + 1), 2, 0.0f);
        out.Line(layer, mesh.vertex(k), mesh.vertex(k + step), 2, 0.0f);
        out.Line(layer, mesh.vertex(k + step), mesh.vertex(k + step + 1), 2, 0.0f);
    }
}

} // namespace tv
