#pragma once
// Beam: a structural member, round (a tube) or with a profile section.

#include "geometry/elements/Element.h"

class BeamElement : public Element {
public:
    BeamElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "BeamE"; }

    // Round sections (0 and 6) are tubes.
    bool HasTubeBody() const override { return sectionShape == 0 || sectionShape == 6; }
    // A beam is painted through its colour flag only.
    void PaintRings(const float rgb[3], int rings, int verticesPerRing) override;
    // The address of the handed value (the profile's turn in degrees).
    const float* GetEndDirection() const override { return &handed; }
    float GetEndRadius() const override { return height; }
    float GetRadius() const override { return sectionShape != 0 ? width : halfSize; }
    float GetLength() const override { return length; }
    float GetSizeMeasure() const override;
    float GetAxialLength() const override { return length; }
    int SetBeamRound(float radius, float length) override;
    int SetBeamSection(float width, float height, float length, float handed) override;
    void SetMeshDetail(int sides) override;
    void GrowRadius() override;
    void ShrinkRadius() override;

    void SetSectionShape(int shape) { sectionShape = shape; }
    int SectionShape() const { return sectionShape; }
    void SetBodyColour(float r, float g, float b) { bodyColour = {r, g, b}; }
    void SetResultColoured(bool on) { resultColoured = on ? 1 : 0; }
    bool ResultColoured() const { return resultColoured != 0; }
    const tv::Rgb& BodyColour() const { return bodyColour; }
    // Outline vertices per station of a profile mesh (its end outlines are drawn as lines).
    int StationVertices() const { return stationVertices; }
    float HalfSize() const { return halfSize; }
    float Handed() const { return handed; }


protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;
    bool HasMeshGeometry() const override { return true; }

private:
    float width = 0.0f;
    float height = 0.0f;
    float length = 0.0f;
    float handed = 0.0f;
    float halfSize = 0.0f;
    std::int32_t sectionShape = 0;
    tv::Rgb bodyColour{0.0f, 0.7f, 0.5f};
    std::int32_t resultColoured = 1;
    std::int32_t stationVertices = 0;  // outline vertices per station of a profile mesh
};
