/*
 * Declares the straight pipe, which holds a radius and a length, and the jacket pipe, which adds a
 * shell radius. Size queries report the stored values, with the size measure given as the
 * diameter. The jacket overrides only its tag, colour and mesh fill and the grow and shrink pair,
 * which must scale the shell too.
 */
#pragma once
// Straight pipe and its jacket variant.

#include "geometry/elements/Element.h"

class PipeElement : public Element {
public:
    PipeElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "PipeE"; }

    float GetRadius() const override { return radius; }
    float GetLength() const override { return length; }
    // Reports the diameter: radius 0.5 gives 1.
    float GetSizeMeasure() const override { return 2.0f * radius; }
    float GetAxialLength() const override { return length; }
    void SetRadius(float r) override { radius = r; }
    void SetPipeSize(float r, float len) override;
    void GrowRadius() override { radius *= 2.0f; }
    void ShrinkRadius() override { radius *= 0.5f; }

protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;
    bool HasMeshGeometry() const override { return true; }

    float radius = 0.0f;
    float length = 0.0f;
};

// Jacket pipe: the outer pipe of a jacketed line, drawn as a translucent shell.
class JacketPipeElement : public PipeElement {
public:
    JacketPipeElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "JPipeE"; }

    void SetShellRadius(float r) { shellRadius = r; }
    float ShellRadius() const { return shellRadius; }
    void GrowRadius() override;
    void ShrinkRadius() override;

protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;

private:
    // Set only through SetShellRadius; it stays zero until then, and grow or shrink leave zero at
    // zero.
    float shellRadius = 0.0f;
};
