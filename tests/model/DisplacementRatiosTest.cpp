// Display ratios of the deformed shapes: the automatic choice, the steps and the
// ratios of every result set after a load.

#include "display/ResultModes.h"
#include "display/ResultStatusText.h"
#include "model/DisplacementRatios.h"
#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using tvtest::ResultPlant;
using tvtest::readForms;
namespace wr = tvw::results;

namespace {

// Builds a string from a fixed 20-character ratio text slot, ending at its first NUL, so
// comparisons ignore the unused tail of the slot.
std::string textOf(const std::array<char, 20>& slot) { return std::string(slot.data()); }

} // namespace

// Each case gives the size of the shape in pixels at 1:1 and the zero-form flag, and checks the
// chosen table entry through its text. For example, 0.2 pixels at 150:1 is 30, which is not below
// 30, so the next entry, 125:1, gives 25 and is chosen.
TEST(DisplayRatio, AutomaticIndexKeepsTheShapeUnderThirtyPixels)
{
    // NaN fails every comparison, so it is expected to end on the same fallback entry as a size
    // too large for any entry: 1:3.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float pixels;
        // A form flagged as a zero case that does not move takes 1:10000. With the flag false, a
        // size of zero is expected to take the largest magnification, 1000000:1.
        bool zeroCase;
        const char* text;
    };
    // Exactly 30 pixels at 1:1 is not below 30, so 1:2 (15 pixels) is chosen. 29 pixels at 1:1 is
    // already below 30 and stays there.
    const Case cases[] = {
        {"150 x 0.2 is not below 30, 125 x 0.2 is", 0.2f, true, "125:1"},
        {"tiny movement takes the largest magnification", 1e-6f, true, "1000000:1"},
        {"a form that does not move", 0.0f, true, "1:10000"},
        {"just below the zero test", 1.0e-7f, true, "1:10000"},
        {"a complex form that does not move is not special", 0.0f, false, "1000000:1"},
        {"exactly 30 pixels at 1:1 needs 1:2", 30.0f, true, "1:2"},
        {"29 pixels stay at 1:1", 29.0f, true, "1:1"},
        {"too large for any entry falls back to 1:3", 1.0e6f, true, "1:3"},
        {"not a number falls back to 1:3", nan, true, "1:3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::RatioText(tv::AutoRatioIndex(c.pixels, c.zeroCase)), c.text) << c.what;
}

// The table holds indices 0 to 54, and a step of one in either direction is clamped at both ends.
// A start of -5 stepped up is expected to give 1, not -4.
TEST(DisplayRatio, StepsAreClampedToTheTable)
{
    struct Case {
        std::int32_t from, direction, to;
    };
    const Case cases[] = {{0, -1, 0}, {54, 1, 54}, {10, -1, 9}, {10, 1, 11}, {53, 1, 54}, {1, -1, 0}, {-5, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(tv::SteppedRatioIndex(c.from, c.direction), c.to) << c.from << " by " << c.direction;
}

TEST(DisplayRatio, FormRatioTakesValueIndexAndText)
{
    tv::FormView set;
    // Sizes the set for two forms. Only form 1 is written in the loop, so form 0 must stay
    // untouched for the checks at the end.
    set.Start(2);
    struct Case {
        std::int32_t index;
        float ratio;
        const char* text;
    };
    // Index 0 is 1000000:1, 38 is 1:1, 40 is 1:3 and 54 is 1:10000. Index 99 lies past the table
    // and is expected to take the value and text of entry 54.
    const Case cases[] = {{0, 1000000.0f, "1000000:1"}, {38, 1.0f, "1:1"}, {40, 1.0f / 3.0f, "1:3"},
                          {54, 1.0e-4f, "1:10000"}, {99, 1.0e-4f, "1:10000"}};
    for (const auto& c : cases) {
        tv::SetFormRatio(set, 1, c.index);
        EXPECT_FLOAT_EQ(set.ratios[1], c.ratio) << c.index;
        EXPECT_EQ(textOf(set.ratioTexts[1]), c.text) << c.index;
        // The stored index is clamped to 54, the last entry, even when a larger index is asked
        // for.
        EXPECT_EQ(set.ratioIndices[1], std::min(c.index, 54));
    }
    // A form outside the set changes nothing.
    tv::SetFormRatio(set, 2, 0);
    // Both 2 (equal to the set size) and -1 fall outside the two-form set. The checks below
    // confirm that form 0 still has index 0 and no text.
    tv::SetFormRatio(set, -1, 0);
    EXPECT_EQ(set.ratioIndices[0], 0);
    EXPECT_EQ(textOf(set.ratioTexts[0]), "");
}

TEST(DisplayRatio, LargestTranslationOfComplexFormsTakesBothParts)
{
    VectorForm plain;
    // A plain form holds six values per position. The largest translation is the length of the
    // first three: sqrt(3² + 4²) = 5. The 1 in the sixth value does not count.
    plain.values = {3, 4, 0, 0, 0, 1};
    EXPECT_FLOAT_EQ(tv::LargestTranslation(plain), 5.0f);
    ComplexForm complexForm;
    // Twelve values are two positions of a complex form. The expected 6 comes from the imaginary y
    // of position 1 alone, larger than the real 1 at position 0.
    complexForm.values.assign(12, 0.0f);
    complexForm.values[0] = 1.0f;   // real x, position 0
    complexForm.values[10] = 6.0f;  // imaginary y, position 1
    EXPECT_FLOAT_EQ(tv::LargestTranslation(complexForm), 6.0f);
}

namespace {

// The result plant with one form per set; form translations along x.
class RatioSets : public ::testing::Test {
protected:
    // The model reads its results against the element table of the plant, so the table is set
    // before any load.
    RatioSets() { model.SetResultElements(&plant.elements); }

    // Displacements: form 0 moves node n by n + 1 (largest 5), form 1 not at all.
    // Accelerations: largest 2. Eigen: largest 0.5. Complex: all zero. Time
    // history: frames with largest 1, 4 and 2.
    void load()
    {
        const std::int32_t n = plant.nodeCount();
        wr::DisplacementForms d;
        d.itemCount = n;
        d.namePieces = {0, 1};
        d.names = {"moving", "still"};
        for (int f = 0; f < 2; ++f)
            for (int i = 0; i < n; ++i) {
                // Form 0 moves node i by i + 1 along x. Form 1 stays at zero and so becomes the
                // not-moving case.
                const float x = f == 0 ? static_cast<float>(i + 1) : 0.0f;
                d.values.insert(d.values.end(), {x, 0, 0, 0, 0, 0});
            }
        wr::DisplacementForms a;
        a.itemCount = n;
        a.namePieces = {0};
        a.names = {"acc"};
        for (int i = 0; i < n; ++i)
            a.values.insert(a.values.end(), {0, i == 2 ? 2.0f : 0.0f, 0});
        std::vector<float> eigen(n * 3, 0.0f);
        // One eigen form, three values per node: index 3 is x of node 1.
        eigen[3] = 0.5f;
        // Three time-history frames of n * 3 values each. Frame 0 sets x of node 0 to 1, frame 1
        // sets y of node 1 to 4, and frame 2 sets z of node 0 to 2.
        std::vector<float> th(3 * n * 3, 0.0f);
        th[0] = 1.0f;
        th[n * 3 + 4] = 4.0f;
        th[2 * n * 3 + 2] = 2.0f;
        auto w = plant.file();
        // Every section written after this belongs to load case 1, the case that readForms reads
        // back.
        wr::beginLoadCase(w, 1);
        w.section("DSPL", wr::dsplBody(d));
        w.section("ACCE", wr::acceBody(a));
        w.section("FREQ", wr::vectorFormsBody(1, n, eigen, {"e"}));
        // The complex form is all zero, six values per node, so it checks that complex forms skip
        // the 1:10000 zero case.
        w.section("CFRE", wr::vectorFormsBody(1, n, std::vector<float>(n * 6, 0.0f), {"c"}));
        w.section("THA", wr::vectorFormsBody(3, n, th, {}));
        ASSERT_TRUE(readForms(model, w.bytes(), 1));
    }

    ResultPlant plant;
    Plant model;
    tv::ResultChoice choice;
};

} // namespace

TEST_F(RatioSets, AutomaticRatiosOfEverySet)
{
    load();
    // 2 pixels per unit: the largest movements are 10, 0, 4, 1, 0 and 8 pixels.
    tv::StartResultChoice(model, choice);
    tv::SetAutoRatios(model, choice, 2.0);
    // The largest movement of 5 units is 10 pixels. 3:1 would give 30, which is not below 30, so
    // 2:1 (20 pixels) is chosen.
    EXPECT_EQ(textOf(choice.forms.displacements.ratioTexts[0]), "2:1");  // 3 x 10 = 30 is not below
    EXPECT_EQ(textOf(choice.forms.displacements.ratioTexts[1]), "1:10000");
    // An acceleration of 2 units is 4 pixels, and 7:1 brings it to 28, below 30.
    EXPECT_EQ(textOf(choice.forms.accelerations.ratioTexts[0]), "7:1");  // 7 x 4 = 28
    EXPECT_EQ(textOf(choice.forms.eigen.ratioTexts[0]), "25:1");         // 25 x 1 = 25
    // Although the complex form does not move, it is expected to take the largest magnification,
    // as in the first test.
    EXPECT_EQ(textOf(choice.forms.complex.ratioTexts[0]), "1000000:1");
    // The frames share the ratio of the largest frame (8 pixels: 3 x 8 = 24).
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(textOf(choice.forms.frames.ratioTexts[f]), "3:1") << f;
    // The stored value matches the text: 2:1 is a factor of 2.
    EXPECT_FLOAT_EQ(choice.forms.displacements.ratios[0], 2.0f);
}

TEST_F(RatioSets, StepsMoveTheCurrentFormOrEveryFrame)
{
    load();
    tv::StartResultChoice(model, choice);
    tv::SetAutoRatios(model, choice, 2.0);
    // Makes displacement form 0 the shown form, so StepRatio changes only its index.
    tv::ShowDisplacementForm(model, choice, 0);
    const std::int32_t start = choice.forms.displacements.ratioIndices[0];
    // A step of -1 moves toward the start of the table, that is, toward larger magnification: from
    // 2:1 to 3:1.
    EXPECT_TRUE(tv::StepRatio(model, choice, -1));
    EXPECT_EQ(choice.forms.displacements.ratioIndices[0], start - 1);
    EXPECT_EQ(textOf(choice.forms.displacements.ratioTexts[0]), "3:1");
    EXPECT_EQ(choice.forms.displacements.ratioIndices[1], 54);  // the other form stays

    tv::ShowDisplacementForm(model, choice, 1);
    // Form 1 is already at 54, the last entry. The step still reports true while the index stays
    // clamped.
    EXPECT_TRUE(tv::StepRatio(model, choice, 1));
    EXPECT_EQ(choice.forms.displacements.ratioIndices[1], 54);

    tv::ShowTimeHistory(model, choice, 0, 2, 1, false);
    // With a time history shown, one step moves every frame together, from 3:1 to 2:1.
    tv::StepRatio(model, choice, 1);
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(textOf(choice.forms.frames.ratioTexts[f]), "2:1") << f;

    tv::ShowStressTable(model, choice, -1);  // mode 0
    // In stress-table mode no form is shown, so StepRatio reports false and changes nothing.
    EXPECT_FALSE(tv::StepRatio(model, choice, 1));
}

TEST_F(RatioSets, RestoreAndSwingActOnTheShownForm)
{
    load();
    tv::StartResultChoice(model, choice);
    tv::SetAutoRatios(model, choice, 2.0);
    tv::ShowAccelerationForm(model, choice, 0);
    // The swing ratio stores the given value and text as they are, with no table lookup. This is
    // why a 3.5 value sits beside a " 3:1" text.
    tv::SetSwingRatio(choice, 3.5f, " 3:1");
    EXPECT_FLOAT_EQ(choice.forms.accelerations.ratios[0], 3.5f);
    EXPECT_EQ(textOf(choice.forms.accelerations.ratioTexts[0]), " 3:1");
    // Index 34 replaces both the value and the text from the table entry, 7 and "7:1". The last
    // check shows that the displacement sets keep their automatic index.
    tv::RestoreRatio(choice, 34);
    EXPECT_FLOAT_EQ(choice.forms.accelerations.ratios[0], 7.0f);
    EXPECT_EQ(textOf(choice.forms.accelerations.ratioTexts[0]), "7:1");
    EXPECT_EQ(choice.forms.displacements.ratioIndices[0], tv::AutoRatioIndex(10.0f));
}
