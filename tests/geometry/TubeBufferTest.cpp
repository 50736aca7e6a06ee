// The tube buffer of the deformed shapes: runs by shape class, detail levels.

#include "geometry/elements/Elements.h"
#include "geometry/elements/TubeRunBuffer.h"
#include "tests/geometry/MeshChecks.h"

#include <gtest/gtest.h>

#include <vector>

using tv::Vec3;
using tvtest::ExpectNear;

namespace {

// Records the runs instead of drawing them.
class RecordingBuffer : public tv::TubeRunBuffer {
public:
    using TubeRunBuffer::TubeRunBuffer;
    // The recorded copy keeps a run's data after DrawRun returns, when the buffer may reuse its
    // storage.
    struct Recorded {
        int shapeClass;
        std::vector<Vec3> points;  // without slot 0
        std::vector<float> values;
    };
    std::vector<Recorded> runs;

protected:
    void DrawRun(const Run& run) override
    {
        Recorded r{run.shapeClass, {}, {}};
        // Points are packed as x, y, z triples, so point i starts at 3i; the loop starts at 1 to
        // skip slot 0.
        for (int i = 1; i < run.count; ++i) {
            r.points.emplace_back(run.points[3 * i], run.points[3 * i + 1], run.points[3 * i + 2]);
            // Runs drawn without values leave `values` empty.
            if (run.values)
                r.values.push_back(run.values[i]);
        }
        runs.push_back(std::move(r));
    }
};

// A pipe along +x of size 1, starting at `start`.
std::unique_ptr<Element> Pipe(const Vec3& start, float length)
{
    auto p = std::make_unique<PipeElement>(start, Vec3(1, 0, 0));
    p->SetPipeSize(1.0f, length);
    return p;
}

TEST(TubeBufferTest, RigidLineBetweenPipesClosesAndReopensTheTubeRun)
{
    auto a = Pipe(Vec3(0, 0, 0), 1.0f);
    auto rigid = std::make_unique<RigidElement>(Vec3(1, 0, 0), Vec3(1, 0, 0));
    rigid->SetRigidSize(1.0f, 1.0f, 0);
    auto b = Pipe(Vec3(2, 0, 0), 1.0f);
    auto c = Pipe(Vec3(3, 0, 0), 1.0f);

    RecordingBuffer buffer(4096, 1);
    tv::DeformedTubeInput in;
    // Equal start and end translations lift every deformed point by (0, 0, 0.5).
    in.ds = Vec3(0, 0, 0.5f);
    in.de = Vec3(0, 0, 0.5f);
    for (const Element* e : std::vector<const Element*>{a.get(), rigid.get(), b.get(), c.get()})
        e->AddDeformedTube(buffer, in);
    buffer.CloseRun();

    // Pipe a, the dashed rigid line from (1, 0, 0.5) to (2, 0, 0.5), then b and c together.
    ASSERT_EQ(buffer.runs.size(), 3u);
    EXPECT_EQ(buffer.runs[0].shapeClass, tv::TubeRunBuffer::kTube);
    ASSERT_EQ(buffer.runs[0].points.size(), 2u);
    ExpectNear(buffer.runs[0].points[1], Vec3(1, 0, 0.5f));
    EXPECT_EQ(buffer.runs[1].shapeClass, tv::TubeRunBuffer::kDashed);
    ASSERT_EQ(buffer.runs[1].points.size(), 2u);
    ExpectNear(buffer.runs[1].points[0], Vec3(1, 0, 0.5f));
    ExpectNear(buffer.runs[1].points[1], Vec3(2, 0, 0.5f));
    // The two pipes after the rigid element share one run.
    EXPECT_EQ(buffer.runs[2].shapeClass, tv::TubeRunBuffer::kTube);
    EXPECT_EQ(buffer.runs[2].points.size(), 3u);
    // After CloseRun the buffer still holds one point.
    EXPECT_EQ(buffer.PointCount(), 1);
}

TEST(TubeBufferTest, HiddenElementAndBranchEndCloseTheRun)
{
    auto a = Pipe(Vec3(0, 0, 0), 1.0f);
    // An element with a zero end vector stands for a branch end.
    Element end{Vec3(1, 0, 0), Vec3()};
    auto b = Pipe(Vec3(5, 0, 0), 1.0f);
    // With `shown` at 0, b adds nothing to the buffer.
    b->shown = 0;
    RecordingBuffer buffer(64, 2);
    tv::DeformedTubeInput in;
    a->AddDeformedTube(buffer, in);
    end.AddDeformedTube(buffer, in);
    b->AddDeformedTube(buffer, in);
    // No CloseRun is called, so a's two-point run was drawn when the branch end closed it.
    ASSERT_EQ(buffer.runs.size(), 1u);
    EXPECT_EQ(buffer.runs[0].points.size(), 2u);
}

TEST(TubeBufferTest, BendAddsItsInnerRingCentres)
{
    BendElement bend(Vec3(), Vec3(1, 0, 0));
    bend.SetBendGeometry(Vec3(0, 1, 0), 0.2f, 2.0f);
    RecordingBuffer buffer(64, 1);
    tv::DeformedTubeInput in;
    in.de = Vec3(0, 0, 1.4f);
    // The start translation stays zero, so points rise linearly from z 0 to 1.4 along the bend.
    bend.AddDeformedTube(buffer, in);
    buffer.CloseRun();
    ASSERT_EQ(buffer.runs.size(), 1u);
    const auto& pts = buffer.runs[0].points;
    ASSERT_EQ(pts.size(), 15u);  // start, 13 inner ring centres, end
    ExpectNear(pts.front(), Vec3());
    ExpectNear(pts.back(), Vec3(2, 2, 1.4f));
    // The bend turns a quarter circle of radius 2 in 14 steps of 90/14 degrees; pts[7] is after 7
    // steps, at 45°, and halfway up, at z 0.7.
    ExpectNear(pts[7], Vec3(2.0f * std::sin(0.7853982f), 2.0f - 2.0f * std::cos(0.7853982f), 0.7f));
}

TEST(TubeBufferTest, RunIsDrawnWhenTheBufferFillsUp)
{
    // Capacity 8: five points plus slot 0 make a count of 6, which is 8 - 2, so the run is drawn
    // without CloseRun.
    RecordingBuffer buffer(8, 1);
    for (int i = 0; i < 5; ++i)
        buffer.AddPoint(static_cast<float>(i), 0, 0, tv::TubeRunBuffer::kTube, 1.0f);
    ASSERT_EQ(buffer.runs.size(), 1u);  // count reached capacity - 2
    EXPECT_EQ(buffer.runs[0].points.size(), 5u);
    // After the forced draw the buffer keeps one point and resets the shape class to 0.
    EXPECT_EQ(buffer.PointCount(), 1);
    EXPECT_EQ(buffer.ShapeClass(), 0);
}

TEST(TubeBufferTest, ValuesAreTheLengthsOfTheTranslations)
{
    RecordingBuffer buffer(64, 1);
    // A zero base with value colours on makes each value the length of that end's translation.
    buffer.SetValueBase(0.0f, true);
    ASSERT_TRUE(buffer.ValueColours());
    auto a = Pipe(Vec3(0, 0, 0), 1.0f);
    tv::DeformedTubeInput in;
    in.ds = Vec3(3, 4, 0);
    in.de = Vec3(0, 0, 2);
    a->AddDeformedTube(buffer, in);
    buffer.CloseRun();
    ASSERT_EQ(buffer.runs.size(), 1u);
    // |(3, 4, 0)| = 5 at the start and |(0, 0, 2)| = 2 at the end.
    EXPECT_EQ(buffer.runs[0].values, (std::vector<float>{5.0f, 2.0f}));
}

TEST(TubeBufferTest, DetailLevelAndSides)
{
    RecordingBuffer buffer(16, 1);
    // Before SetDetail the level is 6, with 6 tube sides and 12 fine ones.
    EXPECT_EQ(buffer.DetailLevel(), 6);
    EXPECT_EQ(buffer.SidesFor(tv::TubeRunBuffer::kTube), 6);
    EXPECT_EQ(buffer.SidesFor(tv::TubeRunBuffer::kFineTube), 12);
    const struct {
        int elements, level, tube, fine;
    } cases[] = {{0, 0, 20, 30},     {99, 0, 20, 30},    {100, 1, 16, 24},  {499, 2, 14, 20},
                 {500, 3, 12, 18},   {2999, 4, 10, 16},  {3000, 5, 8, 14},  {100000, 5, 8, 14}};
    // Thresholds traced from the table: under 100 elements level 0, 100 gives 1, 499 gives 2, 500
    // gives 3, 2999 gives 4, 3000 and over give 5.
    for (const auto& c : cases) {
        buffer.SetDetail(c.elements);
        SCOPED_TRACE(c.elements);
        EXPECT_EQ(buffer.DetailLevel(), c.level);
        EXPECT_EQ(buffer.SidesFor(tv::TubeRunBuffer::kTube), c.tube);
        EXPECT_EQ(buffer.SidesFor(tv::TubeRunBuffer::kFineTube), c.fine);
        // Flat beams and dashed runs keep 4 and 10 sides at every level.
        EXPECT_EQ(buffer.SidesFor(tv::TubeRunBuffer::kFlatBeam), 4);
        EXPECT_EQ(buffer.SidesFor(tv::TubeRunBuffer::kDashed), 10);
    }
    RecordingBuffer accelerations(16, 4);
    // A buffer built with 4 as its second argument gives flat beams 10 sides instead of 4.
    EXPECT_EQ(accelerations.SidesFor(tv::TubeRunBuffer::kFlatBeam), 10);
}

} // namespace
