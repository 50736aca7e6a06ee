#pragma once
// Bend, smooth or mitred, and its jacket variant. A bend is given by its start,
// its incoming direction, its outgoing direction and its bend radius; the tangent
// length and the intersection point of the two tangents follow from them.

#include "geometry/elements/Element.h"

#include <vector>

class BendElement : public Element {
public:
    BendElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "BendE"; }

    const tv::Vec3* GetIntersectionPoint() const override { return &intersectionPoint; }
    bool IsIntersectionShown() const override { return showIntersection != 0; }
    void SetIntersectionShown(bool on) override { showIntersection = on ? 1 : 0; }
    void SetRadius(float r) override { radius = r; }
    const float* GetEndDirection() const override { return endDirection.data(); }
    float GetEndRadius() const override { return bendRadius; }
    float GetRadius() const override { return radius; }
    float GetLength() const override { return tangentLength; }
    float GetSizeMeasure() const override { return 2.0f * radius; }
    // The arc length of the centre line: bend radius times the bend angle.
    float GetAxialLength() const override;
    void SetBendGeometry(const tv::Vec3& endDirection, float radius, float bendRadius) override;
    void SetBendMeshDetail(int segments, int sides) override;
    void GrowRadius() override { radius *= 2.0f; }
    void ShrinkRadius() override { radius *= 0.5f; }

    // Shape class from the bend kind of the record: 1, 5, 6 -> 1; 2 -> -1;
    // 7, 8, 9 -> 2; 0, 3, 4 -> 0; other kinds leave it as it is.
    void SetShapeClassFromKind(int kind);
    // Marks the bend as mitred with m joints.
    void SetMitreCount(int m);

    float BendAngle() const;  // radians
    bool IsMitred() const { return mitred != 0; }
    int MitreCount() const { return mitreCount; }
    int SegmentCount() const { return segmentCount; }
    int ShapeClass() const { return shapeClass; }
    // Number of rings of the built mesh (smooth: the segment count; mitred: 2m + 2).
    int RingCount() const;
    // Point k of `count` points spread evenly along the centre line (arc of a smooth
    // bend, from start to end); for a mitred bend the count is ignored and k = 1..m
    // gives joint k, 0 the start and m + 1 the end.
    tv::Vec3 CentreLinePoint(int k, int count) const;
    // The line model's points of the bend: the centre of each mesh ring, taken
    // as the midpoint of the first and third vertex of each group of four.
    std::vector<tv::Vec3> RingCentres() const;
    // The same from the bend's mesh made before.
    std::vector<tv::Vec3> RingCentres(const tv::ElementMesh& mesh) const;
    // First vertex of the end cap's ring for a mesh of `sides` sides.
    int EndCapVertex(int sides) const;


protected:
    void FillMesh(tv::ElementMesh& mesh, int sides) const override;
    tv::MeshColour MeshBaseColour() const override;
    bool HasMeshGeometry() const override { return true; }

    // Tangent length and intersection point from the two directions.
    void UpdateGeometry();

    std::int32_t words[2] = {0, 0};
    float tangentLength = 0.0f;
    std::int32_t showIntersection = 0;
    tv::Vec3 intersectionPoint;
    tv::Vec3 endDirection;
    float radius = 0.0f;
    float bendRadius = 0.0f;
    std::int32_t segmentCount = -1;
    std::uint8_t mitred = 0;
    std::int32_t mitreCount = -1;
    std::int32_t shapeClass = -1;
};

class JacketBendElement : public BendElement {
public:
    JacketBendElement(const tv::Vec3& start, const tv::Vec3& direction);
    const char* ClassName() const override { return "JBendE"; }

    void SetShellRadius(float r) { shellRadius = r; }
    float ShellRadius() const { return shellRadius; }
    void SetBendMeshDetail(int segments, int sides) override;
    void GrowRadius() override;
    void ShrinkRadius() override;


protected:
    tv::MeshColour MeshBaseColour() const override;

private:
    float shellRadius = 0.0f;
};
