/*
 * Declares the cold spring element, an Element holding only a radius and a length. Both are set
 * together through SetColdSpringSize, and GrowRadius and ShrinkRadius double or halve the radius.
 * Its size measure is the diameter, and its axial length equals its length. HasMeshGeometry
 * answers true, so MakeMesh builds the collar mesh through FillMesh once a mesh detail has been
 * set.
 */
#pragma once
// Cold spring: two collars at the ends of an open gap.

#include "geometry/elements/Element.h"

class ColdSpringElement : public Element {
public:
    ColdSpringElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "CsprE"; }

    void SetRadius(float r) override { radius = r; }
    float GetRadius() const override { return radius; }
    float GetLength() const override { return length; }
    float GetSizeMeasure() const override { return 2.0f * radius; }
    float GetAxialLength() const override { return length; }
    void SetColdSpringSize(float radius, float length) override;
    void SetMeshDetail(int sides) override;
    void GrowRadius() override { radius *= 2.0f; }
    void ShrinkRadius() override { radius *= 0.5f; }

    // Length of each collar along the axis.
    float CollarLength() const;


protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;
    bool HasMeshGeometry() const override { return true; }

private:
    float radius = 0.0f;
    float length = 0.0f;
};
