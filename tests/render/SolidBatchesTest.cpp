// A large plant's solid batches are made on several threads; joined, they
// equal the batches one thread makes, in every array and in order.

#include "model/Plant.h"
#include "resultsfile/BinFile.h"
#include "tools/writer/LargePlant.h"
#include "render/scene/SolidBatches.h"

#include <gtest/gtest.h>

namespace {

// Counts are asserted first so indexing both sides stays in range; then each line group's width,
// vertices and colours and each point group's vertices must match.
void ExpectSameLines(const tv::LineBatch& a, const tv::LineBatch& b, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(a.Groups().size(), b.Groups().size());
    for (std::size_t g = 0; g < a.Groups().size(); ++g) {
        EXPECT_EQ(a.Groups()[g].width, b.Groups()[g].width);
        EXPECT_EQ(a.Groups()[g].vertices, b.Groups()[g].vertices);
        EXPECT_EQ(a.Groups()[g].colours, b.Groups()[g].colours);
    }
    ASSERT_EQ(a.PointGroups().size(), b.PointGroups().size());
    for (std::size_t g = 0; g < a.PointGroups().size(); ++g)
        EXPECT_EQ(a.PointGroups()[g].vertices, b.PointGroups()[g].vertices);
}

// Whole arrays are compared, so the same triangles in another order fail.
void ExpectSameTriangles(const tv::MeshBatch& a, const tv::MeshBatch& b, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(a.Vertices(), b.Vertices());
    EXPECT_EQ(a.Normals(), b.Normals());
    EXPECT_EQ(a.Colours(), b.Colours());
    EXPECT_EQ(a.Indices(), b.Indices());
}

TEST(SolidBatches, MadeOnSeveralThreadsTheyEqualThoseOfOne)
{
    tvw::LargePlantOptions plant;
    // 3000 elements over 15 branches, written in memory, gives the threads enough work to share.
    plant.elements = 3000;
    plant.branches = 15;
    tv::BinFile file(tvw::largePlant(plant).bytes());
    Plant model;
    ASSERT_TRUE(model.Load(file));

    // An overview, where most tubes are thinner than a pixel, and a close view.
    for (const float tolerance : {1000.0f, 0.01f}) {
        SCOPED_TRACE(tolerance);
        tv::SolidBatchOptions options;
        options.tolerance = tolerance;
        // The one-thread build is the reference for every count below.
        options.threads = 1;
        tv::SolidBatches one;
        tv::BuildSolidBatches(model, options, one);
        // Both checks keep the comparisons from passing on empty batches.
        EXPECT_GT(one.solid.TriangleCount() + one.thinLines.SegmentCount(), 0u);
        EXPECT_GT(one.valves.TriangleCount() + one.thinValveLines.SegmentCount(), 0u);
        for (const int threads : {2, 3, 7}) {
            SCOPED_TRACE(threads);
            options.threads = threads;
            // A fresh result for each count, so nothing carries over from the run before.
            tv::SolidBatches several;
            tv::BuildSolidBatches(model, options, several);
            ExpectSameTriangles(one.solid, several.solid, "solid");
            ExpectSameTriangles(one.valves, several.valves, "valves");
            EXPECT_EQ(one.direct, several.direct);
            ExpectSameLines(one.thinLines, several.thinLines, "thin lines");
            ExpectSameLines(one.thinValveLines, several.thinValveLines, "thin valve lines");
            ExpectSameLines(one.dashedLines, several.dashedLines, "dashed lines");
        }
    }
}

} // namespace
