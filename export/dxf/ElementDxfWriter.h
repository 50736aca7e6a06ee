#pragma once
// What an element writes into a DXF drawing. The elements pick their entities
// (lines, polylines, comment texts); this class owns the groups and number
// formats of each entity and the text size of the export.

#include "export/dxf/DxfWriter.h"
#include "geometry/Vec3.h"

#include <string_view>

namespace tv {

class ElementDxfWriter {
public:
    ElementDxfWriter(DxfWriter& w, double textSize) : w_(w), textSize_(textSize) {}

    double TextSize() const { return textSize_; }

    // Every entity takes the drawing's next handle.
    // A LINE on the layer, coordinates with `decimals` digits.
    void Line(std::string_view layer, const Vec3& a, const Vec3& b, int decimals);
    // A beam's LINE on Branchs: colour 124, two decimals.
    void BeamLine(const Vec3& a, const Vec3& b);
    // POLYLINE with the given "entities follow" value, then VERTEX entities
    // (one decimal), then SEQEND.
    void PolylineBegin(std::string_view layer, int entitiesFollow);
    void PolylineVertex(std::string_view layer, const Vec3& at);
    void PolylineEnd(std::string_view layer);
    // The comment TEXT of a named element at its start point: 1.5 text sizes
    // below it and 5 above in z, on layer Comments. `text` is 8-bit.
    void CommentText(const Vec3& start, std::string_view text);

private:
    DxfWriter& w_;
    double textSize_;
};

} // namespace tv
