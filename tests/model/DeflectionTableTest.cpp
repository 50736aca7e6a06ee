// Deflected centre lines: the cubic between the end translations and rotations,
// independent of the element's orientation, and the tables a loaded plant gets.

#include "model/Plant.h"
#include "model/DeflectionTable.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/ResultsWriter.h"

#include <gtest/gtest.h>

#include <cmath>

using tv::Vec3;

namespace {

struct Shape {
    Vec3 direction;
    float length;
    float tA[3], tB[3];
    std::array<float, 3> rA, rB;
};

// Runs tv::ComputeDeflection into a zero-initialised table and returns it by value. The table is
// indexed [row][station]: rows 0 to 2 hold the transverse offset in x, y and z, and row 3 holds
// the axial coordinate, which is how offsetAt and every check below read it.
RotationRecord::DeflectionTable deflect(const Shape& s)
{
    RotationRecord::DeflectionTable t{};
    tv::ComputeDeflection(s.direction, s.length, s.tA, s.tB, s.rA, s.rB, t);
    return t;
}

// Gathers rows 0 to 2 at station k into one vector. The tests read row 3, the axial coordinate,
// directly from the table.
Vec3 offsetAt(const RotationRecord::DeflectionTable& t, int k)
{
    return Vec3(static_cast<float>(t[0][k]), static_cast<float>(t[1][k]), static_cast<float>(t[2][k]));
}

} // namespace

TEST(DeflectionTable, CurvesThroughTheEndValues)
{
    struct Case {
        const char* what;
        Shape shape;
        // Expected transverse offset and axial coordinate at station k (s = k / 19).
        Vec3 (*offset)(double s);
        double (*axial)(double s);
    };
    // Worked checks. The first case at s = 1 gives 3 - 2 = 1, which is tB's z. The rigid turn has
    // a slope of 0.05 and a drop of 0.5 over a length of 10, which also gives 0.05, so the cubic
    // reduces to a line. The zero-length case ignores its opposing end rotations of +5 and -5, and
    // its axial row stays at 0.
    const Case cases[] = {
        {"end moved across, both ends held straight: 3s^2 - 2s^3",
         {{1, 0, 0}, 2.0f, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
         [](double s) { return Vec3(0, 0, static_cast<float>(3 * s * s - 2 * s * s * s)); },
         [](double s) { return 2.0 * s; }},
        {"rigid turn about z: a straight line",
         {{1, 0, 0}, 10.0f, {0, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.05}, {0, 0, 0.05}},
         [](double s) { return Vec3(0, static_cast<float>(0.5 * s), 0); },
         [](double s) { return 10.0 * s; }},
        {"turn about y bends along -z",
         {{1, 0, 0}, 1.0f, {0, 0, 0}, {0, 0, 0}, {0, 0.3, 0}, {0, 0.3, 0}},
         // w = -0.3 x + a x^2 + b x^3 with t = 0.3, c = 0: a = 0.9, b = -0.6.
         [](double s) { return Vec3(0, 0, static_cast<float>(-0.3 * s + 0.9 * s * s - 0.6 * s * s * s)); },
         [](double s) { return s; }},
        {"axial movement is linear and added to the distance",
         {{0, 1, 0}, 4.0f, {0, 1, 0}, {0, 3, 0}, {0, 0, 0}, {0, 0, 0}},
         [](double) { return Vec3(); },
         [](double s) { return 1.0 + 2.0 * s + 4.0 * s; }},
        {"vertical element: x deflection from a turn about y",
         {{0, 0, 1}, 1.0f, {0, 0, 0}, {0.2f, 0, 0.5f}, {0, 0.2, 0}, {0, 0.2, 0}},
         [](double s) { return Vec3(static_cast<float>(0.2 * s), 0, 0); },
         [](double s) { return 0.5 * s + s; }},
        {"zero length: straight from one end to the other",
         {{1, 0, 0}, 0.0f, {0, 1, 0}, {0, 3, 0}, {0, 0, 5}, {0, 0, -5}},
         [](double s) { return Vec3(0, static_cast<float>(1 + 2 * s), 0); },
         [](double) { return 0.0; }},
    };
    for (const auto& c : cases) {
        const auto t = deflect(c.shape);
        // With s = k / 19, station 0 is end A and station 19 is end B at s = 1; the later tests
        // index station 19 as the far end too.
        for (int k = 0; k < tv::kDeflectionStations; ++k) {
            const double s = k / 19.0;
            const Vec3 want = c.offset(s);
            const Vec3 got = offsetAt(t, k);
            EXPECT_NEAR(got.x, want.x, 1e-6) << c.what << ", station " << k;
            EXPECT_NEAR(got.y, want.y, 1e-6) << c.what << ", station " << k;
            EXPECT_NEAR(got.z, want.z, 1e-6) << c.what << ", station " << k;
            // Row 3 is the distance along the element plus the linearly interpolated axial
            // movement. In the fourth case at s = 1 this is 1 + 2 + 4 = 7.
            EXPECT_NEAR(t[3][k], c.axial(s), 1e-6) << c.what << ", station " << k;
        }
    }
}

TEST(DeflectionTable, SameCurveWhateverTheElementPointsAlong)
{
    // The same physical bending in two orientations: an element along x with
    // a turn about y, and one along y (turned by 90 degrees about z) with the
    // turn about -x. The offsets are the rotated ones.
    const Shape alongX{{1, 0, 0}, 3.0f, {0, 0, 0.1f}, {0, 0.2f, -0.4f}, {0.01, 0.1, 0.05}, {-0.02, -0.2, 0.02}};
    // Each vector (x, y, z) of alongX appears here as (-y, x, z), the 90 degree turn about z. For
    // example, tB (0, 0.2, -0.4) becomes (-0.2, 0, -0.4) and rA (0.01, 0.1, 0.05) becomes (-0.1,
    // 0.01, 0.05).
    Shape alongY{{0, 1, 0}, 3.0f, {0, 0, 0.1f}, {-0.2f, 0, -0.4f}, {-0.1, 0.01, 0.05}, {0.2, -0.02, 0.02}};
    const auto a = deflect(alongX);
    const auto b = deflect(alongY);
    for (int k = 0; k < tv::kDeflectionStations; ++k) {
        // The same turn is applied to the outputs: the new x is minus the old y and the new y is
        // the old x. The z offset and the axial row do not change.
        EXPECT_NEAR(b[0][k], -a[1][k], 1e-9) << k;
        EXPECT_NEAR(b[1][k], a[0][k], 1e-9) << k;
        EXPECT_NEAR(b[2][k], a[2][k], 1e-9) << k;
        EXPECT_NEAR(b[3][k], a[3][k], 1e-9) << k;
    }
}

TEST(DeflectionTable, StationShiftScalesOnlyTheMovement)
{
    // Both ends are displaced by 1 along the axis, and end B is also displaced by 1 along z; both
    // rotations are zero.
    const Shape s{{1, 0, 0}, 2.0f, {1, 0, 0}, {1, 0, 1}, {0, 0, 0}, {0, 0, 0}};
    const auto t = deflect(s);
    // At station 19 the axial row holds 2 + 1 = 3. Only the movement of 1 is scaled by 10, so x
    // comes out at 10 and not 30. The z movement of 1 also scales to 10.
    const Vec3 end = tv::StationShift(t, 19, s.direction, s.length, 10.0f);
    EXPECT_NEAR(end.x, 10.0f, 1e-5);  // the axial movement 1, not the station's distance 2
    EXPECT_NEAR(end.z, 10.0f, 1e-5);
    const Vec3 start = tv::StationShift(t, 0, s.direction, s.length, 10.0f);
    EXPECT_NEAR(start.z, 0.0f, 1e-6);
}

TEST(DeflectionTable, LoadedPlantMakesTablesOnDemandForStraightElementsOnly)
{
    // 10 -pipe(x, 1000)- 20 -bend- 30 -pipe(y, 1000)- 40; node 40 moves 2 along z.
    tvw::PlantLayout p;
    p.systems = {"S"};
    p.materials = {"M"};
    p.sections = {{"P", 100.0f, 5.0f, "M", false}};
    p.loadGroups = {"G"};
    tvw::PlantBranch b;
    b.startNode = "10";
    b.start = {0, 0, 0};
    b.elements = {tvw::plantPipe("20", {1, 0, 0}, 1000, "P"),
                  tvw::plantBend("30", {1, 0, 0}, {0, 1, 0}, 150, "P"),
                  tvw::plantPipe("40", {0, 1, 0}, 1000, "P")};
    p.branches = {b};
    tvw::PlantBuilder builder(p);
    auto w = builder.write();
    // The results sections follow the plant sections that builder.write() produced, and they
    // declare a single load case.
    w.section("RESL", tvw::results::reslBody({{"Case", 0}}));
    tvw::results::beginLoadCase(w, 1);
    tvw::results::DisplacementForms d;
    // There is one displacement form named "f", with six values per node label. Only the third
    // value is set, to 2, and only for node 40, matching the z lift described above.
    d.itemCount = static_cast<std::int32_t>(builder.labels().size());
    d.namePieces = {0};
    d.names = {"f"};
    for (const auto& label : builder.labels())
        d.values.insert(d.values.end(), {0, 0, label == "40" ? 2.0f : 0.0f, 0, 0, 0});
    w.section("DSPL", tvw::results::dsplBody(d));
    const auto bytes = w.bytes();
    tv::BinFile file(bytes);
    Plant model;
    ASSERT_TRUE(model.Load(file));
    // Exactly one displacement form must load, so form index 1 is out of range for every element
    // below.
    ASSERT_EQ(model.Displacements().count, 1);
    // No table is made before one is asked for.
    for (std::int32_t i = 0; i < model.ElementCount(); ++i) {
        const RotationRecord* r = model.DisplacementRotations().At(i, 0);
        EXPECT_TRUE(!r || !r->HasDeflection()) << "element " << i;
    }

    int pipes = 0;
    for (std::int32_t i = 0; i < model.ElementCount(); ++i) {
        const Element* e = model.GetElement(i);
        const RotationRecord::DeflectionTable* t = model.DeflectionTableOf(false, i, 0);
        // Asking for a form that does not exist returns null for every element, pipe or not.
        EXPECT_EQ(model.DeflectionTableOf(false, i, 1), nullptr) << "element " << i << ": no second form";
        // Branch ends and bends get no table, which leaves only the two straight pipes.
        if (e->Type() == tv::kBranchEnd || e->IsBend()) {
            EXPECT_EQ(t, nullptr) << "element " << i;
            continue;
        }
        ASSERT_NE(t, nullptr) << "element " << i;
        // A repeated call returns the same pointer, so the first request stores the table on the
        // model instead of rebuilding it.
        EXPECT_EQ(model.DeflectionTableOf(false, i, 0), t) << "element " << i << ": the table is kept";
        // Only the second pipe runs along y, so a y direction component above 0.5 selects it.
        const bool last = e->Direction().y > 0.5f;
        // The second pipe lifts its end by 2 with both rotations 0; the first stays.
        EXPECT_NEAR((*t)[2][19], last ? 2.0 : 0.0, 1e-6) << "element " << i;
        EXPECT_NEAR((*t)[2][0], 0.0, 1e-6) << "element " << i;
        // Neither pipe moves along its axis, so the far station's axial coordinate equals the
        // element length. The 1e-3 tolerance allows float rounding at a length of 1000.
        EXPECT_NEAR((*t)[3][19], e->GetLength(), 1e-3) << "element " << i;
        ++pipes;
    }
    // Exactly the two pipes must produce tables, so a bend or branch end that slipped through
    // would change this count.
    EXPECT_EQ(pipes, 2);
}
