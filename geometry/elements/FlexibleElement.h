#pragma once
// Flexible element: a flat-coloured tube, or a sphere when it is short.

#include "geometry/elements/Element.h"

#include <string_view>

class FlexibleElement : public Element {
public:
    FlexibleElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "FlexE"; }

    void SetRadius(float r) override { radius = r; }
    float GetRadius() const override { return radius; }
    float GetLength() const override { return length; }
    float GetSizeMeasure() const override { return 2.0f * radius; }
    float GetAxialLength() const override { return length; }
    void SetFlexSize(float radius, float length) override;
    void GrowRadius() override { radius *= 2.0f; }
    void ShrinkRadius() override { radius *= 0.5f; }

    // At most 79 characters are kept.
    void SetName(std::string_view name);
    const char* Name() const { return name; }
    // Longer than 1 it is drawn as its tube, otherwise as a sphere at its start.
    bool DrawnAsTube() const { return length > 1.0f; }


protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;
    bool HasMeshGeometry() const override { return true; }

private:
    char name[80] = {};
    float radius = 0.0f;
    float length = 0.0f;
};
