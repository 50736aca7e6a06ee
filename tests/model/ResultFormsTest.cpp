// Displacement, acceleration, eigen, complex and time-history sets: forms across
// sections, values per element position, largest values and rotation blocks.

#include "display/ResultModes.h"
#include "display/ResultStatusText.h"
#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using tvtest::ResultPlant;
using tvtest::readForms;
using tvw::ByteWriter;
namespace wr = tvw::results;

namespace {

struct Item {
    float t[3] = {0, 0, 0};
    float r[3] = {0, 0, 0};
};

// A section of `forms` forms over `items` items; item n of form f is given by `at`.
template <class At>
wr::DisplacementForms makeForms(std::int32_t forms, std::int32_t items, bool rotations, At at,
                                std::vector<std::string> names = {})
{
    wr::DisplacementForms f;
    f.itemCount = items;
    for (std::int32_t i = 0; i < forms; ++i) {
        f.namePieces.push_back(i);
        if (names.size() < static_cast<std::size_t>(forms))
            names.push_back("form " + std::to_string(i));
        for (std::int32_t n = 0; n < items; ++n) {
            Item x = at(i, n);
            f.values.insert(f.values.end(), x.t, x.t + 3);
            if (rotations)
                f.values.insert(f.values.end(), x.r, x.r + 3);
        }
    }
    f.names = names;
    return f;
}

class ResultForms : public ::testing::Test {
protected:
    ResultForms() { model.SetResultElements(&plant.elements); }
    bool read(const tvw::ResultsFileWriter& w, std::int32_t loadCase = 1)
    {
        return readForms(model, w.bytes(), loadCase);
    }
    ResultPlant plant;
    Plant model;
    tv::ResultChoice choice;
};

} // namespace

TEST_F(ResultForms, TwoSectionsInOneBlockMakeOneSet)
{
    // Item n of form f of section s has x = 100 s + 10 f + n.
    auto section = [&](int s, int forms, std::vector<std::string> names, std::vector<std::int32_t> pieces) {
        auto f = makeForms(forms, plant.nodeCount(), true, [&](int form, int n) {
            Item x;
            x.t[0] = static_cast<float>(100 * s + 10 * form + n);
            return x;
        });
        f.names = std::move(names);
        f.namePieces = std::move(pieces);
        return f;
    };
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("DSPL", wr::dsplBody(section(0, 2, {"a", "b"}, {1, 0})));
    w.section("DSPL", wr::dsplBody(section(1, 3, {"c", "d", "e"}, {0, 2, 7})));
    ASSERT_TRUE(read(w));

    const VectorForms& set = model.Displacements();
    ASSERT_EQ(set.count, 5);
    // A choice started on the read forms has the first one chosen and a ratio slot for each.
    tv::ResultChoice choice;
    tv::StartResultChoice(model, choice);
    EXPECT_EQ(choice.forms.displacements.selected, 0);
    EXPECT_EQ(choice.forms.displacements.ratios.size(), 5u);
    EXPECT_EQ(choice.forms.displacements.ratioTexts.size(), 5u);
    std::vector<std::string> names;
    for (const auto& f : set.forms)
        names.push_back(f.name);
    // Each form is named by its entry's piece; a piece that does not exist is empty.
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c", "e", ""}));
    // Form 2 is the second section's first form; position 4 is node 2.
    EXPECT_EQ(set.forms[2].At(4)[0], 102.0f);
    EXPECT_EQ(set.forms[1].At(5)[0], 14.0f);
    EXPECT_EQ(set.forms[4].At(0)[0], 120.0f);
    EXPECT_EQ(model.DisplacementRotations().FormCount(), 5);
    EXPECT_EQ(model.DisplacementLargest().size(), 5u);
}

TEST_F(ResultForms, LargestValues)
{
    struct Case {
        const char* name;
        std::vector<Item> items;  // by node; six items, the sixth used by no position
        float displacement;
        float acceleration;
    };
    auto items = [](std::initializer_list<std::pair<int, Item>> set) {
        std::vector<Item> v(6);
        for (const auto& p : set)
            v[p.first] = p.second;
        return v;
    };
    Item t2;  // translation of length 2
    t2.t[1] = 2;
    Item r3;  // rotation of length 3
    r3.r[0] = -3;
    Item r5;
    r5.r[2] = 5;
    Item big;
    big.t[0] = 7;
    big.r[0] = 9;
    Item t34;
    t34.t[0] = 3;
    t34.t[2] = 4;
    const Case cases[] = {
        {"all zero", items({}), 1e-6f, 1e-6f},
        {"rotation larger than translation", items({{0, t2}, {1, r3}}), 3.0f, 2.0f},
        {"rotation at a branch end counts as the end rotation before it", items({{3, r5}}), 5.0f, 1e-6f},
        {"items no position uses do not count", items({{5, big}}), 1e-6f, 1e-6f},
        {"magnitude of the translation", items({{4, t34}}), 5.0f, 5.0f},
    };
    for (const auto& c : cases) {
        auto at = [&](int, int n) { return c.items[n]; };
        auto w = plant.file();
        wr::beginLoadCase(w, 1);
        w.section("DSPL", wr::dsplBody(makeForms(1, 6, true, at)));
        w.section("ACCE", wr::acceBody(makeForms(1, 6, false, at)));
        ASSERT_TRUE(read(w)) << c.name;
        ASSERT_EQ(model.DisplacementLargest().size(), 1u);
        ASSERT_EQ(model.AccelerationLargest().size(), 1u);
        EXPECT_FLOAT_EQ(model.DisplacementLargest()[0], c.displacement) << c.name;
        EXPECT_FLOAT_EQ(model.AccelerationLargest()[0], c.acceleration) << c.name;
    }
}

TEST_F(ResultForms, RotationBlocksTakeTheStartAndEndNodes)
{
    // Item n has rotation (n + 1, tiny, -(n + 1)); tiny components are dropped.
    auto at = [](int, int n) {
        Item x;
        x.r[0] = static_cast<float>(n + 1);
        x.r[1] = n == 0 ? 4e-18f : 6e-18f;
        x.r[2] = -static_cast<float>(n + 1);
        return x;
    };
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("DSPL", wr::dsplBody(makeForms(2, plant.nodeCount(), true, at)));
    w.section("ACCE", wr::acceBody(makeForms(1, plant.nodeCount(), false, at)));
    ASSERT_TRUE(read(w));

    const RotationBlocks& rot = model.DisplacementRotations();
    struct Expect {
        int position;
        double start;  // x component; z is its negative
        double end;
    };
    // Positions 0..5: pipe(10) pipe(20) bend(30) end(40) pipe(30) end(50).
    const Expect expected[] = {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {4, 3, 5}};
    for (int f = 0; f < 2; ++f)
        for (const auto& e : expected) {
            const RotationRecord* r = rot.At(e.position, f);
            ASSERT_NE(r, nullptr) << e.position;
            EXPECT_EQ(r->start[0], e.start) << e.position;
            EXPECT_EQ(r->start[2], -e.start) << e.position;
            EXPECT_EQ(r->end[0], e.end) << e.position;
            EXPECT_FALSE(r->HasDeflection());
        }
    EXPECT_EQ(rot.At(0, 0)->start[1], 0.0);                // 4e-18 is dropped
    EXPECT_DOUBLE_EQ(rot.At(0, 0)->end[1], double(6e-18f));  // 6e-18 is kept
    EXPECT_EQ(rot.At(3, 0), nullptr);  // branch-end points have no block
    EXPECT_EQ(rot.At(5, 0), nullptr);
    EXPECT_EQ(rot.At(0, 2), nullptr);  // no third form

    // Accelerations have no rotations: the blocks hold zeros.
    const RotationRecord* a = model.AccelerationRotations().At(2, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->start, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(a->end, (std::array<float, 3>{0, 0, 0}));
}

TEST_F(ResultForms, ItemsTheSectionDoesNotHoldAreZero)
{
    // Three items for five nodes, and an element list longer than the file's.
    ResultPlant longer;
    longer.elements.elements.push_back(longer.elements.elements[0]);
    model.SetResultElements(&longer.elements);
    auto at = [](int, int n) {
        Item x;
        x.t[0] = static_cast<float>(n + 1);
        return x;
    };
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("DSPL", wr::dsplBody(makeForms(1, 3, true, at)));
    w.section("FREQ", wr::vectorFormsBody(1, 3, {1, 1, 1, 2, 2, 2, 3, 3, 3}, {"e"}));
    ASSERT_TRUE(read(w));
    const VectorForm& d = model.Displacements().forms[0];
    const VectorForm& e = model.Eigen().forms[0];
    const float expected[] = {1, 2, 3, 0, 3, 0, 0};  // by position: nodes 0 1 2 3 2 4, then none
    ASSERT_EQ(d.values.size(), 7u * VectorForm::kValues);
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(d.At(j)[0], expected[j]) << j;
        EXPECT_EQ(e.At(j)[2], expected[j]) << j;
    }
    EXPECT_EQ(d.At(7), nullptr);
}

TEST_F(ResultForms, EigenComplexAndTimeHistorySets)
{
    const std::int32_t n = plant.nodeCount();
    auto values = [&](int forms, int per) {
        std::vector<float> v;
        for (int f = 0; f < forms; ++f)
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < per; ++c)
                    v.push_back(static_cast<float>(100 * f + 10 * i + c));
        return v;
    };
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("FREQ", wr::vectorFormsBody(1, n, values(1, 3), {"replaced"}));
    w.section("FREQ", wr::vectorFormsBody(2, n, values(2, 3), {"mode 1", "mode 2"}));
    w.section("CFRE", wr::vectorFormsBody(1, n, values(1, 6), {"complex"}));
    w.section("THA", wr::vectorFormsBody(3, n, values(3, 3), {"t0", "t1"}));
    wr::beginLoadCase(w, 2);
    w.section("FREQ", wr::vectorFormsBody(1, n, values(1, 3), {"case 2"}));
    ASSERT_TRUE(read(w));

    ASSERT_EQ(model.Eigen().count, 2);
    EXPECT_EQ(model.Eigen().forms[1].name, "mode 2");
    EXPECT_EQ(model.Eigen().forms[1].At(4)[1], 121.0f);  // position 4 is node 2

    ASSERT_EQ(model.Complex().count, 1);
    const float* c = model.Complex().forms[0].At(5);  // node 4
    EXPECT_EQ(std::vector<float>(c, c + 6), (std::vector<float>{40, 41, 42, 43, 44, 45}));

    ASSERT_EQ(model.TimeHistory().count, 3);
    EXPECT_EQ(model.TimeHistory().forms[2].name, "");
    // A fresh choice for the new results plays every frame once, from the start.
    choice.timeHistory = {1, 1, 3, true};
    choice.complexPhase = 90;
    tv::StartResultChoice(model, choice);
    EXPECT_EQ(choice.complexPhase, 0);
    EXPECT_EQ(choice.timeHistory.first, 0);
    EXPECT_EQ(choice.timeHistory.last, 2);
    EXPECT_EQ(choice.timeHistory.step, 1);
    EXPECT_FALSE(choice.timeHistory.loop);
    EXPECT_EQ(choice.forms.eigen.selected, 0);

    // Sets the other load case does not have are cleared.
    ASSERT_TRUE(read(w, 2));
    EXPECT_EQ(model.Eigen().count, 1);
    EXPECT_EQ(model.Complex().count, -1);
    EXPECT_EQ(model.TimeHistory().count, -1);
    tv::StartResultChoice(model, choice);
    EXPECT_EQ(choice.forms.frames.selected, -1) << "no frame to choose";
    EXPECT_EQ(choice.timeHistory.last, 0);
    EXPECT_EQ(model.Displacements().count, -1);
    EXPECT_TRUE(model.DisplacementLargest().empty());
}

TEST_F(ResultForms, SectionsWithoutFormsLeaveTheSetCleared)
{
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("DSPL", wr::dsplBody(makeForms(0, 5, true, [](int, int) { return Item(); })));
    w.section("FREQ", wr::vectorFormsBody(0, 5, {}, {}));
    ASSERT_TRUE(read(w));
    EXPECT_EQ(model.Displacements().count, -1);
    EXPECT_EQ(model.Eigen().count, -1);
}

TEST(ResultFormsWithoutElements, FormsHaveNoPositions)
{
    // A model without an element list has no positions: the forms are read with
    // empty value arrays and break items cannot be placed.
    ResultPlant plant;
    Plant model;
    tv::ResultChoice choice;
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("FREQ", wr::vectorFormsBody(1, 5, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, {"e"}));
    w.section("HELB", wr::helbBody({{2, 1, 1}}, {"n"}, "t"));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    EXPECT_EQ(model.ResultPositionCount(), 0);
    EXPECT_EQ(model.Eigen().count, 1);
    EXPECT_TRUE(model.Eigen().forms[0].values.empty());
    ASSERT_EQ(model.Breaks().size(), 1u);
    EXPECT_TRUE(model.Breaks()[0]->items.empty());
}

TEST(ResultFormsMemory, FormsFarLargerThanTheFileEndThePass)
{
    // 20,000 forms of one item each take 240 kB in the file but, over 2,000
    // element positions, 480 MB as sets: the file is taken as damaged.
    ResultElementTable many;
    many.elements.resize(2000);
    Plant model;
    tv::ResultChoice choice;
    model.SetResultElements(&many);
    tvw::ResultsFileWriter w;
    wr::beginLoadCase(w, 1);
    w.section("THA", wr::vectorFormsBody(20000, 1, std::vector<float>(60000, 1.0f), {}));
    EXPECT_FALSE(readForms(model, w.bytes(), 1));
    EXPECT_EQ(model.LastResultsFailure(), "result sets larger than the file can hold");
    EXPECT_EQ(model.TimeHistory().count, -1);

    // The same forms over ten positions are read.
    many.elements.resize(10);
    EXPECT_TRUE(readForms(model, w.bytes(), 1));
    EXPECT_EQ(model.TimeHistory().count, 20000);
}
