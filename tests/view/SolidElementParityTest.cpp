// Each element the solid batch takes looks, drawn from the batch, like its own
// element-by-element picture: the element alone fills the frame and the two
// pictures are compared pixel by pixel. The valves' fittings (ball, stem, hand
// wheel) are made in the batch by code of their own, so valves of every shape
// are built here besides the sample plant's elements.

#include "geometry/elements/Element.h"
#include "geometry/elements/MeshBatch.h"
#include "geometry/elements/ValveElement.h"
#include "model/Plant.h"
#include "render/elements/BatchDraw.h"
#include "render/elements/ElementPainter.h"
#include "tools/writer/SamplePlant.h"
#include "tests/viewer/OffscreenGl.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using tv::Vec3;

class SolidElementParity : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gl.MakeCurrent())
            GTEST_SKIP() << "no OpenGL context";
    }
    void TearDown() override { gl.Release(); }

    // `draw` in an oblique orthographic view of the box of `batch`, lit as the
    // solid style is.
    QImage Render(const tv::MeshBatch& batch, const std::function<void()>& draw)
    {
        // The box of the vertices the triangles use (a mesh may hold others).
        const auto& v = batch.Vertices();
        const auto& index = batch.Indices();
        Vec3 low(v[3 * index[0]], v[3 * index[0] + 1], v[3 * index[0] + 2]), high = low;
        for (const std::uint32_t i : index) {
            const Vec3 p(v[3 * i], v[3 * i + 1], v[3 * i + 2]);
            low = Vec3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = Vec3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
        const Vec3 centre = (low + high) * 0.5f;
        const double half = 0.6 * std::max(1e-3f, tv::length(high - low));
        const auto target = tvtest::WhiteTarget(400, 400);
        tvtest::UseSolidDrawingState();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-half, half, -half, half, -1e6, 1e6);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-60.0, 1.0, 0.0, 0.0);
        glRotated(-35.0, 0.0, 0.0, 1.0);
        glTranslated(-centre.x, -centre.y, -centre.z);
        draw();
        glFinish();
        QImage image = target->toImage();
        target->release();
        glDisable(GL_LIGHTING);
        return image;
    }

    // Draws `e` both ways and compares; false when the batch does not take it.
    bool Compare(const Element& e, int sides, bool subPixel, const std::string& what)
    {
        SCOPED_TRACE(what);
        const tv::ElementDrawSettings draw;
        tv::MeshBatch batch;
        if (!e.AppendSolid(batch, true, sides, draw, subPixel))
            return false;
        if (batch.TriangleCount() == 0)
            return true;
        const QImage batched = Render(batch, [&] { tv::render::Draw(batch); });
        const QImage direct =
            Render(batch, [&] { tv::render::DrawElement(e, draw, true, sides, nullptr, nullptr, subPixel); });
        int drawn = 0, differ = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) {
                const QColor a = direct.pixelColor(x, y), b = batched.pixelColor(x, y);
                drawn += a != QColor(Qt::white) || b != QColor(Qt::white) ? 1 : 0;
                differ += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                  std::abs(a.blue() - b.blue()) > 24 ? 1 : 0;
            }
        EXPECT_GT(drawn, 2000);
        // Quads split along another diagonal may shade a few pixels differently.
        EXPECT_LE(differ, drawn / 100 + 2) << drawn << " drawn";
        return true;
    }

    tvtest::OffscreenGl gl;
};

TEST_F(SolidElementParity, EveryBatchedElementOfTheSamplePlantLooksAsItsOwnPicture)
{
    Plant model;
    tv::BinFile file(tvw::samplePlantBytes());
    ASSERT_TRUE(model.Load(file));
    int batched = 0;
    for (int i = 0; i < model.ElementCount(); ++i) {
        const Element* e = model.GetElement(i);
        if (e && e->Type() != tv::kBranchEnd && e->Type() < tv::kJacketPipe &&
            Compare(*e, model.SideCount(), false, "element " + std::to_string(i) + " kind " + std::to_string(e->Type())))
            ++batched;
    }
    EXPECT_GT(batched, model.ElementCount() / 2);
}

TEST_F(SolidElementParity, ValvesOfEveryShapeLookAsTheirOwnPictures)
{
    struct Case {
        const char* what;
        float r1, r2, length;
        Vec3 actuator;
        bool bow;
        bool subPixel;
    };
    const Case cases[] = {
        {"long valve: a ball, a stem and a hand wheel", 10, 10, 60, {0, 40, 0}, false, false},
        {"the same with the fewest facets", 10, 10, 60, {0, 40, 0}, false, true},
        {"short valve: a torus about the axis", 10, 10, 30, {25, 0, 25}, false, false},
        {"actuator straight down, the z axis turned over", 10, 10, 60, {0, 0, -30}, false, false},
        {"actuator along x", 10, 10, 60, {-30, 0, 0}, false, false},
        {"no actuator: the ball alone", 10, 10, 60, {0, 0, 0}, false, false},
        {"bow with an actuator: the stem and wheel alone", 10, 10, 60, {0, 40, 0}, true, false},
        {"bow without an actuator: the bow tie alone", 10, 10, 60, {0, 0, 0}, true, false},
        {"cone closing to a point", 10, 0, 40, {0, 40, 0}, false, false},
        {"cone between two radii", 10, 5, 40, {0, 40, 0}, false, false},
    };
    for (const Case& c : cases) {
        ValveElement valve(Vec3(5, -3, 2), tv::normalised(Vec3(1, 0.5f, 0.2f)));
        valve.SetValveSize(c.r1, c.r2, c.length);
        valve.SetActuator(c.actuator);
        valve.SetBowStyle(c.bow);
        valve.SetMeshDetail(24);
        EXPECT_TRUE(Compare(valve, 24, c.subPixel, c.what)) << c.what;
    }
}

} // namespace
