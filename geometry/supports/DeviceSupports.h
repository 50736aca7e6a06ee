#pragma once
// Devices that act along an axis of their own: gaps, snubbers, dampers and
// rigid struts.

#include "geometry/supports/SupportBase.h"

#include <cmath>

class GapSpt : public SupportBase {
public:
    GapSpt() : SupportBase(tv::kKindGap, tv::SupportTextKind::Gap) {}
    // The gap's own vector: the axis of its symbol and glyph.
    void SetKindVector(float x, float y, float z) override { EnsureSymbol(); gapVector = {x, y, z}; }
    tv::SVec3 GapVector() const { return gapVector; }
    // Where a gap acting along its pipe was moved to stand beside it; zero otherwise.
    tv::SVec3 ShiftVector() const { EnsureSymbol(); return shift; }

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {26, 129}; }
    tv::SVec3 LeaderEnd(bool lineModel) const override;
    bool HasLeader(bool lineModel) const override;

private:
    tv::SVec3 gapVector;
    tv::SVec3 shift;
};

class SnubberSpt : public SupportBase {
public:
    SnubberSpt() : SupportBase(tv::kKindSnubber, tv::SupportTextKind::Snubber) {}
    // The snubber's vector: the axis of its symbol and glyph.
    void SetKindVector(float x, float y, float z) override { EnsureSymbol(); snubberVector = {x, y, z}; }
    // The snubber's three values; a non-zero triple moves the device part.
    void SetValues(const tv::SVec3& w) { EnsureSymbol(); values = w; }
    tv::SVec3 EndPoint() const { EnsureSymbol(); return endPoint; }
    tv::SVec3 SnubberVector() const { return snubberVector; }

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    std::pair<int, int> ScaleRange() const override { return {26, 103}; }

private:
    tv::SVec3 snubberVector;
    tv::SVec3 values;
    tv::SVec3 endPoint{tv::kNoValue, tv::kNoValue, tv::kNoValue};
};

class DamperSpt : public SupportBase {
public:
    DamperSpt() : SupportBase(tv::kKindDamper, tv::SupportTextKind::Damper) {}
    void GetLabelText(std::string& out) const override;
    void ScaleCoil(float factor) override;
    // The band and cylinders around the pipe.
    const tv::SymbolMesh& Coil() const { EnsureSymbol(); return coil; }

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    void MoveSymbol(const tv::SVec3& v) override;
    std::pair<int, int> ScaleRange() const override { return {0, 71}; }
    void ScaleFollowUp(float factor) override { ScaleCoil(factor); }

private:
    tv::SymbolMesh coil;
};

class StrtSpt : public SupportBase {
public:
    StrtSpt() : SupportBase(tv::kKindRigidStrut, tv::SupportTextKind::RigidStrut) {}
    // The strut's own axis and its three values.
    void SetStrutVector(const tv::SVec3& a) { EnsureSymbol(); strutVector = a; }
    void SetValues(const tv::SVec3& w) { EnsureSymbol(); values = w; }
    tv::SVec3 ShiftVector() const { EnsureSymbol(); return shift; }

protected:
    // The strut's line (thickness -4); its circles are not written yet.
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
    // The strut part scales; the band stays around the pipe.
    std::pair<int, int> ScaleRange() const override { return {26, 129}; }

private:
    tv::SVec3 strutVector;
    tv::SVec3 values;
    tv::SVec3 shift;
};

namespace tv {
// The mean of the 12 points of the ring starting at vertex `first`.
SVec3 symbolRingCentre(const SymbolMesh& mesh, int first);
// True when any component has a magnitude of 1e-7 or more.
inline bool nonZeroValues(const SVec3& w)
{
    return std::fabs(w.x) >= 1e-7f || std::fabs(w.y) >= 1e-7f || std::fabs(w.z) >= 1e-7f;
}
} // namespace tv
