#pragma once
// The supports' DXF entities written into a drawing: block references and
// mesh-edge lines, in the groups and number formats of the program's drawings.

#include "export/dxf/DxfWriter.h"
#include "geometry/supports/SupportDxf.h"

namespace tv {

class SupportDxfWriter : public SupportDxfSink {
public:
    explicit SupportDxfWriter(DxfWriter& w) : w_(w) {}

    void Insert(const std::string& block, const char* layer, const SVec3& at, const SVec3& scale,
                bool springExtrusion) override;
    void Line(const char* layer, const SVec3& a, const SVec3& b, int decimals, float thickness) override;

private:
    DxfWriter& w_;
};

// An anchor's block definition from its lines (end points relative to the
// anchor), coordinates with six decimals; the block and its lines take the
// writer's next handles.
void writeAnchorBlockLines(DxfWriter& w, const std::string& name, const std::vector<DxfBlockLine>& lines);

} // namespace tv
