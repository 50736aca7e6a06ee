// Runs every element, tee and tube-buffer draw operation in a real compatibility
// context (Mesa under a virtual X server) and checks that something is drawn where
// the model is. It is there to catch draws that read past a mesh or leave the
// client-array state broken.

#include "geometry/elements/ElementSettings.h"
#include "geometry/elements/Elements.h"
#include "geometry/tees/TeePipe.h"
#include "render/elements/ElementPainter.h"
#include "render/gle/GlePolyCone.h"
#include "render/tees/TeePainter.h"

#include "tests/viewer/OffscreenGl.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using tv::Vec3;

namespace {

// Each test starts with a current context, a white target of kSize by kSize pixels, an
// orthographic view and the shared solid drawing state; when no context can be made the test is
// skipped.
class ElementDrawSmokeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip from SetUp still runs TearDown, with target left empty, which is why TearDown
        // checks it before releasing.
        if (!gl.MakeCurrent())
            GTEST_SKIP() << "no OpenGL context";
        target = tvtest::WhiteTarget(kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // x from -2 to 22 holds the 10-unit rows that start at x = 0, and y from -12 to 12 holds
        // rows y = 10 down to y = -10; 24 units over 240 pixels is 10 pixels per unit.
        glOrtho(-2, 22, -12, 12, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        tvtest::UseSolidDrawingState();
    }
    // Releases the target before the context, in the reverse of SetUp's order.
    void TearDown() override
    {
        if (target)
            target->release();
        target.reset();
        gl.Release();
    }

    // Non-white pixels in the row band around model y.
    int InkAt(const QImage& img, float modelY) const
    {
        // Image rows run top-down from y = 12, so model y 10 gives (12 - 10) / 24 * 240 = row 20
        // and y -10 gives row 220.
        const int row = static_cast<int>((12.0f - modelY) / 24.0f * kSize);
        int ink = 0;
        // A band of seven rows (0.3 model units either side), clamped to the image so rows near an
        // edge stay in range.
        for (int y = std::max(0, row - 3); y < std::min(kSize, row + 4); ++y)
            for (int x = 0; x < kSize; ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    ++ink;
        return ink;
    }

    static constexpr int kSize = 240;
    tvtest::OffscreenGl gl;
    std::unique_ptr<QOpenGLFramebufferObject> target;
};

// One element of every kind, each in its own row at y = 10 - 2k.
std::vector<std::unique_ptr<Element>> Row(int sides, int segments)
{
    std::vector<std::unique_ptr<Element>> list;
    const Vec3 x(1, 0, 0);
    // Element k sits at y = 10 - 2k; at(k) is read before add increments k, so the eleven elements
    // fill y = 10 down to y = -10.
    auto at = [](int k) { return Vec3(0.0f, 10.0f - 2.0f * static_cast<float>(k), 0.0f); };
    int k = 0;
    auto add = [&](std::unique_ptr<Element> e) {
        // Bends take both the segment and side counts; every other kind takes only the sides.
        if (e->IsBend())
            e->SetBendMeshDetail(segments, sides);
        else
            e->SetMeshDetail(sides);
        list.push_back(std::move(e));
        ++k;
    };
    { auto e = std::make_unique<PipeElement>(at(k), x); e->SetPipeSize(0.5f, 10.0f); add(std::move(e)); }
    { auto e = std::make_unique<BendElement>(at(k), x); e->SetBendGeometry(Vec3(0, 0, 1), 0.5f, 2.0f); add(std::move(e)); }
    { auto e = std::make_unique<ReducerElement>(at(k), x); e->SetReducerSize(0.6f, 0.3f, 10.0f); add(std::move(e)); }
    { auto e = std::make_unique<ValveElement>(at(k), x); e->SetValveSize(0.5f, 0.5f, 3.0f); e->SetActuator(Vec3(0, 0, 1)); add(std::move(e)); }
    { auto e = std::make_unique<ValveElement>(at(k), x); e->SetValveSize(0.5f, 0.0f, 3.0f); add(std::move(e)); }
    { auto e = std::make_unique<ExpansionJointElement>(at(k), x); e->SetExpansionJointSize(0.5f, 10.0f); add(std::move(e)); }
    { auto e = std::make_unique<RigidElement>(at(k), x); e->SetRigidSize(0.5f, 10.0f, 0); add(std::move(e)); }
    { auto e = std::make_unique<FlexibleElement>(at(k), x); e->SetFlexSize(0.5f, 10.0f); add(std::move(e)); }
    { auto e = std::make_unique<ColdSpringElement>(at(k), x); e->SetColdSpringSize(0.5f, 10.0f); add(std::move(e)); }
    { auto e = std::make_unique<BeamElement>(at(k), x); e->SetBeamSection(0.5f, 1.0f, 10.0f, 0.0f); add(std::move(e)); }
    { auto e = std::make_unique<JacketPipeElement>(at(k), x); e->SetPipeSize(0.5f, 10.0f); add(std::move(e)); }
    return list;
}

TEST_F(ElementDrawSmokeTest, SolidDrawingOfEveryKind)
{
    // A fine mesh of 36 sides and 18 bend segments.
    auto list = Row(36, 18);
    for (const auto& e : list)
        tv::render::DrawElement(*e, tv::ElementDrawSettings(), true, 36, nullptr, nullptr);
    // Waits for every draw to finish before the target is read back.
    glFinish();
    const QImage img = target->toImage();
    // Every one of the eleven rows must show ink; a failure names the element's type.
    for (std::size_t k = 0; k < list.size(); ++k)
        EXPECT_GT(InkAt(img, 10.0f - 2.0f * static_cast<float>(k)), 0) << "type " << list[k]->Type();
}

TEST_F(ElementDrawSmokeTest, LineModelDeformedLinesAndAxes)
{
    auto list = Row(4, 15);
    // Unlit black lines on white, so every line counts as ink whatever its normals.
    glDisable(GL_LIGHTING);
    glColor3f(0, 0, 0);
    for (const auto& e : list) {
        // A tee size and a tee code at the start on each element, so the line draws also take in
        // the tee.
        e->teeSize = 3.0f;
        e->AddTeeCode(tv::kTeeAtStart);
        tv::render::DrawElementLine(*e, tv::ElementDrawSettings(), true, true);
        // The ±0.2 offsets stay inside the ±0.3 band that InkAt counts for the row.
        tv::render::DrawDeformedLine(*e, Vec3(0, 0.2f, 0), Vec3(0, -0.2f, 0), false);
        e->axesShown = 1;
        tv::render::DrawLocalAxes(*e, 0);
    }
    glFinish();
    const QImage img = target->toImage();
    for (std::size_t k = 0; k < list.size(); ++k)
        EXPECT_GT(InkAt(img, 10.0f - 2.0f * static_cast<float>(k)), 0) << "type " << list[k]->Type();
    // The draws above must leave no GL error.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ElementDrawSmokeTest, TeeBodiesAndTubeBuffer)
{
    TeePipe tee(2.0f, Vec3(5, 6, 0), "T1");
    tee.AddItem(0, Vec3(1, 0, 0), 3.0f, true, 0.5f);
    tee.AddItem(1, Vec3(1, 0, 0), 3.0f, false, 0.5f);
    tee.AddItem(2, Vec3(0, -1, 0), 3.0f, false, 0.5f);
    // The tee must build before it can be drawn.
    ASSERT_TRUE(tee.Build());
    // The first draw is handed a test that accepts every branch index; the marker draw accepts
    // only index 2.
    tv::render::DrawTee(tee, [](std::int32_t) { return true; });
    tv::render::DrawTeeMarker(tee, [](std::int32_t i) { return i == 2; });

    {
        // The buffer lives only in this block, so it is gone before glFinish and the read-back.
        GlePolyCone buffer(4096, 1);
        buffer.SetDetail(10);
        auto list = Row(4, 15);
        tv::DeformedTubeInput in;
        // Both ends move by -8, so row 0 at y = 10 lands at y = 2, the band checked below.
        in.ds = Vec3(0, -8, 0);  // moves the rows down by 8
        in.de = Vec3(0, -8, 0);
        for (const auto& e : list)
            e->AddDeformedTube(buffer, in);
    }
    glFinish();
    const QImage img = target->toImage();
    // y = 6 is the tee's centre, so ink there comes from the tee body.
    EXPECT_GT(InkAt(img, 6.0f), 0);
    EXPECT_GT(InkAt(img, 2.0f), 0);  // the pipe of row 0 moved down by 8
}

} // namespace
