// Animations of the result displays: the frame tables, their walks, the ratio
// swing, the time-history steps and the Space key.

#include "display/ResultModes.h"
#include "display/ResultStatusText.h"
#include "model/FormAnimation.h"
#include "display/FormAnimator.h"
#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using tvtest::ResultPlant;
using tvtest::readForms;
namespace wr = tvw::results;

TEST(FormAnimation, EigenFactorsSwingBetweenMinusAndPlusOne)
{
    // Each case gives a frame count, the factors Prepare builds for it, evenly spaced from -1 to
    // +1, and the frame index after each Step. The walk starts at frame 0, climbs to the last
    // frame and then bounces back down instead of wrapping. With 5 frames it reaches frame 4 after
    // four steps, then goes 3, 2, 1, 0 and turns up to 1 again.
    struct Case {
        int frames;
        std::vector<float> factors;
        std::vector<int> walk;  // frames after each step from the start
    };
    const Case cases[] = {
        {2, {-1.0f, 1.0f}, {1, 0, 1, 0}},
        {3, {-1.0f, 0.0f, 1.0f}, {1, 2, 1, 0, 1, 2}},
        {5, {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}, {1, 2, 3, 4, 3, 2, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        tv::FormsAnimationParam p;
        // The spacing is 2 / (frames - 1). With 3 frames that gives -1, 0 and 1, and with 5 frames
        // steps of 0.5.
        p.Prepare(c.frames);
        ASSERT_EQ(p.Factors().size(), c.factors.size());
        for (std::size_t j = 0; j < c.factors.size(); ++j)
            EXPECT_FLOAT_EQ(p.Factors()[j], c.factors[j]) << c.frames << " frames, factor " << j;
        for (std::size_t s = 0; s < c.walk.size(); ++s) {
            p.Step();
            EXPECT_EQ(p.Current(), c.walk[s]) << c.frames << " frames, step " << s;
        }
    }
}

// Preparing again with the same count keeps the walk where it was. Two steps from frame 0 reach
// frame 2, and a second Prepare(4) leaves it there. A different count such as 6 restarts at frame
// 0 and stores the new count.
TEST(FormAnimation, PreparingTheSameCountKeepsTheWalk)
{
    tv::FormsAnimationParam p;
    p.Prepare(4);
    p.Step();
    p.Step();
    p.Prepare(4);
    EXPECT_EQ(p.Current(), 2);
    p.Prepare(6);
    EXPECT_EQ(p.Current(), 0);
    EXPECT_EQ(p.Frames(), 6);
}

// With 4 frames the phase moves a quarter turn, 2π/4, per Step and wraps after a full turn, so the
// degrees run 0, 90, 180, 270 and round again.
TEST(FormAnimation, ComplexPhasesCycle)
{
    tv::CfresAnimationParam p;
    p.Prepare(4);
    const double degrees[] = {0, 90, 180, 270, 0, 90, 180, 270};
    for (double d : degrees) {
        // The first value is read before any Step, so a freshly prepared phase starts at 0.
        // Converting to degrees keeps the expected values readable.
        EXPECT_NEAR(p.Phase() * 180.0 / 3.14159265358979323846, d, 1e-9);
        p.Step();
    }
}

TEST(FormAnimation, RatioSwingGoesDownToOneAndBack)
{
    tv::RatioSwing s;
    s.Start(27, 30.0f);  // 50:1 entry, ratio 30 for the test: step 2
    EXPECT_EQ(s.SavedIndex(), 27);
    std::vector<float> ratios;
    for (int k = 0; k < 32; ++k) {
        s.Step();
        ratios.push_back(s.Ratio());
    }
    // Each Step moves 2 from 30: step k gives 30 - 2(k + 1), so step 13 gives 2 and step 14 gives
    // 0. Once the ratio is at most 1 the swing climbs 2 per step, from 2 at step 15 to 30 at step
    // 29.
    EXPECT_FLOAT_EQ(ratios[0], 28.0f);
    EXPECT_FLOAT_EQ(ratios[13], 2.0f);
    EXPECT_FLOAT_EQ(ratios[14], 0.0f);   // at most 1: the swing turns up
    EXPECT_FLOAT_EQ(ratios[15], 2.0f);
    EXPECT_FLOAT_EQ(ratios[28], 28.0f);
    EXPECT_FLOAT_EQ(ratios[29], 30.0f);  // the upper ratio: the swing turns down
    EXPECT_FLOAT_EQ(ratios[30], 28.0f);

    struct Text {
        float ratio;
        const char* text;
    };
    // Text keeps the whole part of the ratio after a leading space and adds ":1", so 2.7 shows "
    // 2:1". A ratio below 1, including 0, shows " 1:1".
    const Text texts[] = {{30.0f, " 30:1"}, {2.7f, " 2:1"}, {0.5f, " 1:1"}, {0.0f, " 1:1"}};
    for (const auto& t : texts) {
        // Start with a new ratio resets the swing, so Text reflects that ratio before any Step.
        s.Start(0, t.ratio);
        EXPECT_EQ(s.Text(), t.text) << t.ratio;
    }
}

TEST(FormAnimation, TimersAndPeriods)
{
    struct Case {
        int mode, timer;
    };
    // Only the animated modes get a timer id; modes 5 and 0 return 0.
    const Case timers[] = {{1, 12345}, {2, 23456}, {3, 34567}, {4, 45678}, {6, 67890}, {5, 0}, {0, 0}};
    for (const auto& c : timers)
        EXPECT_EQ(tv::AnimationTimerId(c.mode), c.timer) << "mode " << c.mode;
    struct Period {
        int elements, ms;
    };
    // The tick period shrinks as the element count grows: 15 ms up to 250 elements, 10 ms up to
    // 500 and 5 ms above that.
    const Period periods[] = {{10, 15}, {250, 15}, {251, 10}, {500, 10}, {501, 5}};
    for (const auto& p : periods)
        EXPECT_EQ(tv::AnimationPeriodMs(p.elements), p.ms) << p.elements;
}

namespace {

class FormStepping : public ::testing::Test {
protected:
    // The model reads its result forms against the plant's elements, so it is bound to them here,
    // before any load().
    FormStepping() { model.SetResultElements(&plant.elements); }
    void load()
    {
        const std::int32_t n = plant.nodeCount();
        auto w = plant.file();
        wr::beginLoadCase(w, 1);
        // One eigen form with three values per node, one complex form with six per node, and
        // twelve time-history frames, all set to 1.
        w.section("FREQ", wr::vectorFormsBody(1, n, std::vector<float>(n * 3, 1.0f), {"e"}));
        w.section("CFRE", wr::vectorFormsBody(1, n, std::vector<float>(n * 6, 1.0f), {"c"}));
        w.section("THA", wr::vectorFormsBody(12, n, std::vector<float>(12 * n * 3, 1.0f), {}));
        ASSERT_TRUE(readForms(model, w.bytes(), 1));
    }
    ResultPlant plant;
    Plant model;
    tv::ResultChoice choice;
};

} // namespace

// First 3, last 10, step 4 gives frames 3 and 7. The next step, 11, is past frame 10. Without the
// loop flag that step returns false and goes back to frame 3. With the loop flag it returns true
// and still lands on 3.
TEST_F(FormStepping, TimeHistoryWithoutLoopStopsAfterTheLastFrame)
{
    load();
    tv::ShowTimeHistory(model, choice, 3, 10, 4, false);
    EXPECT_EQ(choice.forms.frames.selected, 3);
    EXPECT_TRUE(tv::StepTimeHistoryFrame(model, choice));
    EXPECT_EQ(choice.forms.frames.selected, 7);
    EXPECT_FALSE(tv::StepTimeHistoryFrame(model, choice)) << "past the last frame without the loop flag";
    EXPECT_EQ(choice.forms.frames.selected, 3);
    tv::ShowTimeHistory(model, choice, 3, 10, 4, true);
    tv::StepTimeHistoryFrame(model, choice);
    EXPECT_TRUE(tv::StepTimeHistoryFrame(model, choice)) << "the loop goes on";
    EXPECT_EQ(choice.forms.frames.selected, 3);
}

// Space does something different in each mode. In the eigen form it flips eigenSign between -1 and
// 1. In the complex form it adds 90 degrees to complexPhase and wraps at 360. In a time history it
// steps one frame. With no table shown (index -1) it returns false.
TEST_F(FormStepping, SpaceKeyByMode)
{
    load();
    tv::ShowEigenForm(model, choice, 0);
    EXPECT_TRUE(tv::ApplySpaceKey(model, choice));
    EXPECT_EQ(choice.eigenSign, -1);
    tv::ApplySpaceKey(model, choice);
    EXPECT_EQ(choice.eigenSign, 1);

    tv::ShowComplexForm(model, choice, 0);
    const int phases[] = {90, 180, 270, 0};
    for (int p : phases) {
        tv::ApplySpaceKey(model, choice);
        EXPECT_EQ(choice.complexPhase, p);
    }

    // With frames 9 and 11 the next step, 13, is past the last frame. Space wraps to frame 9 even
    // though the loop flag is false.
    tv::ShowTimeHistory(model, choice, 9, 11, 2, false);
    tv::ApplySpaceKey(model, choice);
    EXPECT_EQ(choice.forms.frames.selected, 11);
    tv::ApplySpaceKey(model, choice);
    EXPECT_EQ(choice.forms.frames.selected, 9) << "Space wraps to the first frame";

    tv::ShowStressTable(model, choice, -1);
    EXPECT_FALSE(tv::ApplySpaceKey(model, choice));
}

TEST_F(FormStepping, AnimatorStartsByModeAndRestoresTheSwingRatio)
{
    load();
    tv::FormAnimator animator;
    tv::ShowStressTable(model, choice, -1);
    // Start returns the timer id for the shown mode, or 0 when no animated form is shown, and the
    // animator then reports that it is not running.
    EXPECT_EQ(animator.Start(choice, 15), 0) << "no animation without a form display";
    EXPECT_FALSE(animator.Running());

    tv::ShowEigenForm(model, choice, 0);
    // With 2 as the second argument the eigen factors are -1 and +1. Start shows -1, and one Tick
    // moves to +1.
    EXPECT_EQ(animator.Start(choice, 2), tv::kEigenAnimationTimer);
    EXPECT_FLOAT_EQ(animator.EigenFactor(), -1.0f);
    animator.Tick(model, choice);
    EXPECT_FLOAT_EQ(animator.EigenFactor(), 1.0f);
    animator.Stop(choice);
    EXPECT_FALSE(animator.Running());

    tv::ShowTimeHistory(model, choice, 3, 10, 4, false);
    // Tick on a time history returns false once the walk runs past the last frame without the loop
    // flag.
    ASSERT_EQ(animator.Start(choice, 15), tv::kTimeHistoryAnimationTimer);
    EXPECT_TRUE(animator.Tick(model, choice));
    EXPECT_FALSE(animator.Tick(model, choice)) << "frames 3, 7, then back to 3 and the animation stops";
    EXPECT_EQ(choice.forms.frames.selected, 3);
}

// With 15 as the second argument the swing moves ratio / 15 per Tick, so one Tick lowers the
// displayed ratio by that much. While the swing runs, its own text, beginning with a space,
// replaces the ratio text. Stop puts back the ratio index and the ratio saved at Start.
TEST_F(FormStepping, DisplacementSwingEndsAtItsSavedRatio)
{
    const std::int32_t n = plant.nodeCount();
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    wr::DisplacementForms d;
    d.itemCount = n;
    d.namePieces = {0};
    d.names = {"d"};
    for (int i = 0; i < n; ++i)
        d.values.insert(d.values.end(), {0.01f, 0, 0, 0, 0, 0});
    w.section("DSPL", wr::dsplBody(d));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    tv::StartResultChoice(model, choice);
    // The ratio comes from SetAutoRatios, so the test reads whatever value it gives instead of a
    // fixed number.
    tv::SetAutoRatios(model, choice, 1.0);
    tv::ShowDisplacementForm(model, choice, 0);
    // The ratio and its index are saved before Start so the restore after Stop can be compared
    // with them.
    const std::int32_t index = choice.forms.displacements.ratioIndices[0];
    const float ratio = choice.forms.displacements.ratios[0];
    tv::FormAnimator animator;
    ASSERT_EQ(animator.Start(choice, 15), tv::kDisplacementAnimationTimer);
    animator.Tick(model, choice);
    EXPECT_FLOAT_EQ(choice.forms.displacements.ratios[0], ratio - ratio / 15.0f);
    EXPECT_EQ(choice.forms.displacements.ratioTexts[0][0], ' ') << "the swing's own text";
    animator.Stop(choice);
    EXPECT_EQ(choice.forms.displacements.ratioIndices[0], index);
    EXPECT_FLOAT_EQ(choice.forms.displacements.ratios[0], ratio);
}
