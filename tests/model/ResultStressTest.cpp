// Stress tables: records by element kind, the tee merge and the warning flag.

#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>

using tvtest::ResultPlant;
using tvtest::readForms;
namespace wr = tvw::results;

namespace {

using Slots = std::vector<float>;

// The plant with one tee node at label "30": the bend (2) and the second
// branch's pipe (4) start there, the pipe before the bend (1) ends there.
class ResultStress : public ::testing::Test {
protected:
    ResultStress()
    {
        auto& e = plant.elements.elements;
        e[1].teeCode = 0x3002;
        e[2].teeCode = 0x3001;
        e[4].teeCode = 0x3001;
        model.TeeNodes().push_back({"30", "30", {}});
        model.SetResultElements(&plant.elements);
    }

    bool read(const std::vector<wr::StressTableData>& tables)
    {
        auto w = plant.file();
        wr::beginLoadCase(w, 1);
        for (const auto& t : tables)
            w.section("STRS", wr::strsBody(t));
        return readForms(model, w.bytes(), 1);
    }

    // Slots 0..6 of an element's record for table k; empty when it has none.
    Slots slots(int position, int k = 0) const
    {
        const StressRecord* r = model.ElementStresses().At(position, k);
        return r ? Slots(r->begin(), r->begin() + 7) : Slots();
    }

    ResultPlant plant;
    Plant model;
};

} // namespace

TEST_F(ResultStress, ATeeGovernsWhereItsRatioIsHigher)
{
    wr::StressTableData t;
    t.pipes = {{1, 2, 3, 4}, {50, 120, 60, 300}, {100, 80, 90, 200}};
    t.bends = {{180, 10, 20, 200}};
    t.tees = {{150, 7, 8, 200}};  // ratio 0.75
    t.title = "Sustained stresses";
    ASSERT_TRUE(read({t}));

    EXPECT_EQ(slots(0), (Slots{1, 2, 3, 4, 0, 0, 0}));
    // End of the pipe before the tee: 120 / 300 = 0.4, the tee governs.
    EXPECT_EQ(slots(1), (Slots{50, 150, 60, 200, 0, 120, 300}));
    // Start of the bend: 180 / 200 = 0.9, its own value stays; slots 4 and 6 keep it.
    EXPECT_EQ(slots(2), (Slots{180, 10, 20, 200, 180, 0, 200}));
    // Start of the pipe of the second branch: 100 / 200 = 0.5, the tee governs.
    EXPECT_EQ(slots(4), (Slots{150, 80, 90, 200, 100, 0, 200}));
    EXPECT_EQ(slots(3), Slots());  // branch-end points have no records
    EXPECT_EQ(slots(5), Slots());

    ASSERT_EQ(model.StressTableCount(), 1);
    EXPECT_EQ(model.StressTables()[0].title, "Sustained stresses");
    EXPECT_FALSE(model.StressTables()[0].warning);
    EXPECT_FALSE(model.StressTables()[0].storedRange);
    ASSERT_EQ(model.TeeNodes()[0].stresses.size(), 1u);
    ASSERT_TRUE(model.TeeNodes()[0].stresses[0]);
    EXPECT_EQ(model.TeeNodes()[0].stresses[0]->stress, 150.0f);
    EXPECT_EQ(model.TeeNodes()[0].stresses[0]->value2, 8.0f);
}

TEST_F(ResultStress, RecordsGoToTheElementsOfTheirKindInOrder)
{
    auto& e = plant.elements.elements;
    e[0].type = 10;  // jacket pipe: pipe records
    e[1].type = 4;   // reducer
    e[2].type = 12;  // jacket bend: bend records
    e[4].type = 11;  // jacket reducer: reducer records
    model.TeeNodes().clear();
    wr::StressTableData t;
    t.pipes = {{1, 1, 1, 1}};
    t.bends = {{2, 2, 2, 2}};
    t.reducers = {{3, 3, 3, 3}, {4, 4, 4, 4}};
    ASSERT_TRUE(read({t}));
    EXPECT_EQ(slots(0), (Slots{1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(slots(1), (Slots{3, 3, 3, 3, 0, 0, 0}));
    EXPECT_EQ(slots(2), (Slots{2, 2, 2, 2, 0, 0, 0}));
    EXPECT_EQ(slots(4), (Slots{4, 4, 4, 4, 0, 0, 0}));

    // A valve has no records; elements beyond the records of their kind get none.
    e[1].type = 5;
    e[4].type = 1;
    ASSERT_TRUE(read({t}));
    EXPECT_EQ(slots(1), Slots());
    EXPECT_EQ(slots(0), (Slots{1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(slots(4), (Slots{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ResultStress, EveryTableHasItsOwnRecordsAndTitle)
{
    wr::StressTableData a, b;
    a.pipes = {{10, 0, 0, 100}, {20, 0, 0, 100}, {30, 0, 0, 100}};
    a.tees = {{1, 0, 0, 100}};
    a.title = std::string(40, 'x');
    b.pipes = {{11, 0, 0, 100}};
    b.tees = {{2, 0, 0, 100}, {3, 0, 0, 100}};  // does not match the one tee node
    b.title = "second";
    ASSERT_TRUE(read({a, b}));
    ASSERT_EQ(model.StressTableCount(), 2);
    EXPECT_EQ(model.StressTables()[0].title, std::string(35, 'x'));
    EXPECT_EQ(model.StressTables()[1].title, "second");
    EXPECT_EQ(slots(0, 0)[0], 10.0f);
    EXPECT_EQ(slots(0, 1)[0], 11.0f);
    EXPECT_EQ(slots(1, 1), (Slots{0, 0, 0, 0, 0, 0, 0}));
    // The tee list holds table 0's record; table 1's tee records did not match.
    ASSERT_EQ(model.TeeNodes()[0].stresses.size(), 2u);
    EXPECT_TRUE(model.TeeNodes()[0].stresses[0]);
    EXPECT_FALSE(model.TeeNodes()[0].stresses[1]);
    EXPECT_EQ(model.ElementStresses().At(0, 2), nullptr);

    // Another load case without stresses empties the tables and the tee lists.
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    ASSERT_TRUE(readForms(model, w.bytes(), 1));
    EXPECT_EQ(model.StressTableCount(), 0);
    EXPECT_TRUE(model.TeeNodes()[0].stresses.empty());
    EXPECT_EQ(model.ElementStresses().At(0, 0), nullptr);
}

TEST_F(ResultStress, WarningFlag)
{
    struct Case {
        const char* name;
        std::vector<wr::StressValues> pipes;
        std::vector<wr::StressValues> bends;
        std::vector<wr::StressValues> tees;
        bool warning;
    };
    const wr::StressValues low = {10, 10, 10, 200};
    const Case cases[] = {
        {"all low", {low, low, low}, {low}, {low}, false},
        {"middle stress of a plain element reaches it", {{10, 10, 200, 200}, low, low}, {low}, {low}, true},
        {"just below", {{10, 199.9f, 10, 200}, low, low}, {low}, {low}, false},
        {"only a tee record reaches it", {low, low, low}, {low}, {{200, 0, 0, 200}}, true},
        {"own end value of an element with a tee at its end", {low, {10, 250, 10, 200}, low}, {low}, {low}, true},
        {"own begin value of a tee-start element", {low, low, low}, {{300, 10, 10, 200}}, {low}, true},
    };
    for (const auto& c : cases) {
        wr::StressTableData t;
        t.pipes = c.pipes;
        t.bends = c.bends;
        t.tees = c.tees;
        ASSERT_TRUE(read({t})) << c.name;
        EXPECT_EQ(model.StressTables()[0].warning, c.warning) << c.name;
    }
}

TEST_F(ResultStress, TeeRecordsThatDoNotMatchTheTeeNodesStillMerge)
{
    // Two tee records for one tee node: record 0 still merges into the elements at
    // the node, but no tee list receives it, so only the elements can warn.
    wr::StressTableData t;
    t.pipes = {{10, 10, 10, 200}, {10, 10, 10, 200}, {10, 10, 10, 200}};
    t.bends = {{10, 10, 10, 200}};
    t.tees = {{300, 0, 0, 200}, {999, 0, 0, 1}};
    ASSERT_TRUE(read({t}));
    EXPECT_EQ(slots(4), (Slots{300, 10, 10, 200, 10, 0, 200}));
    EXPECT_FALSE(model.TeeNodes()[0].stresses[0]);
    EXPECT_FALSE(model.StressTables()[0].warning);
}
