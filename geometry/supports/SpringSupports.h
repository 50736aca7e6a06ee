#pragma once
// Spring hangers and spring supports (with a coil), and constant-force hangers
// and constant-force supports. All four share the kind code 0x1114.

#include "geometry/supports/PairedSupport.h"

namespace tv {

// A spring hanger or spring support: rod, two plates, clamp band and a coil.
class CoilSpringSupport : public PairedSupport {
public:
    using PairedSupport::PairedSupport;
    void ScaleSpring(float factor) override;
    const tv::SymbolMesh& Coil() const { EnsureSymbol(); return coil; }

protected:
    void MoveSymbol(const tv::SVec3& v) override;
    std::pair<int, int> ScaleRange() const override { return {0, indexCount <= 150 ? 47 : 71}; }
    void ScaleFollowUp(float factor) override { ScaleSpring(factor); }
    // The parts of the symbol: rod box, plates, coil start and length.
    void BuildParts(float rodTop, float rodHeight, float rodWidth, float plate1Top, float plate2Top,
                    float plateHeight, float plateWidth, float coilStart, float coilLength,
                    float coilSize, bool hangerCoil);

    tv::SymbolMesh coil;
};

// A constant-force hanger or support: rod, body box and clamp band.
class ConstSpringSupport : public PairedSupport {
public:
    using PairedSupport::PairedSupport;

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    std::pair<int, int> ScaleRange() const override { return {0, indexCount <= 150 ? 47 : 71}; }
    // sign +1 builds upward (hanger), -1 downward (support).
    void BuildConst(float limit, float sign, bool limitSize);
};

} // namespace tv

class HangerSpt : public tv::CoilSpringSupport {
public:
    HangerSpt() : tv::CoilSpringSupport(tv::kKindSpring, tv::SupportTextKind::SpringHanger) {}

protected:
    void WriteSymbolDxf(tv::SupportDxfSink& out, float x) const override;
    void MakeSymbol(float limit) override;
};

class SHangerSpt : public tv::CoilSpringSupport {
public:
    SHangerSpt() : tv::CoilSpringSupport(tv::kKindSpring, tv::SupportTextKind::SpringSupport) {}

protected:
    void MakeSymbol(float limit) override;
    tv::Rgb PairLeaderColour() const override { return {0.0f, 0.8f, 0.6f}; }
};

class ConstHangerSpt : public tv::ConstSpringSupport {
public:
    ConstHangerSpt() : tv::ConstSpringSupport(tv::kKindSpring, tv::SupportTextKind::ConstantHanger) {}

protected:
    void MakeSymbol(float limit) override { BuildConst(limit, 1.0f, true); }
};

class SConstHangerSpt : public tv::ConstSpringSupport {
public:
    SConstHangerSpt()
        : tv::ConstSpringSupport(tv::kKindSpring, tv::SupportTextKind::ConstantHangerSupport)
    {
    }

protected:
    void MakeSymbol(float limit) override { BuildConst(limit, -1.0f, false); }
};

namespace tv {
// The horizontal direction the body of a constant hanger is laid along.
void constBodyDirection(const SVec3& d, float& qx, float& qy);
} // namespace tv
