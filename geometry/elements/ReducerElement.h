#pragma once
// Reducer, concentric or eccentric, and its jacket variant.

#include "geometry/elements/Element.h"

class ReducerElement : public Element {
public:
    ReducerElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "RedcE"; }

    void SetRadii(float r1, float r2) override;
    float GetEndRadius() const override { return outletRadius; }
    float GetRadius() const override { return inletRadius; }
    float GetLength() const override { return length; }
    float GetSizeMeasure() const override;
    float GetAxialLength() const override { return length; }
    void SetReducerSize(float r1, float r2, float length) override;
    void SetMeshDetail(int sides) override;
    void GrowRadius() override;
    void ShrinkRadius() override;

    // An eccentric reducer keeps one side straight: its mesh runs along `dir`
    // and its end is moved onto the true end point.
    void SetEccentric(float eccentricity, double dirX, double dirY, double dirZ);
    bool IsEccentric() const { return eccentric != 0; }
    float Eccentricity() const { return eccentricity; }
    // The two sections' second values (wall thicknesses).
    void SetSectionValues(float first, float second);
    float OutletSectionValue() const { return outletSectionValue; }

protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;
    bool HasMeshGeometry() const override { return true; }
    void FillReducerMesh(tv::ElementMesh& mesh, float r1, float r2, int sides, const tv::MeshColour& colour) const;

    float inletRadius = 0.0f;
    float outletRadius = 0.0f;
    float length = 0.0f;
    std::uint8_t eccentric = 0;
    double eccentricDirection[3] = {0.0, 0.0, 0.0};
    float eccentricity = 0.0f;
    float outletSectionValue = 0.0f;
};

class JacketReducerElement : public ReducerElement {
public:
    JacketReducerElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "JRedcE"; }

    void SetShellRadii(float r1, float r2);
    // A shell keeps its type whatever its radii.
    void SetMeshDetail(int sides) override { Element::SetMeshDetail(sides); }
    void GrowRadius() override;
    void ShrinkRadius() override;

protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;

private:
    float inletShellRadius = 0.0f;
    float outletShellRadius = 0.0f;
};
