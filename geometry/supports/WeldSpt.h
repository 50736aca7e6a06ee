#pragma once
// The weld: a bead of six rings around the pipe.

#include "geometry/supports/SupportBase.h"

#include <optional>

class WeldSpt : public SupportBase {
public:
    WeldSpt() : SupportBase(tv::kKindWeld, tv::SupportTextKind::Weld) {}
    // A weld painted in a colour of its own is drawn with a bead twice as wide.
    void SetOwnColour(const std::optional<tv::Rgb>& c) { ownColour = c; }
    bool HasOwnColour() const { return ownColour.has_value(); }
    const std::optional<tv::Rgb>& OwnColour() const { return ownColour; }

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {0, 155}; }

private:
    std::optional<tv::Rgb> ownColour;
};
