/*
 * Declares the bellows expansion joint, a named element with one radius and one length, and a
 * jacket subclass that shares that storage and overrides only its tag handling, mesh colour and
 * mesh fill. Every size query reports the stored radius or length, except the end radius, which is
 * half again as wide: radius 2 gives an end radius of 3. Grow and shrink double or halve the
 * radius only, leaving the length alone.
 */
#pragma once
// Expansion joint (a bellows) and its jacket variant.

#include "geometry/elements/Element.h"

#include <string_view>

class ExpansionJointElement : public Element {
public:
    ExpansionJointElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "ExpjE"; }

    float GetEndRadius() const override { return 1.5f * radius; }
    float GetRadius() const override { return radius; }
    float GetLength() const override { return length; }
    float GetSizeMeasure() const override { return radius; }
    float GetAxialLength() const override { return length; }
    void SetExpansionJointSize(float radius, float length) override;
    void SetMeshDetail(int sides) override;
    void GrowRadius() override { radius *= 2.0f; }
    void ShrinkRadius() override { radius *= 0.5f; }

    // At most 79 characters are kept.
    void SetName(std::string_view name);
    const char* Name() const { return name; }


protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;
    bool HasMeshGeometry() const override { return true; }

    // Zero-initialised, so Name() yields an empty string until SetName is called; one byte is
    // always left for the terminator.
    char name[80] = {};
    float radius = 0.0f;
    float length = 0.0f;
};

class JacketExpansionJointElement : public ExpansionJointElement {
public:
    JacketExpansionJointElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "JExpjE"; }

    void SetMeshDetail(int sides) override;

protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;
};
