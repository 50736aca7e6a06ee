#pragma once
// The rod hanger: clamp bands, a rod and a top plate above the node.

#include "geometry/supports/PairedSupport.h"

class RodhSpt : public tv::PairedSupport {
public:
    RodhSpt() : tv::PairedSupport(tv::kKindRodHanger, tv::SupportTextKind::RodHanger) {}
    // Move the rod part (everything after the first band) by +-size/3 in z.
    void LiftRods() override;
    void LowerRods() override;

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {26, 129}; }
    tv::Rgb PairLeaderColour() const override { return {0.0f, 0.7f, 0.9f}; }
    float PairLift(bool lineModel) const override;
    float PairDistance(bool lineModel) const override;
};
