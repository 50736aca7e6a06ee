// The results of a large plant, read for one load case and then another (the
// benchmarks in bench/ time the same reading).

#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>


namespace wr = tvw::results;

TEST(LargeResults, BothLoadCasesOfA20000PositionPlantAreRead)
{
    // 200 branches of 99 pipes and bends and a branch-end point: 20,000 element
    // positions over 20,000 nodes; a tee node every 100 nodes.
    const int positions = 20000;
    ResultElementTable elements;
    std::vector<std::string> labels;
    std::vector<wr::BranchEntry> entries;
    Plant model;
    for (int j = 0; j < positions; ++j) {
        ResultElementFacts f;
        // Every 100th position (j % 100 == 99) is type 0, the branch end. Otherwise j % 7 == 3 is
        // type 2 (bend) and the rest are type 1 (pipe).
        f.type = j % 100 == 99 ? 0 : (j % 7 == 3 ? 2 : 1);
        f.label = std::to_string(10 * j);
        f.radius = 0.1f;
        elements.elements.push_back(f);
        labels.push_back(f.label);
        entries.push_back({j + 1, 0, 0, 1});
        // A tee at each j % 100 == 50 gives 200 tee nodes, one row each in the tee part of each
        // stress table.
        if (j % 100 == 50)
            model.TeeNodes().push_back({f.label, f.label, {}});
    }
    model.SetResultElements(&elements);
    // The pipe and bend counts size the stress tables, one row per element of each type.
    int pipes = 0, bends = 0;
    for (const auto& e : elements.elements) {
        pipes += e.type == 1;
        bends += e.type == 2;
    }

    tvw::ResultsFileWriter w;
    w.section("NLAB", wr::nlabBody(labels));
    w.section("BRCH", wr::brchBody(200, entries));
    w.section("RESL", wr::reslBody({{"Sustained", 0}, {"Thermal", 0}}));
    for (int lc = 1; lc <= 2; ++lc) {
        wr::beginLoadCase(w, lc);
        // Two DSPL sections of five forms each add up to the 10 forms checked after each read.
        for (int s = 0; s < 2; ++s) {
            wr::DisplacementForms d;
            d.itemCount = positions;
            for (int f = 0; f < 5; ++f)
                d.namePieces.push_back(f);
            // Every value of load case lc is 0.001 * lc, so reading case 2 after case 1 shows
            // whether the values were replaced.
            d.values.assign(static_cast<std::size_t>(5) * positions * 6, 0.001f * lc);
            d.names = {"a", "b", "c", "d", "e"};
            w.section("DSPL", wr::dsplBody(d));
        }
        for (int t = 0; t < 5; ++t) {
            wr::StressTableData table;
            table.pipes.assign(static_cast<std::size_t>(pipes), {100, 110, 105, 200});
            table.bends.assign(static_cast<std::size_t>(bends), {120, 130, 125, 200});
            table.tees.assign(model.TeeNodes().size(), {150, 0, 0, 200});
            table.title = "table " + std::to_string(t);
            w.section("STRS", wr::strsBody(table));
        }
    }
    tv::BinFile file(w.bytes());

    for (std::int32_t lc = 1; lc <= 2; ++lc) {
        SCOPED_TRACE(lc);
        ASSERT_TRUE(model.ReadForms(file, lc)) << model.LastResultsFailure();
        ASSERT_EQ(model.Displacements().count, 10);
        ASSERT_EQ(model.StressTableCount(), 5);
        EXPECT_EQ(model.SelectedLoadCase(), lc);
        // The first position's values are those of this load case.
        const auto& values = model.Displacements().forms[9].values;
        ASSERT_EQ(values.size(), static_cast<std::size_t>(positions) * VectorForm::kValues);
        EXPECT_FLOAT_EQ(values[0], 0.001f * lc);
    }
}
