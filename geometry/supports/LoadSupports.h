#pragma once
// Loads: local weights, forces of both tables, and movement indicators.

#include "geometry/supports/SupportBase.h"

#include <utility>
#include <vector>

class ForceSpt : public SupportBase {
public:
    ForceSpt() : SupportBase(tv::kKindLocalWeight, tv::SupportTextKind::LocalWeight) {}
    void SetValues(const tv::SVec3& w) { EnsureSymbol(); values = w; }
    tv::SVec3 Values() const { return values; }

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    // A sphere of radius 1.5 s around the node.
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {0, 144}; }

private:
    tv::SVec3 values;
};

namespace tv {

// Common part of both force kinds: the result vector and the arrow length.
class ForceLoad : public SupportBase {
public:
    using SupportBase::SupportBase;
    void SetKindVector(float x, float y, float z) override { EnsureSymbol(); result = {x, y, z}; }
    void SetValues(const tv::SVec3& w) { EnsureSymbol(); values = w; }
    tv::SVec3 ResultVector() const { return result; }
    tv::SVec3 Values() const { return values; }
    bool HasResult() const;
    // Length of the drawn arrows in model units.
    float ArrowLength() const { return 2.0f * size * scale; }

protected:
    // Shafts along the axes of the force's three values, the barbs of a
    // negative component pointing back at the node (layer ForceBIN).
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    tv::SVec3 result{tv::kNoValue, tv::kNoValue, tv::kNoValue};
    tv::SVec3 values;
};

} // namespace tv

// A force of the first force table: no symbol mesh.
class ForceBINSpt : public tv::ForceLoad {
public:
    ForceBINSpt() : tv::ForceLoad(tv::kKindForce, tv::SupportTextKind::Force) {}
};

// A force of the second table: an arrow mesh along its vector (used by the DXF
// output); drawn like the other force.
class MassSpt : public tv::ForceLoad {
public:
    MassSpt() : tv::ForceLoad(tv::kKindForce, tv::SupportTextKind::Force) {}

protected:
    // The arrow's edges (layer Mass).
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {0, 39}; }
};

class MovementIndicatorSpt : public SupportBase {
public:
    MovementIndicatorSpt() : SupportBase(tv::kKindMovementIndicator, tv::SupportTextKind::MovementIndicator) {}

protected:
    // Arrows along the axes of its direction (layer ForceBIN).
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
};

namespace tv {
using Segment = std::pair<SVec3, SVec3>;
// Arrows along the model axes on which `components` is not zero, from q with
// length l: a shaft and four barbs. With backBarbs a negative component gets
// its barbs at the node, so the arrow points back at it; otherwise the arrow
// points along the component's sign.
std::vector<Segment> axisArrows(const SVec3& q, float l, const SVec3& components, bool backBarbs);
} // namespace tv
