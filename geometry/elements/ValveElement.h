#pragma once
// Valve: a tube between two flanges (or a cone when the flange radii differ),
// with a body and an actuator drawn at its middle.

#include "geometry/elements/Element.h"

#include <string>
#include <string_view>

class ValveElement : public Element {
public:
    ValveElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "ValvE"; }

    void SetRadii(float r1, float r2) override;
    float GetEndRadius() const override { return secondFlangeRadius; }
    float GetRadius() const override { return firstFlangeRadius; }
    float GetLength() const override { return length; }
    float GetSizeMeasure() const override;
    float GetAxialLength() const override { return length; }
    void SetValveSize(float r1, float r2, float length) override;
    // A valve with equal flanges takes the bow style chosen last (SetBowStyle)
    // when its mesh detail is set, and keeps it until the detail is set again.
    void SetMeshDetail(int sides) override;
    // Whether a valve with equal flanges is made as a bow tie from the next
    // SetMeshDetail on.
    void SetBowStyle(bool asBow) { bowStyle = asBow ? 1 : 0; }
    void GrowRadius() override;
    void ShrinkRadius() override;

    // The actuator vector of the record. Subnormal components become 2.3509887e-38;
    // a vector whose magnitudes add up to a tiny non-zero sum counts as missing.
    void SetActuator(const tv::Vec3& actuator);
    const tv::Vec3& Actuator() const { return actuator; }
    bool ActuatorMissing() const { return actuatorMissing != 0; }
    // At most 79 characters are kept.
    void SetName(std::string_view name);
    const char* Name() const { return name; }
    bool IsBow() const { return bow != 0; }
    // The second flag byte: the valve is drawn only while it is set.
    bool IsDrawn() const { return flags[1] != 0; }
    void SetDrawn(bool on) { flags[1] = on ? 1 : 0; }
    // The first flag byte: the valve got a result status above 0 and can blink.
    bool IsResultMarked() const { return flags[0] != 0; }
    void SetResultMarked(bool on) { flags[0] = on ? 1 : 0; }
    // The valve's result text, kept in the owned buffer; empty when there is none.
    void SetResultText(std::string_view text);
    const char* ResultText() const { return ownedBuffer ? reinterpret_cast<const char*>(ownedBuffer.get()) : ""; }

    // What the solid picture adds at the valve's middle after its tube: a
    // ball (or a torus about the axis for a short valve) unless it is a bow
    // with its actuator, and a stem with a four-torus hand wheel along the
    // actuator. `fewest`: the valve is thinner than a pixel on screen, where
    // its ball is a few pixels across and each torus of its wheel about one:
    // a few facets show as much as more.
    struct Fittings {
        bool tubeOnly = false;    // a bow with a zero actuator: nothing more
        bool ball = false;
        bool ballIsTorus = false;
        int ballFacets = 12;
        bool wheel = false;
        int wheelFacets = 18;
        int stemSlices = 8;
        int stemStacks = 2;
    };
    Fittings FittingsFor(const tv::ElementDrawSettings& draw, bool fewest) const;
    // The fittings' triangles in `batch`, in the colour the element-by-element
    // drawing gives them.
    void AppendFittings(tv::MeshBatch& batch, const Fittings& f) const;
    static constexpr tv::Rgb kFittingColour{0.85f, 0.5f, 0.15f};

protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override { return tv::TypeColour(tv::kValve); }
    bool HasMeshGeometry() const override { return true; }

private:
    std::unique_ptr<std::uint8_t[]> ownedBuffer;
    std::uint8_t flags[2] = {0, 1};
    char name[80] = {};
    tv::Vec3 actuator;
    float firstFlangeRadius = 0.0f;
    float secondFlangeRadius = 0.0f;
    float length = 0.0f;
    std::uint8_t bow = 0;
    std::uint8_t bowStyle = 0;
    std::uint8_t actuatorMissing = 0;

};
