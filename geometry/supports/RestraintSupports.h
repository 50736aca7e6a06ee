#pragma once
// Slidings, guides and one-component restraints.

#include "geometry/supports/SupportBase.h"

class SlidSpt : public SupportBase {
public:
    SlidSpt() : SupportBase(tv::kKindSliding, tv::SupportTextKind::Sliding) {}

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    // On a vertical pipe the symbol is a collar and the direction's z becomes 1;
    // otherwise one quad under the pipe.
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {0, direction.z >= 0.98f ? 38 : 3}; }
};

class GuidSpt : public SupportBase {
public:
    GuidSpt() : SupportBase(tv::kKindGuide, tv::SupportTextKind::Guide) {}
    // The guide's own direction (the axis of its line-model glyph).
    void SetGuideVector(const tv::SVec3& v) { guideVector = v; }
    tv::SVec3 GuideVector() const { return guideVector; }

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {0, 25}; }

private:
    tv::SVec3 guideVector;
};

class RstrSpt : public SupportBase {
public:
    enum Flags { Rotational = 1, PositiveOnly = 2, NegativeOnly = 4 };

    RstrSpt() : SupportBase(tv::kKindRestraint, tv::SupportTextKind::Restraint) {}
    // The restraint's flags and its own unit vector.
    void SetRestraint(int flagBits, const tv::SVec3& unitVector);

    int Flags() const { return flags; }
    tv::SVec3 RestraintVector() const { return vector; }
    tv::SVec3 ResultVector() const { return result; }
    // Which sides carry cones, and how many cones each side has.
    bool PlusSide() const { return (flags & 6) != PositiveOnly; }
    bool MinusSide() const { return (flags & 6) != NegativeOnly; }
    int ConesPerSide() const { return (flags & Rotational) ? 2 : 1; }

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {0, mesh.vertexCount() - 1}; }

private:
    int flags = 0;
    tv::SVec3 vector;
    tv::SVec3 result{tv::kNoValue, tv::kNoValue, tv::kNoValue};
};
