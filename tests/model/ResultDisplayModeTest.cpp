// The result display mode: its setters and leaving the result display.

#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>

#include <functional>

using tvtest::ResultPlant;
using tvtest::readForms;
namespace wr = tvw::results;

namespace {

// Counts how often the stress colours are taken off the elements.
class CountingModel : public CModel {
public:
    // Reset before each case of the leaving test, so it counts only the removals caused by that
    // case's setters and its LeaveResultDisplay call.
    int colourRemovals = 0;

protected:
    // Does not call the base version, so nothing is actually removed; the tests read only how many
    // times removal was asked for.
    void RemoveElementStressColours() override { ++colourRemovals; }
};

class ResultDisplay : public ::testing::Test {
protected:
    // Without the element list the model has no positions, and the forms would be read with no
    // values.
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
        // Six values per node: 5 nodes give 30 floats.
        d.values.assign(static_cast<std::size_t>(n) * 6, 1.0f);
        d.names = {"d"};
        w.section("DSPL", wr::dsplBody(d));
        // Two eigen forms of three values per node: 2 × 5 × 3 = 30 floats.
        w.section("FREQ", wr::vectorFormsBody(2, n, std::vector<float>(2 * n * 3, 1.0f), {"e1", "e2"}));
        w.section("CFRE", wr::vectorFormsBody(1, n, std::vector<float>(n * 6, 1.0f), {"c"}));
        // Three frames with no names.
        w.section("THA", wr::vectorFormsBody(3, n, std::vector<float>(3 * n * 3, 1.0f), {}));
        w.section("STRS", wr::strsBody({{}, {}, {}, {}, "s"}));
        ASSERT_TRUE(readForms(model, w.bytes(), 1));
    }

    ResultPlant plant;
    CountingModel model;
};

} // namespace

TEST_F(ResultDisplay, SettersSetTheModeOnlyForASetThatHasTheForm)
{
    readFull();
    struct Case {
        const char* name;
        std::function<void(CModel&)> set;
        std::int32_t mode;
    };
    const Case cases[] = {
        {"displacement", [](CModel& m) { m.SetDisplacementMode(0); }, ResultDisplacement},
        {"displacement form outside the set", [](CModel& m) { m.SetDisplacementMode(1); }, ResultNone},
        {"eigen", [](CModel& m) { m.SetEigenMode(1); }, ResultEigen},
        {"eigen, negative form", [](CModel& m) { m.SetEigenMode(-1); }, ResultNone},
        {"complex", [](CModel& m) { m.SetComplexMode(0); }, ResultComplex},
        {"time history", [](CModel& m) { m.SetTimeHistoryMode(0, 2, 1, true); }, ResultTimeHistory},
        {"stress", [](CModel& m) { m.SetStressMode(0); }, ResultStress},
        {"stress table outside", [](CModel& m) { m.SetStressMode(1); }, ResultNone},
        {"acceleration: the set is empty", [](CModel& m) { m.SetAccelerationMode(0); }, ResultNone},
    };
    for (const auto& c : cases) {
        // Each case starts from a shown eigen form, so an expected ResultNone shows that a refused
        // setter clears the mode rather than keeping the earlier one.
        model.SetEigenMode(0);  // something else first
        c.set(model);
        EXPECT_EQ(model.ResultDisplayMode(), c.mode) << c.name;
    }
    // The setters also store their arguments: eigen form 1, time-history first frame 1, step 2
    // with looping, and stress table 0 with stress colouring switched on.
    model.SetEigenMode(1);
    EXPECT_EQ(model.Eigen().selected, 1);
    model.SetTimeHistoryMode(1, 2, 2, true);
    EXPECT_EQ(model.TimeHistoryFirstFrame(), 1);
    EXPECT_EQ(model.TimeHistoryStep(), 2);
    EXPECT_TRUE(model.TimeHistoryLoop());
    model.SetStressMode(0);
    EXPECT_EQ(model.SelectedStressTable(), 0);
    EXPECT_TRUE(model.StressColouring());
}

TEST_F(ResultDisplay, TimeHistoryWithoutFramesResetsTheAnimationAndKeepsTheMode)
{
    // Only an eigen set is read, so there are no time-history frames.
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    w.section("FREQ", wr::vectorFormsBody(1, 5, std::vector<float>(15, 1.0f), {"e"}));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    model.SetEigenMode(0);
    // With no frames, the requested frames 3 to 9 and step 4 are dropped and the animation falls
    // back to frame 0, step 1, while the eigen mode stays.
    model.SetTimeHistoryMode(3, 9, 4, true);
    EXPECT_EQ(model.ResultDisplayMode(), ResultEigen);
    EXPECT_EQ(model.TimeHistoryFirstFrame(), 0);
    EXPECT_EQ(model.TimeHistoryLastFrame(), 0);
    EXPECT_EQ(model.TimeHistoryStep(), 1);
}

TEST_F(ResultDisplay, LeavingTheResultDisplay)
{
    readFull();
    struct Case {
        const char* name;
        std::function<void(CModel&)> before;
        bool returns;
        std::int32_t mode;
        int colourRemovals;
        bool colouringAfter;
    };
    const Case cases[] = {
        {"nothing shown", [](CModel&) {}, false, ResultNone, 0, false},
        {"eigen form", [](CModel& m) { m.SetEigenMode(1); }, true, ResultNone, 0, false},
        {"displacements alone", [](CModel& m) { m.SetDisplacementMode(0); }, true, ResultNone, 0, false},
        {"stresses", [](CModel& m) { m.SetStressMode(0); }, true, ResultNone, 1, false},
        {"displacements over stress colours go back to the stresses",
         [](CModel& m) {
             m.SetStressMode(0);
             m.SetDisplacementMode(0);
         },
         true, ResultStress, 0, true},
        {"eigen form over stress colours",
         [](CModel& m) {
             m.SetStressMode(0);
             m.SetEigenMode(0);
         },
         true, ResultNone, 1, false},
    };
    for (const auto& c : cases) {
        // Called twice because one call can fall back from displacements to the stress display
        // left by the previous case; the second call clears that as well.
        model.LeaveResultDisplay();
        model.LeaveResultDisplay();
        model.colourRemovals = 0;
        c.before(model);
        // Returns false only when no result was shown.
        EXPECT_EQ(model.LeaveResultDisplay(), c.returns) << c.name;
        EXPECT_EQ(model.ResultDisplayMode(), c.mode) << c.name;
        EXPECT_EQ(model.colourRemovals, c.colourRemovals) << c.name;
        EXPECT_EQ(model.StressColouring(), c.colouringAfter) << c.name;
    }
}
