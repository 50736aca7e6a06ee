#pragma once
// What a support writes into a DXF drawing. The DXF writer implements the sink
// and owns the file format (group codes, number formats); the supports decide
// which entities they are made of.

#include "geometry/supports/SupportVec.h"
#include "geometry/supports/SymbolMesh.h"

#include <string>
#include <vector>

namespace tv {

class SupportDxfSink {
public:
    virtual ~SupportDxfSink() = default;
    // A block reference. With springExtrusion the reference lies in the
    // extrusion (1, 0, 0) and `at` is already given in its object coordinates.
    virtual void Insert(const std::string& block, const char* layer, const SVec3& at, const SVec3& scale,
                        bool springExtrusion) = 0;
    // A LINE, written with `decimals` digits; a non-zero thickness is written
    // too. The writer gives it its handle.
    virtual void Line(const char* layer, const SVec3& a, const SVec3& b, int decimals, float thickness) = 0;
};

// A line of a block definition.
struct DxfBlockLine {
    SVec3 a, b;
};

// Mesh-edge lines over rings of a symbol mesh: for each k in first..last, the
// lines k -> k + 1, k -> k + step and k + step -> k + step + 1 (2 digits).
// Steps past the end of the mesh are left out.
void writeRingWalk(SupportDxfSink& out, const char* layer, const SymbolMesh& mesh, int first, int last,
                   int step);

} // namespace tv
