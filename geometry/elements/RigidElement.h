/*
 * Declares a rigid element and its jacket variant. HasMeshGeometry reports true only when
 * HasTubeBody does. The jacket answers HasTubeBody from its own drawnAsTube flag rather than
 * rigidKind, and its SetRigidSize sets only that flag.
 */
#pragma once
// Rigid element: a tube when its kind is 1, otherwise a dashed line.

#include "geometry/elements/Element.h"

class RigidElement : public Element {
public:
    RigidElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "RigdE"; }

    bool HasTubeBody() const override { return rigidKind == 1; }
    void SetRadius(float r) override { radius = r; }
    float GetRadius() const override { return radius; }
    float GetLength() const override { return length; }
    float GetSizeMeasure() const override { return 2.0f * radius; }
    float GetAxialLength() const override { return length; }
    void SetRigidSize(float radius, float length, int kind) override;
    void GrowRadius() override { radius *= 2.0f; }
    void ShrinkRadius() override { radius *= 0.5f; }

    int RigidKind() const { return rigidKind; }


protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;
    bool HasMeshGeometry() const override { return HasTubeBody(); }

    std::int32_t rigidKind = 0;
    float radius = 0.0f;
    float length = 0.0f;
};

class JacketRigidElement : public RigidElement {
public:
    JacketRigidElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "JRigdE"; }

    // HasMeshGeometry calls HasTubeBody virtually, so for a jacket the mesh decision follows
    // drawnAsTube.
    bool HasTubeBody() const override { return drawnAsTube == 1; }
    void SetRigidSize(float radius, float length, int kind) override;
    void GrowRadius() override;
    void ShrinkRadius() override;
    void SetShellRadius(float r) { shellRadius = r; }
    float ShellRadius() const { return shellRadius; }


protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;

private:
    // FillMesh draws with this in place of radius. Unless SetShellRadius is called, the jacket
    // tube is drawn with radius 0.
    float shellRadius = 0.0f;
    std::int32_t drawnAsTube = 0;
};
