// Stress colours on a loaded model: the class colours at the element ends and
// along a bend, overstressed-only, the safety-factor range filter, HELB cases and
// the way back to the built colours.

#include "display/ResultModes.h"
#include "display/ResultStatusText.h"
#include "display/StressColours.h"
#include "geometry/elements/BendElement.h"
#include "model/Plant.h"
#include "display/StressColours.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/ResultsWriter.h"

#include <gtest/gtest.h>

using namespace tvw;
using tv::StressRgb;

namespace {

// 10 -pipe- 20 -bend- 30 -pipe- 40 (end point) | 50 -jacket pipe- 60 (end point)
// positions: 0 pipe, 1 bend, 2 pipe, 3 end, 4 jacket pipe, 5 end
PlantLayout StressPlant()
{
    PlantLayout p;
    p.systems = {"S"};
    p.materials = {"M"};
    // The true flag on section J is what makes element 4 a jacket pipe, as SetUp asserts.
    p.sections = {{"P", 200.0f, 10.0f, "M", false}, {"J", 400.0f, 10.0f, "M", true}};
    p.loadGroups = {"G"};
    PlantBranch a;
    a.startNode = "10";
    a.elements = {plantPipe("20", {1, 0, 0}, 2000, "P"), plantBend("30", {1, 0, 0}, {0, 1, 0}, 500, "P"),
                  plantPipe("40", {0, 1, 0}, 2000, "P")};
    PlantBranch b;
    b.startNode = "50";
    b.start = {0, 5000, 0};
    b.elements = {plantPipe("60", {1, 0, 0}, 1000, "J")};
    p.branches = {a, b};
    return p;
}

class StressColours : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp writes the built plant, one load case, one stress table and one HELB section, then
        // loads them into the model.
        ResultsFileWriter w = PlantBuilder(StressPlant()).write();
        w.section("RESL", results::reslBody({{"Operating"}}));
        results::beginLoadCase(w, 1);
        results::StressTableData t;
        // Pipe 0: ratios 0.1 / 0.5; pipe 2: 0.2 / 1.2; jacket pipe: 2.0 / 0.1.
        t.pipes = {{10, 50, 30, 100}, {20, 120, 60, 100}, {200, 10, 10, 100}};
        t.bends = {{40, 90, 70, 100}};  // 0.4 begin, 0.9 end, 0.7 middle
        t.title = "Operating";
        w.section("STRS", results::strsBody(t));
        // The HELB section gives one break with its items, which the HELB test asserts.
        w.section("HELB", results::helbBody({{2, 2, 1}, {3, 1, 2}}, {"break", "crack"}, "Break at 20"));
        tv::BinFile file(w.bytes());
        ASSERT_TRUE(model.Load(file));
        ASSERT_EQ(model.ElementCount(), 6);
        ASSERT_EQ(model.StressTableCount(), 1);
        ASSERT_EQ(model.GetElement(4)->Type(), tv::kJacketPipe);
    }

    // Colour of vertex v of element i in the fine (or coarse) copy.
    StressRgb colour(int i, int v, bool fine = true) const
    {
        // Stress colours are checked in both the fine and the coarse copy of each element.
        const Element* e = fine ? model.GetElement(i) : model.GetCoarseElement(i);
        const tv::Rgb c = e->MakeMesh().Colour(v);
        return {c.r, c.g, c.b};
    }
    int lastVertex(int i, bool fine = true) const
    {
        const Element* e = fine ? model.GetElement(i) : model.GetCoarseElement(i);
        return e->MakeMesh().VertexCount() - 2;
    }
    bool apply(tv::StressOptions options = {}, std::optional<tv::StressRange> range = std::nullopt)
    {
        // Every apply uses stress table 0, the only one.
        return tv::ApplyStressCase(model, choice, 0, options, range);
    }

    Plant model;

    tv::ResultChoice choice;
};

// kGrey is the colour an element shows without stress colours, as the range-filter test checks
// after leaving the display.
const StressRgb kGrey{0.6f, 0.6f, 0.6f};
const StressRgb kLow{0.75f, 0.7f, 0.55f};   // up to 0.33
const StressRgb kMid{1.0f, 0.92f, 0.0f};    // up to 0.66
const StressRgb kHigh{1.0f, 0.55f, 0.0f};   // below 1
const StressRgb kOver{0.7f, 0.05f, 0.05f};  // 1 and above

} // namespace

// Without the jacket option the scale's maximum is the largest ratio, 1.2 at pipe 2's end, and the
// max labels name that element's nodes 30 and 40. Pipe 0's ends, 0.1 and 0.5, give Low and Mid.
// Pipe 2's ends, 0.2 and 1.2, give Low and Over.
TEST_F(StressColours, EndsAndBendRingsTakeTheirClassColoursInBothCopies)
{
    ASSERT_TRUE(apply());
    EXPECT_EQ(choice.mode, ResultStress);
    EXPECT_EQ(choice.stressTable, 0);
    const tv::StressScale& s = choice.stress.scale;
    EXPECT_FLOAT_EQ(s.max, 1.2f);
    EXPECT_EQ(tv::StressMaxStartLabel(model, choice), "30");
    EXPECT_EQ(tv::StressMaxEndLabel(model, choice), "40");
    for (bool fine : {true, false}) {
        SCOPED_TRACE(fine ? "fine copy" : "coarse copy");
        EXPECT_EQ(colour(0, 0, fine), kLow);
        EXPECT_EQ(colour(0, lastVertex(0, fine), fine), kMid);
        EXPECT_EQ(colour(2, 0, fine), kLow);
        EXPECT_EQ(colour(2, lastVertex(2, fine), fine), kOver);
        // The bend: begin on its first ring, middle along it, end on its last ring.
        const auto* bend = dynamic_cast<const BendElement*>(fine ? model.GetElement(1) : model.GetCoarseElement(1));
        ASSERT_NE(bend, nullptr);
        // Vertex perRing is the first vertex of the second ring, which carries the bend's middle
        // value, 0.7.
        const int perRing = bend->MakeMesh().VertexCount() / bend->RingCount();
        EXPECT_EQ(colour(1, 0, fine), kMid);
        EXPECT_EQ(colour(1, perRing, fine), kHigh);
        EXPECT_EQ(colour(1, bend->MakeMesh().VertexCount() - 1, fine), kHigh);
        // Without the jacket option the jacket pipe keeps its own colour.
        EXPECT_NE(colour(4, 0, fine), kOver);
    }
}

// The jacket option includes the jacket pipe's ratios 2.0 and 0.1. The maximum becomes 2.0, the
// start is Over and the end is Low.
TEST_F(StressColours, TheJacketOptionColoursJacketsAndWidensTheScale)
{
    tv::StressOptions o;
    o.jacket = true;
    ASSERT_TRUE(apply(o));
    EXPECT_FLOAT_EQ(choice.stress.scale.max, 2.0f);
    EXPECT_EQ(colour(4, 0), kOver);
    EXPECT_EQ(colour(4, lastVertex(4)), kLow);
}

// With overstressedOnly, only pipe 2's end at 1.2 is coloured. Every end below 1, including pipe
// 2's own start at 0.2, stays grey.
TEST_F(StressColours, OverstressedOnlyColoursOnlyTheEndsAboveTheAllowable)
{
    tv::StressOptions o;
    o.overstressedOnly = true;
    ASSERT_TRUE(apply(o));
    EXPECT_EQ(colour(2, lastVertex(2)), kOver);
    EXPECT_EQ(colour(2, 0), kGrey);
    EXPECT_EQ(colour(0, 0), kGrey);
    EXPECT_EQ(colour(1, 0), kGrey);
}

// Calculated values put the raw numbers on the scale: its maximum is pipe 2's 120, not 1.2. They
// also take their colours from another set of classes.
TEST_F(StressColours, CalculatedValuesUseTheCalculatedClasses)
{
    tv::StressOptions o;
    o.calculated = true;
    ASSERT_TRUE(apply(o));
    const tv::StressScale& s = choice.stress.scale;
    EXPECT_FLOAT_EQ(s.max, 120.0f);
    EXPECT_EQ(colour(2, lastVertex(2)), (StressRgb{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(colour(0, 0), (StressRgb{0.086f, 0.11f, 0.98f}));
}

TEST_F(StressColours, TheRangeFilterHidesElementsOutsideItAndLeavingTheDisplayShowsThemAgain)
{
    // Largest values: pipe 0 0.5, bend 0.9, pipe 2 1.2.
    ASSERT_TRUE(apply({}, tv::StressRange{0.6f, 1.0f}));
    ASSERT_TRUE(model.StressTables()[0].storedRange.has_value());
    // Pipe 0 (0.5) and pipe 2 (1.2) fall outside 0.6..1.0 and are hidden, in the coarse copy too.
    // The bend (0.9) stays shown.
    EXPECT_EQ(model.GetElement(0)->shown, 0);
    EXPECT_EQ(model.GetCoarseElement(0)->shown, 0);
    EXPECT_EQ(model.GetElement(1)->shown, 1);
    EXPECT_EQ(model.GetElement(2)->shown, 0);

    // Applying the case again without a range clears the stored one.
    ASSERT_TRUE(apply({}, tv::StressRange{1.0f, -1.0f}));
    EXPECT_EQ(model.GetElement(0)->shown, 0);
    EXPECT_EQ(model.GetElement(2)->shown, 1);
    ASSERT_TRUE(apply());
    EXPECT_FALSE(model.StressTables()[0].storedRange.has_value());
    EXPECT_EQ(model.GetElement(0)->shown, 1);

    // With a lower bound of -1 only the upper bound 0.6 filters, hiding pipe 2. Leaving the
    // display shows it again in both copies and removes the colours.
    ASSERT_TRUE(apply({}, tv::StressRange{-1.0f, 0.6f}));
    EXPECT_EQ(model.GetElement(2)->shown, 0);
    EXPECT_TRUE(tv::LeaveResultDisplay(model, choice));
    EXPECT_EQ(model.GetElement(2)->shown, 1);
    EXPECT_EQ(model.GetCoarseElement(2)->shown, 1);
    EXPECT_EQ(colour(2, lastVertex(2)), kGrey) << "the stress colours came off";
    EXPECT_EQ(choice.mode, ResultNone);
}

TEST_F(StressColours, AHelbCaseReplacesTheStressCaseAndItsMarksBlink)
{
    ASSERT_EQ(model.Breaks().size(), 1u);
    ASSERT_TRUE(apply());
    // The HELB case replaces the stress case: no table is chosen, the mode is None and the colours
    // go back to grey.
    tv::ApplyHelbCase(model, choice, 0);
    EXPECT_EQ(choice.selectedBreak, 0);
    EXPECT_EQ(choice.stressTable, -1);
    EXPECT_EQ(choice.mode, ResultNone);
    EXPECT_EQ(colour(2, lastVertex(2)), kGrey);

    const auto& items = model.Breaks()[0]->items;
    ASSERT_FALSE(items.empty());
    // ToggleHelbMarks flips the shown flag of every item of the selected break and returns true.
    // Once a stress case clears the break, it returns false.
    EXPECT_TRUE(tv::ToggleHelbMarks(model, choice));
    for (const auto& item : items)
        EXPECT_FALSE(item->shown);
    EXPECT_TRUE(tv::ToggleHelbMarks(model, choice));
    for (const auto& item : items)
        EXPECT_TRUE(item->shown);

    // A stress case clears the HELB case again; an index past the list chooses none.
    ASSERT_TRUE(apply());
    EXPECT_EQ(choice.selectedBreak, -1);
    EXPECT_FALSE(tv::ToggleHelbMarks(model, choice));
    // Index 5 is past the one break, so no break is chosen.
    tv::ApplyHelbCase(model, choice, 5);
    EXPECT_EQ(choice.selectedBreak, -1);
}

TEST_F(StressColours, ACaseThatDoesNotExistChangesNothing)
{
    // Table 1 is past the one table and -1 is negative. Both return false and leave the mode and
    // the colours as they were.
    EXPECT_FALSE(tv::ApplyStressCase(model, choice, 1, {}, std::nullopt));
    EXPECT_FALSE(tv::ApplyStressCase(model, choice, -1, {}, std::nullopt));
    EXPECT_EQ(choice.mode, ResultNone);
    EXPECT_EQ(colour(0, 0), kGrey);
}
