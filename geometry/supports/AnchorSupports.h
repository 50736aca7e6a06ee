#pragma once
// Anchors, supports acting as anchors, and the plain support.

#include "geometry/supports/SupportBase.h"

#include <optional>
#include <vector>

class AnchorSpt : public SupportBase {
public:
    AnchorSpt() : SupportBase(tv::kKindAnchor, tv::SupportTextKind::Anchor) {}
    // An anchor may be painted in a colour of its own (selection painting).
    void SetOwnColour(const std::optional<tv::Rgb>& c) { ownColour = c; }
    // The DXF block of the anchor, named by its direction: "ANCH" and the three
    // components with five decimals, dots removed and minus signs as "M".
    // Computed on first use and kept.
    const std::string& BlockName() const;
    // The ten lines of the anchor's block: crossed diagonals of the plate at
    // its mid-plane and on both faces, and the edges joining the faces, in a
    // drawing where the plate's corners lie 15 from the axis.
    std::vector<tv::DxfBlockLine> BlockLines() const;
    // The own colour, or the anchor's blue.
    tv::Rgb Colour() const { return ownColour ? *ownColour : tv::Rgb{0.0f, 0.0f, 0.8f}; }

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {0, 23}; }

private:
    std::optional<tv::Rgb> ownColour;
    mutable std::string blockName;
};

class SupportAsAnchorSpt : public SupportBase {
public:
    SupportAsAnchorSpt() : SupportBase(tv::kKindSupportAsAnchor, tv::SupportTextKind::Support) {}

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {0, 23}; }
};

// The plain support; no section of the results file creates one.
class SuppSpt : public SupportBase {
public:
    SuppSpt() : SupportBase(tv::kKindNone, tv::SupportTextKind::Support) {}

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
};

namespace tv {
// The anchor plate: 2h x 2h across the pipe and 2t along it, h = 1.25 s and
// t = 0.25 s (h = L with the rigid mark when L < int(2.5 s)). 24 vertices.
void buildAnchorPlate(SymbolMesh& mesh, const SVec3& position, const SVec3& direction, float size,
                      bool rigid, float limit);
// "ANCH%.5f%.5f%.5f" of a direction, written in the C locale whatever the
// process locale, with "." removed and "-" replaced by "M".
std::string anchorBlockName(const SVec3& direction);
} // namespace tv
