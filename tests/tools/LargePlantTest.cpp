// Generated large plants load with the counts they were asked for: the model
// pass sees the branches, elements and supports, and every load case holds the
// requested result forms. Small sizes only; the large ones are for the
// benchmarks.

#include "model/Plant.h"
#include "tests/support/GeometryTestSupport.h"
#include "tools/writer/LargePlant.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tvw;

namespace {

struct Case {
    const char* name;
    LargePlantOptions options;
};

// Gathers the generator's options in one call; the seed defaults to 1.
LargePlantOptions options(std::int32_t elements, std::int32_t branches, std::int32_t loadCases, unsigned results,
                          std::int32_t forms, std::int32_t stressTables, std::uint32_t seed = 1)
{
    LargePlantOptions o;
    o.elements = elements;
    o.branches = branches;
    o.loadCases = loadCases;
    o.results = results;
    o.formsPerKind = forms;
    o.stressTables = stressTables;
    o.seed = seed;
    return o;
}

const Case kCases[] = {
    {"one branch, every kind", options(300, 1, 1, LargePlantAllResults, 2, 1)},
    {"branches at tees", options(700, 7, 3, LargePlantDisplacements | LargePlantStresses, 3, 2, 5)},
    {"one element per branch, no results", options(40, 40, 0, 0, 0, 0)},
    {"accelerations and eigen forms", options(250, 5, 2, LargePlantAccelerations | LargePlantEigen, 1, 4)},
    {"kinds without forms", options(120, 3, 2, LargePlantAllResults, 0, 0)},
};

// When a kind was requested with a positive form count, the load case must hold exactly that many
// forms; otherwise it must hold none. For example, all kinds with 0 forms gives no forms at all.
void expectForms(const VectorForms& set, bool present, std::int32_t forms, const char* what)
{
    if (present && forms > 0)
        EXPECT_EQ(set.count, forms) << what;
    else
        EXPECT_FALSE(set.HasForms()) << what;
}

} // namespace

TEST(LargePlant, LoadsWithTheRequestedCounts)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const LargePlantOptions& o = c.options;
        LargePlantSummary s;
        // The summary filled in by the generator must report the same byte count as the bytes
        // produced.
        const auto bytes = largePlant(o, &s).bytes();
        EXPECT_EQ(s.bytes, static_cast<std::int64_t>(bytes.size()));

        BinFileTables t;
        auto pass = tvtest::runModelPass(bytes, t);
        ASSERT_TRUE(pass.ok) << pass.section << ": " << pass.reason;
        const GeometryTables& g = t.geometry;
        EXPECT_EQ(g.branchCount, o.branches);
        // Each branch adds one entry beyond its elements; for example, 300 elements on 1 branch
        // give 301 entries.
        EXPECT_EQ(g.entryCount, o.elements + o.branches);
        // The element kinds together must add up to exactly the requested element count.
        const std::size_t elements = g.pipes.size() + g.bends.size() + g.reducers.size() + g.valves.size() +
                                     g.expansionJoints.size() + g.rigids.size() + g.flexibles.size() +
                                     g.beams.size() + g.coldSprings.size();
        EXPECT_EQ(elements, static_cast<std::size_t>(o.elements));
        EXPECT_EQ(g.pipes.size(), static_cast<std::size_t>(s.pipes));
        EXPECT_EQ(g.bends.size(), static_cast<std::size_t>(s.bends));
        EXPECT_EQ(g.labelCount, s.nodes);
        EXPECT_EQ(g.teeNodes.size(), static_cast<std::size_t>(s.tees));
        // Every entry and tee node must index into the label table.
        for (std::int32_t n : g.entryNodes)
            ASSERT_TRUE(n >= 0 && n < g.labelCount);
        for (std::int32_t n : g.teeNodes)
            ASSERT_TRUE(n >= 0 && n < g.labelCount);
        // Every branch ends at an anchor.
        EXPECT_GE(t.supports.anchors.count, o.branches);
        EXPECT_EQ(t.supports.anchors.count, s.anchors);
        EXPECT_EQ(t.supports.restraints.count, s.restraints);

        tv::BinFile file(bytes);
        Plant model;
        ASSERT_TRUE(model.Load(file)) << model.LastFailureDetail();
        // Only a plant without load cases is told that it has no results.
        EXPECT_EQ(model.LoadWarnings().size(), o.loadCases == 0 ? 1u : 0u) << model.LastWarning();
        EXPECT_EQ(model.LoadCases().size(), static_cast<std::size_t>(o.loadCases));
        // Load cases are numbered from 1, and each one is read in turn.
        for (std::int32_t lc = 1; lc <= o.loadCases; ++lc) {
            SCOPED_TRACE(lc);
            ASSERT_TRUE(model.ReadForms(file, lc)) << model.LastResultsFailure();
            EXPECT_TRUE(model.ResultsBlockFound());
            expectForms(model.Displacements(), o.results & LargePlantDisplacements, o.formsPerKind, "DSPL");
            expectForms(model.Accelerations(), o.results & LargePlantAccelerations, o.formsPerKind, "ACCE");
            expectForms(model.Eigen(), o.results & LargePlantEigen, o.formsPerKind, "FREQ");
            EXPECT_EQ(model.StressTableCount(), o.results & LargePlantStresses ? o.stressTables : 0);
        }
        // Reading one past the last load case still succeeds, but finds no results block.
        ASSERT_TRUE(model.ReadForms(file, o.loadCases + 1));
        EXPECT_FALSE(model.ResultsBlockFound());
    }
}

TEST(LargePlant, DefaultPlantHoldsEveryCommonElementAndSupportKind)
{
    LargePlantSummary s;
    BinFileTables t;
    // Default options must produce at least one of each element and support kind checked below.
    auto pass = tvtest::runModelPass(largePlant(LargePlantOptions{}, &s).bytes(), t);
    ASSERT_TRUE(pass.ok) << pass.section << ": " << pass.reason;
    const GeometryTables& g = t.geometry;
    EXPECT_GT(g.pipes.size(), g.bends.size());
    for (std::size_t n : {g.bends.size(), g.reducers.size(), g.valves.size(), g.expansionJoints.size(),
                          g.rigids.size(), g.teeNodes.size()})
        EXPECT_GT(n, 0u);
    const SupportTables& u = t.supports;
    for (std::int32_t n : {u.anchors.count, u.restraints.count, u.springs.count, u.rodHangers.count, u.struts.count,
                           u.snubbers.count})
        EXPECT_GT(n, 0);
    // Guides are restraints of type 7 along their pipe.
    std::size_t guides = 0;
    // Only restraints of type 7 are counted as guides, and each must have a non-zero direction.
    for (std::size_t i = 0; i < u.restraints.type.size(); ++i)
        if (u.restraints.type[i] == 7) {
            ++guides;
            EXPECT_NE(u.restraints.direction[i], 0);
        }
    EXPECT_GT(guides, 0u);
}

TEST(LargePlant, SameOptionsGiveTheSameBytes)
{
    LargePlantOptions o = options(400, 4, 2, LargePlantAllResults, 2, 2, 7);
    const auto a = largePlant(o).bytes();
    // Generation is deterministic: the same options give identical bytes, and a different seed
    // changes them.
    EXPECT_EQ(largePlant(o).bytes(), a);
    o.seed = 8;
    EXPECT_NE(largePlant(o).bytes(), a);
}

TEST(LargePlant, RefusesOptionsItCannotHonour)
{
    const LargePlantOptions bad[] = {
        options(10, 0, 1, 0, 1, 1),          // no branch
        options(3, 4, 1, 0, 1, 1),           // fewer elements than branches
        options(10, 1, -1, 0, 1, 1),         // negative load cases
        options(10, 1, 1, 0, -1, 1),         // negative forms
        options(10, 1, 1, 0, 1, -1),         // negative stress tables
    };
    // Each of these option sets must be refused with invalid_argument, not generated.
    for (const auto& o : bad)
        EXPECT_THROW(largePlant(o), std::invalid_argument) << o.elements << " " << o.branches;
}
