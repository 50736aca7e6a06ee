// Degenerate input (zero direction, zero length, zero radius, odd side and segment
// counts, opposite bend directions) must give finite meshes whose indices stay
// inside their vertex arrays.

#include "geometry/elements/Elements.h"
#include "tests/geometry/MeshChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

using tv::Vec3;
using tvtest::MeshIsSound;

namespace {

// One degenerate case. endDirection is the bend's end direction and also the eccentricity passed
// to the eccentric reducer. segments reaches only bends, through SetBendMeshDetail and the mitre
// count.
struct Input {
    const char* name;
    Vec3 direction;
    Vec3 endDirection;  // bends
    float radius;
    float length;
    int sides;
    int segments;
};

// Each row breaks one rule: a zero or tiny direction, a zero or negative length, a zero radius,
// zero or negative side counts, or an end direction opposite the start.
const Input kInputs[] = {
    {"zeroDirection", Vec3(), Vec3(0, 1, 0), 1.0f, 2.0f, 12, 18},
    {"zeroLength", Vec3(1, 0, 0), Vec3(1, 0, 0), 1.0f, 0.0f, 12, 18},
    {"zeroRadius", Vec3(0, 1, 0), Vec3(0, 0, 1), 0.0f, 2.0f, 12, 18},
    {"negativeLength", Vec3(0, 0, 1), Vec3(-1, 0, 0), 1.0f, -3.0f, 12, 18},
    {"noSides", Vec3(1, 1, 0), Vec3(0, 0, 1), 1.0f, 2.0f, 0, 0},
    {"negativeCounts", Vec3(1, 1, 1), Vec3(0, 0, 1), 1.0f, 2.0f, -5, -7},
    {"oppositeBend", Vec3(1, 0, 0), Vec3(-1, 0, 0), 1.0f, 2.0f, 8, 18},
    {"tinyDirection", Vec3(1e-9f, 0, 0), Vec3(0, 1e-9f, 0), 1.0f, 2.0f, 8, 3},
};

using Maker = std::function<std::unique_ptr<Element>(const Input&)>;

// A named factory that builds an element and sizes it, leaving its mesh unbuilt so the test
// chooses the detail first.
struct Kind {
    const char* name;
    Maker make;
};

// Builds a T at (1, 2, 3) along the input's direction; the caller sets the size.
template <class T>
std::unique_ptr<Element> New(const Input& in)
{
    return std::make_unique<T>(Vec3(1, 2, 3), in.direction);
}

// 14 kinds against 8 inputs gives 112 combinations. The reducer's second radius is twice its
// first, and the valve cone's second size is zero.
const Kind kKinds[] = {
    {"pipe", [](const Input& in) { auto e = New<PipeElement>(in); e->SetPipeSize(in.radius, in.length); return e; }},
    {"jpipe", [](const Input& in) { auto e = New<JacketPipeElement>(in); e->SetPipeSize(in.radius, in.length); return e; }},
    {"reducer", [](const Input& in) { auto e = New<ReducerElement>(in); e->SetReducerSize(in.radius, 2 * in.radius, in.length); return e; }},
    {"eccentric", [](const Input& in) {
         // Kept as a ReducerElement so SetEccentric can be called, then converted to the base
         // pointer that the Maker returns.
         auto e = std::make_unique<ReducerElement>(Vec3(1, 2, 3), in.direction);
         e->SetReducerSize(in.radius, 2 * in.radius, in.length);
         e->SetEccentric(1.0f, in.endDirection.x, in.endDirection.y, in.endDirection.z);
         return std::unique_ptr<Element>(std::move(e));
     }},
    {"valve", [](const Input& in) { auto e = New<ValveElement>(in); e->SetValveSize(in.radius, in.radius, in.length); return e; }},
    {"valveCone", [](const Input& in) { auto e = New<ValveElement>(in); e->SetValveSize(in.radius, 0.0f, in.length); return e; }},
    {"joint", [](const Input& in) { auto e = New<ExpansionJointElement>(in); e->SetExpansionJointSize(in.radius, in.length); return e; }},
    {"rigid", [](const Input& in) { auto e = New<RigidElement>(in); e->SetRigidSize(in.radius, in.length, 1); return e; }},
    {"flex", [](const Input& in) { auto e = New<FlexibleElement>(in); e->SetFlexSize(in.radius, in.length); return e; }},
    {"spring", [](const Input& in) { auto e = New<ColdSpringElement>(in); e->SetColdSpringSize(in.radius, in.length); return e; }},
    {"roundBeam", [](const Input& in) { auto e = New<BeamElement>(in); e->SetBeamRound(in.radius, in.length); return e; }},
    {"iBeam", [](const Input& in) { auto e = New<BeamElement>(in); e->SetBeamSection(in.radius, in.radius, in.length, 10.0f); return e; }},
    {"bend", [](const Input& in) { auto e = New<BendElement>(in); e->SetBendGeometry(in.endDirection, in.radius, in.length); return e; }},
    {"mitre", [](const Input& in) {
         // Kept as a BendElement so SetMitreCount can be called before the conversion to the base
         // pointer.
         auto e = std::make_unique<BendElement>(Vec3(1, 2, 3), in.direction);
         e->SetBendGeometry(in.endDirection, in.radius, in.length);
         e->SetMitreCount(in.segments <= 0 ? in.segments : 1);
         return std::unique_ptr<Element>(std::move(e));
     }},
};

TEST(DegenerateGeometryTest, EveryKindBuildsASoundMesh)
{
    for (const Kind& kind : kKinds) {
        for (const Input& in : kInputs) {
            // Names the kind and input in every failure, since one loop covers all 112
            // combinations.
            SCOPED_TRACE(testing::Message() << kind.name << " / " << in.name);
            std::unique_ptr<Element> e = kind.make(in);
            // Bends take both a segment count and a side count; every other kind takes only sides.
            if (e->IsBend())
                e->SetBendMeshDetail(in.segments, in.sides);
            else
                e->SetMeshDetail(in.sides);
            // Normals of collapsed geometry may stay zero; they must still be finite.
            EXPECT_TRUE(MeshIsSound(e->MakeMesh(), false));
            // The end point is derived from the direction and length, so it must stay finite even
            // for a zero or tiny direction.
            const Vec3 end = e->EndPoint();
            EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z));
            EXPECT_TRUE(std::isfinite(e->GetAxialLength()));
        }
    }
}

TEST(DegenerateGeometryTest, NormalisingLeavesTinyVectorsAlone)
{
    // A vector of length 1e-8 comes back unchanged, a zero vector stays zero, and one of length
    // 1e-6 is scaled to length 1. The cut-off therefore lies between 1e-8 and 1e-6.
    EXPECT_EQ(tv::normalised(Vec3(1e-8f, 0, 0)), Vec3(1e-8f, 0, 0));
    EXPECT_EQ(tv::normalised(Vec3(0, 0, 0)), Vec3());
    EXPECT_NEAR(tv::length(tv::normalised(Vec3(0, 1e-6f, 0))), 1.0f, 1e-6f);
    // Rounding just past 1 must not make arccos NaN.
    const Vec3 a(0.6f, 0.8f, 0.0f);
    // a and 3a are parallel, so their cosine can round just above 1.
    EXPECT_FLOAT_EQ(tv::angleBetween(a, a * 3.0f), 0.0f);
    EXPECT_NEAR(tv::angleBetween(a, -a), 3.14159265f, 1e-6f);
}

} // namespace
