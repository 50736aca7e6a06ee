// The result display mode: its setters and leaving the result display.

#include "display/ResultModes.h"
#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>

#include <functional>

using tvtest::ResultPlant;
using tvtest::readForms;
namespace wr = tvw::results;

namespace {

class ResultDisplay : public ::testing::Test {
protected:
    // The model reads its result forms against the plant's elements, so the binding must come
    // before readFull.
    ResultDisplay() { model.SetResultElements(&plant.elements); }

    // Results with one displacement form, two eigen forms, one complex form,
    // three time-history frames, one stress table; no accelerations.
    void readFull()
    {
        const std::int32_t n = plant.nodeCount();
        auto w = plant.file();
        wr::beginLoadCase(w, 1);
        wr::DisplacementForms d;
        d.itemCount = n;
        d.namePieces = {0};
        // Six values per node, matching the layout the displacement section expects.
        d.values.assign(static_cast<std::size_t>(n) * 6, 1.0f);
        d.names = {"d"};
        w.section("DSPL", wr::dsplBody(d));
        w.section("FREQ", wr::vectorFormsBody(2, n, std::vector<float>(2 * n * 3, 1.0f), {"e1", "e2"}));
        w.section("CFRE", wr::vectorFormsBody(1, n, std::vector<float>(n * 6, 1.0f), {"c"}));
        w.section("THA", wr::vectorFormsBody(3, n, std::vector<float>(3 * n * 3, 1.0f), {}));
        // Empty pipe and bend lists with the title "s" give exactly one stress table.
        w.section("STRS", wr::strsBody({{}, {}, {}, {}, "s"}));
        ASSERT_TRUE(readForms(model, w.bytes(), 1));
    }

    ResultPlant plant;
    Plant model;
    tv::ResultChoice choice;
};

} // namespace

// A setter sets its mode only when the index names a form in the loaded set; otherwise the mode
// drops to ResultNone. Index 1 is past the one displacement form, -1 is negative, table 1 is past
// the one stress table, and the acceleration set is empty.
TEST_F(ResultDisplay, SettersSetTheModeOnlyForASetThatHasTheForm)
{
    readFull();
    struct Case {
        const char* name;
        std::function<void(Plant&, tv::ResultChoice&)> set;
        std::int32_t mode;
    };
    const Case cases[] = {
        {"displacement", [](Plant& m, tv::ResultChoice& c) { tv::ShowDisplacementForm(m, c, 0); }, ResultDisplacement},
        {"displacement form outside the set", [](Plant& m, tv::ResultChoice& c) { tv::ShowDisplacementForm(m, c, 1); }, ResultNone},
        {"eigen", [](Plant& m, tv::ResultChoice& c) { tv::ShowEigenForm(m, c, 1); }, ResultEigen},
        {"eigen, negative form", [](Plant& m, tv::ResultChoice& c) { tv::ShowEigenForm(m, c, -1); }, ResultNone},
        {"complex", [](Plant& m, tv::ResultChoice& c) { tv::ShowComplexForm(m, c, 0); }, ResultComplex},
        {"time history", [](Plant& m, tv::ResultChoice& c) { tv::ShowTimeHistory(m, c, 0, 2, 1, true); }, ResultTimeHistory},
        {"stress", [](Plant& m, tv::ResultChoice& c) { tv::ShowStressTable(m, c, 0); }, ResultStress},
        {"stress table outside", [](Plant& m, tv::ResultChoice& c) { tv::ShowStressTable(m, c, 1); }, ResultNone},
        {"acceleration: the set is empty", [](Plant& m, tv::ResultChoice& c) { tv::ShowAccelerationForm(m, c, 0); }, ResultNone},
    };
    for (const auto& c : cases) {
        // The previous mode is never the None that a failing setter should give, so a setter that
        // left the mode untouched would fail.
        tv::ShowEigenForm(model, choice, 0);  // something else first
        c.set(model, choice);
        EXPECT_EQ(choice.mode, c.mode) << c.name;
    }
    // The setters also record their arguments in the choice, and showing a stress table turns
    // stressColouring on.
    tv::ShowEigenForm(model, choice, 1);
    EXPECT_EQ(choice.forms.eigen.selected, 1);
    tv::ShowTimeHistory(model, choice, 1, 2, 2, true);
    EXPECT_EQ(choice.timeHistory.first, 1);
    EXPECT_EQ(choice.timeHistory.step, 2);
    EXPECT_TRUE(choice.timeHistory.loop);
    tv::ShowStressTable(model, choice, 0);
    EXPECT_EQ(choice.stressTable, 0);
    EXPECT_TRUE(choice.stressColouring);
}

// With no time-history frames loaded, ShowTimeHistory keeps the eigen mode and resets the frame
// range to 0..0 with step 1. It does not store 3, 9 and 4.
TEST_F(ResultDisplay, TimeHistoryWithoutFramesResetsTheAnimationAndKeepsTheMode)
{
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    // One eigen form over 5 nodes, three values each, gives 15 values.
    w.section("FREQ", wr::vectorFormsBody(1, 5, std::vector<float>(15, 1.0f), {"e"}));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    tv::ShowEigenForm(model, choice, 0);
    tv::ShowTimeHistory(model, choice, 3, 9, 4, true);
    EXPECT_EQ(choice.mode, ResultEigen);
    EXPECT_EQ(choice.timeHistory.first, 0);
    EXPECT_EQ(choice.timeHistory.last, 0);
    EXPECT_EQ(choice.timeHistory.step, 1);
}

// LeaveResultDisplay returns false only when nothing is shown. A displacement form over stress
// colours goes back to the stresses and keeps the colouring. Leaving stresses, or an eigen form
// shown over stress colours, takes the colours off. Every other case ends in ResultNone.
TEST_F(ResultDisplay, LeavingTheResultDisplay)
{
    readFull();
    struct Case {
        const char* name;
        std::function<void(Plant&, tv::ResultChoice&)> before;
        bool returns;
        std::int32_t mode;
        bool coloursRemoved;
        bool colouringAfter;
    };
    const Case cases[] = {
        {"nothing shown", [](Plant&, tv::ResultChoice&) {}, false, ResultNone, false, false},
        {"eigen form", [](Plant& m, tv::ResultChoice& c) { tv::ShowEigenForm(m, c, 1); }, true, ResultNone, false, false},
        {"displacements alone", [](Plant& m, tv::ResultChoice& c) { tv::ShowDisplacementForm(m, c, 0); }, true, ResultNone, false, false},
        {"stresses", [](Plant& m, tv::ResultChoice& c) { tv::ShowStressTable(m, c, 0); }, true, ResultNone, true, false},
        {"displacements over stress colours go back to the stresses",
         [](Plant& m, tv::ResultChoice& c) {
             tv::ShowStressTable(m, c, 0);
             tv::ShowDisplacementForm(m, c, 0);
         },
         true, ResultStress, false, true},
        {"eigen form over stress colours",
         [](Plant& m, tv::ResultChoice& c) {
             tv::ShowStressTable(m, c, 0);
             tv::ShowEigenForm(m, c, 0);
         },
         true, ResultNone, true, false},
    };
    for (const auto& c : cases) {
        // Two calls are needed to clear the previous case: a displacement form over stresses only
        // gets back to the stresses on the first call.
        tv::LeaveResultDisplay(model, choice);
        tv::LeaveResultDisplay(model, choice);
        c.before(model, choice);
        // Taking the colours off shows the range filter's hidden elements again.
        choice.stress.rangeHidden = {0};
        // rangeHidden is only emptied when the colours come off, so its emptiness tells whether
        // they did.
        EXPECT_EQ(tv::LeaveResultDisplay(model, choice), c.returns) << c.name;
        EXPECT_EQ(choice.mode, c.mode) << c.name;
        EXPECT_EQ(choice.stress.rangeHidden.empty(), c.coloursRemoved) << c.name;
        EXPECT_EQ(choice.stressColouring, c.colouringAfter) << c.name;
    }
}
