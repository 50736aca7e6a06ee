// Symbols of supports with the rigid mark shrink to the model's symbol limit.

#include "SupportTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>

using supporttest::bounds;
using supporttest::make;
using supporttest::ringCentre;
using tv::SVec3;

namespace {

// The node sits at the origin, so every coordinate a case reads off the mesh is already an offset
// from the node.
const SVec3 kNode{0.0f, 0.0f, 0.0f};
// Cases where the limit does not take effect expect multiples of this size; for example, 3.3f *
// kSize is 33.
constexpr float kSize = 10.0f;

// One case: its name for the failure message, the limit handed to BuildSymbol, a lambda that
// builds and reads one number off the mesh, and the value it must match within 1e-3.
struct Limited {
    const char* what;
    float limit;
    std::function<float(float limit)> measure;   // builds with the rigid mark and measures
    float expected;
};

// Builds a T at kNode with size kSize, pointing along +x unless told otherwise, and sets the rigid
// mark before any symbol exists; each measuring lambda then calls BuildSymbol with its own limit.
template <class T>
std::unique_ptr<T> rigid(SVec3 d = {1, 0, 0})
{
    auto s = make<T>(kNode, d, kSize);
    s->SetRigidMark(true);
    return s;
}

// With a limit of 4, the hanger top is expected at 3.3 * 2 = 6.6. With a limit of 20, which is not
// below 2 * kSize = 20, the expectation is 3.3 * kSize = 33, so there the size wins over the
// limit.
const Limited kCases[] = {
    {"spring hanger top", 4.0f,
     [](float l) { auto s = rigid<HangerSpt>(); s->BuildSymbol(l); return bounds(s->Mesh(), 0, 71).hi.z; },
     3.3f * 2.0f},
    {"spring hanger top, limit not below int(2 s)", 20.0f,
     [](float l) { auto s = rigid<HangerSpt>(); s->BuildSymbol(l); return bounds(s->Mesh(), 0, 71).hi.z; },
     3.3f * kSize},
    {"spring hanger band of size 1", 4.0f,
     [](float l) {
         // Vertex 72 and the centre of the ring it lies on give the band's radius; the expected
         // 1.1 has no size or limit factor in it.
         auto s = rigid<HangerSpt>();
         s->BuildSymbol(l);
         return (s->Mesh().vertex(72) - ringCentre(s->Mesh(), 72)).length();
     },
     1.1f},
    {"spring support bottom", 4.0f,
     [](float l) { auto s = rigid<SHangerSpt>(); s->BuildSymbol(l); return bounds(s->Mesh(), 0, 71).lo.z; },
     -3.3f * 2.0f},
    {"constant hanger body top", 4.0f,
     [](float l) { auto s = rigid<ConstHangerSpt>(); s->BuildSymbol(l); return bounds(s->Mesh(), 24, 47).hi.z; },
     3.1f * 2.0f},
    {"constant hanger support is not limited", 4.0f,
     [](float l) { auto s = rigid<SConstHangerSpt>(); s->BuildSymbol(l); return bounds(s->Mesh(), 24, 47).lo.z; },
     -3.1f * kSize},
    {"guide band radius", 4.0f,
     [](float l) {
         // The guide band radius comes from the distance between vertex 0 and the centre of its
         // ring.
         auto s = rigid<GuidSpt>();
         s->BuildSymbol(l);
         return (s->Mesh().vertex(0) - ringCentre(s->Mesh(), 0)).length();
     },
     1.1f * 1.15f * 4.0f / 4.0f},
    {"local weight radius", 4.0f,
     [](float l) { auto s = rigid<ForceSpt>(); s->BuildSymbol(l); return s->Mesh().vertex(0).z; }, 3.0f},
    {"damper rod foot", 4.0f,
     [](float l) { auto s = rigid<DamperSpt>(); s->BuildSymbol(l); return bounds(s->Mesh(), 0, 23).lo.z; },
     -2.0f / 3.0f * 4.0f * 0.43478262f},
    {"restraint cone base", 4.0f,
     [](float l) {
         // The restraint is set to act in the negative sense along +z before the build, because
         // the shape that is measured depends on it.
         auto s = rigid<RstrSpt>();
         s->SetRestraint(RstrSpt::NegativeOnly, {0, 0, 1});
         s->BuildSymbol(l);
         return ringCentre(s->Mesh(), 19, 18).z;
     },
     0.1f + 4.0f},
    {"rod hanger top plate", 4.0f,
     [](float l) { auto s = rigid<RodhSpt>(); s->BuildSymbol(l); return bounds(s->Mesh(), 78, 103).hi.z; },
     3.6f * 2.0f - kSize / 3.0f},
    {"gap end rod", 4.0f,
     [](float l) {
         // A gap needs its kind vector before the build. The rod's middle is the mean z of the
         // centres of the rings at vertices 104 and 117.
         auto s = rigid<GapSpt>();
         s->SetKindVector(0, 0, -1);
         s->BuildSymbol(l);
         return ringCentre(s->Mesh(), 104).z * 0.5f + ringCentre(s->Mesh(), 117).z * 0.5f;
     },
     2.1f * 2.0f},
    {"snubber rod", 4.0f,
     [](float l) {
         // The snubber is measured the same way as the gap: the kind vector is set first, then the
         // mean z of two ring centres (26 and 39) is taken.
         auto s = rigid<SnubberSpt>();
         s->SetKindVector(0, 0, -1);
         s->BuildSymbol(l);
         return ringCentre(s->Mesh(), 26).z * 0.5f + ringCentre(s->Mesh(), 39).z * 0.5f;
     },
     1.5f * 2.0f},
    {"anchor plate", 4.0f,
     [](float l) { auto s = rigid<AnchorSpt>(); s->BuildSymbol(l); return bounds(s->Mesh()).extent().y; },
     8.0f},
    {"sliding quad length", 4.0f,
     [](float l) { auto s = rigid<SlidSpt>(); s->BuildSymbol(l); return bounds(s->Mesh()).extent().x; },
     4.0f},
};

// Each case runs with its own limit. A failure reports the case's name, so one failing kind does
// not hide the others.
TEST(SymbolLimit, RigidMarkedSymbolsUseTheLimit)
{
    for (const Limited& c : kCases)
        EXPECT_NEAR(c.measure(c.limit), c.expected, 1e-3f) << c.what;
}

TEST(SymbolLimit, WithoutTheRigidMarkTheLimitIsIgnored)
{
    auto h = make<HangerSpt>(kNode, {1, 0, 0}, kSize);
    h->BuildSymbol(1.0f);
    EXPECT_NEAR(bounds(h->Mesh(), 0, 71).hi.z, 4.5f * kSize, 1e-3f);
}

} // namespace
