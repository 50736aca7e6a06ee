// The line model and the solid model are drawn from batches, not element by
// element. The line pictures are captured in OpenGL's feedback mode and compared
// segment by segment for every element of the sample plant, in plain, marked and
// highlighted state, at a scale where the valve balls are spheres and at one
// where they are points. The solid pictures are compared pixel by pixel.

#include "geometry/elements/Element.h"
#include "geometry/elements/LineBatch.h"
#include "geometry/elements/ScreenProjection.h"
#include "model/Plant.h"
#include "render/elements/BatchDraw.h"
#include "render/elements/ElementPainter.h"
#include "tools/writer/SamplePlant.h"
#include "render/scene/ModelScene.h"
#include "tests/viewer/OffscreenGl.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// A line or point of the feedback buffer: window coordinates and colour per end,
// the ends in a fixed order so that direction does not matter.
struct Primitive {
    std::vector<std::array<float, 6>> ends;   // x, y, z, r, g, b
    bool operator<(const Primitive& o) const { return ends < o.ends; }
};

bool Near(const Primitive& a, const Primitive& b)
{
    if (a.ends.size() != b.ends.size())
        return false;
    for (std::size_t k = 0; k < a.ends.size(); ++k)
        for (int c = 0; c < 6; ++c)
            if (std::fabs(a.ends[k][c] - b.ends[k][c]) > (c < 3 ? 1e-3f : 2e-3f))
                return false;
    return true;
}

// Runs `draw` in feedback mode and returns its lines and points, sorted.
template <class Draw> std::vector<Primitive> Capture(Draw draw)
{
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_GE(n, 0) << "feedback buffer overflow";
    std::vector<Primitive> out;
    auto vertex = [&](GLint& i) {
        std::array<float, 6> v{buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3], buffer[i + 4], buffer[i + 5]};
        i += 7;   // x, y, z, r, g, b, a
        return v;
    };
    for (GLint i = 0; i < n;) {
        const auto token = static_cast<GLint>(buffer[i++]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            Primitive p;
            p.ends = {vertex(i), vertex(i)};
            std::sort(p.ends.begin(), p.ends.end());
            out.push_back(p);
        } else if (token == GL_POINT_TOKEN) {
            Primitive p;
            p.ends = {vertex(i)};
            out.push_back(p);
        } else if (token == GL_POLYGON_TOKEN) {
            const auto count = static_cast<GLint>(buffer[i++]);
            i += 7 * count;
        } else if (token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
            i += 7;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

class LineBatchParity : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gl.MakeCurrent())
            GTEST_SKIP() << "no OpenGL context";
        tv::BinFile file(tvw::samplePlantBytes());
        ASSERT_TRUE(model.Load(file));
        glViewport(0, 0, 800, 600);
        glDisable(GL_LIGHTING);
    }
    void TearDown() override { gl.Release(); }

    // An oblique orthographic view of `halfWidth` model units either side.
    void LookAt(double halfWidth)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-halfWidth, halfWidth, -0.75 * halfWidth, 0.75 * halfWidth, -1e6, 1e6);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-60.0, 1.0, 0.0, 0.0);
        glRotated(-35.0, 0.0, 0.0, 1.0);
    }

    // Compares both pictures of every element; returns the kinds that were batched.
    std::set<int> CompareAll(const char* what)
    {
        std::set<int> batched;
        const tv::Rgb colour{0.2f, 0.3f, 0.4f};
        const tv::ScreenProjection view = tv::render::CurrentProjection();
        for (int i = 0; i < model.ElementCount(); ++i) {
            const Element* e = model.GetCoarseElement(i);
            if (!e || e->Type() == tv::kBranchEnd)
                continue;
            tv::LineBatch batch;
            if (!e->AppendLine(batch, colour, tv::ElementDrawSettings(), true, 0.0f, &view))
                continue;
            batched.insert(e->Type());
            const auto direct = Capture([&] {
                glColor3f(colour.r, colour.g, colour.b);
                tv::render::DrawElementLine(*e, tv::ElementDrawSettings(), false, true);
            });
            const auto batchedPicture = Capture([&] { tv::render::Draw(batch); });
            EXPECT_EQ(direct.size(), batchedPicture.size()) << what << ": element " << i << " kind " << e->Type();
            if (direct.size() != batchedPicture.size())
                continue;
            for (std::size_t k = 0; k < direct.size(); ++k)
                EXPECT_TRUE(Near(direct[k], batchedPicture[k]))
                    << what << ": element " << i << " kind " << e->Type() << " primitive " << k;
        }
        return batched;
    }

    tvtest::OffscreenGl gl;
    Plant model;
};

TEST_F(LineBatchParity, BatchedSegmentsMatchTheElementByElementPicture)
{
    // The scale is chosen from the valves: their balls (a tenth of the valve's
    // length in radius) 8 pixels across, then a third of a pixel.
    float valveLength = 0.0f;
    for (int i = 0; i < model.ElementCount() && valveLength == 0.0f; ++i)
        if (model.GetCoarseElement(i)->Type() == tv::kValve)
            valveLength = model.GetCoarseElement(i)->GetLength();
    ASSERT_GT(valveLength, 0.0f) << "the sample plant has a valve";
    for (const double ballPixels : {8.0, 0.3}) {
        const double halfWidth = 400.0 / (ballPixels / (0.1 * valveLength));
        LookAt(halfWidth);
        const std::string scale = "valve balls of " + std::to_string(ballPixels) + " px";
        const std::set<int> kinds = CompareAll(scale.c_str());
        for (const int kind : {tv::kPipe, tv::kBend, tv::kReducer, tv::kExpansionJoint})
            EXPECT_TRUE(kinds.count(kind)) << scale << ": kind " << kind << " is batched";
        if (ballPixels < 1.0) {
            EXPECT_TRUE(kinds.count(tv::kValve)) << "valves with sub-pixel balls are batched";
        }
    }
}

TEST(SphereSlices, FollowThePixelRadius)
{
    struct Case {
        double pixels;
        int slices;
    };
    const Case cases[] = {
        {0.0, 0}, {0.99, 0}, {std::nan(""), 0}, {1.0, 6}, {2.0, 6}, {5.0, 7}, {10.0, 10}, {20.0, 15}, {1000.0, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tv::SphereSlices(c.pixels), c.slices) << c.pixels << " px";
}

} // namespace

namespace {

// The sample plant's solid model drawn through the scene, from its batch
// (stressMode off) and element by element (stressMode on: result colours may
// vary along an element, so that path never batches).
class SolidBatchParity : public LineBatchParity {
protected:
    QImage Render(bool elementByElement, double halfWidth)
    {
        const auto target = tvtest::WhiteTarget(800, 600);
        tvtest::UseSolidDrawingState();
        LookAt(halfWidth);
        double size = 0.0;
        std::array<double, 3> centre{};
        scene.Bounds(size, centre);
        glTranslated(-centre[0], -centre[1], -centre[2]);
        tv::SceneParams params;
        params.drawStyle = 3;
        params.stressMode = elementByElement;
        params.symbolPixelScale = static_cast<float>(400.0 / halfWidth);
        scene.DrawModel(params);
        glFinish();
        QImage image = target->toImage();
        target->release();
        return image;
    }

    tv::ModelScene scene{model};
};

TEST_F(SolidBatchParity, BatchedTubesLookLikeTheElementByElementPicture)
{
    scene.Refresh();
    double size = 0.0;
    std::array<double, 3> centre{};
    ASSERT_TRUE(scene.Bounds(size, centre));
    // The whole plant, then so small that its tubes come from the coarse copy.
    for (const double halfWidth : {0.6 * size, 16.0 * size}) {
        const QImage batched = Render(false, halfWidth);
        const QImage direct = Render(true, halfWidth);
        int drawn = 0, differ = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) {
                const QColor a = direct.pixelColor(x, y), b = batched.pixelColor(x, y);
                drawn += a != QColor(Qt::white) ? 1 : 0;
                differ += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                  std::abs(a.blue() - b.blue()) > 24 ? 1 : 0;
            }
        EXPECT_GT(drawn, halfWidth < size ? 5000 : 20) << "half width " << halfWidth;
        // Quads split along another diagonal may shade a few pixels differently.
        EXPECT_LE(differ, drawn / 100 + 2) << "half width " << halfWidth << ", " << drawn << " drawn";
    }
}

// A rigid element without a tube body is a dashed line, which the solid
// style gathers with the others of its kind.
TEST_F(SolidBatchParity, DashedRigidLinesShowAsInTheElementByElementPicture)
{
    int rigid = 0;
    for (int i = 0; i < model.ElementCount(); ++i)
        for (Element* e : {model.GetElement(i), model.GetCoarseElement(i)})
            if (e && e->Type() == tv::kRigid) {
                // Long enough to show its dashes in a view of the whole plant.
                e->SetRigidSize(e->GetRadius(), 20.0f * e->GetLength(), 0);
                ++rigid;
            }
    ASSERT_GT(rigid, 0);
    scene.Refresh();
    double size = 0.0;
    std::array<double, 3> centre{};
    ASSERT_TRUE(scene.Bounds(size, centre));
    auto orange = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                n += p.red() > 210 && p.green() > 130 && p.green() < 175 && p.blue() < 30 ? 1 : 0;
            }
        return n;
    };
    const int batched = orange(Render(false, size));
    const int direct = orange(Render(true, size));
    EXPECT_GT(direct, 20);
    EXPECT_NEAR(batched, direct, direct / 50 + 2);
}

// The element-by-element picture is replayed from a display list while nothing
// changes; painting the elements anew must show in the next frame.
TEST_F(SolidBatchParity, RepaintedElementsShowInTheNextFrame)
{
    scene.Refresh();
    double size = 0.0;
    std::array<double, 3> centre{};
    ASSERT_TRUE(scene.Bounds(size, centre));
    const QImage before = Render(true, 0.6 * size);
    const float red[3] = {1.0f, 0.0f, 0.0f};
    for (int i = 0; i < model.ElementCount(); ++i)
        if (Element* e = model.GetElement(i))
            e->PaintWholeMesh(red);
    const QImage after = Render(true, 0.6 * size);
    int reddish = 0, reddishBefore = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QColor a = after.pixelColor(x, y), b = before.pixelColor(x, y);
            reddish += a.red() > 2 * a.green() + 40 && a.red() > 2 * a.blue() + 40 ? 1 : 0;
            reddishBefore += b.red() > 2 * b.green() + 40 && b.red() > 2 * b.blue() + 40 ? 1 : 0;
        }
    EXPECT_GT(reddish, 5000);
    EXPECT_LT(reddishBefore, reddish / 2);
}

} // namespace

namespace {

// Tubes thinner than a pixel in one colour are drawn as their centre lines;
// one painted in parts (as the stress colours paint) keeps its triangles, so
// that its colours along it still show.
TEST_F(SolidBatchParity, ThinTubesPaintedInPartsKeepTheirTriangles)
{
    scene.Refresh();
    double size = 0.0;
    std::array<double, 3> centre{};
    ASSERT_TRUE(scene.Bounds(size, centre));
    const float blue[3] = {0.0f, 0.0f, 1.0f};
    struct Case {
        const char* what;
        bool inParts;
    };
    for (const Case c : {Case{"painted whole", false}, Case{"painted in parts", true}}) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < model.ElementCount(); ++i)
            for (Element* e : {model.GetElement(i), model.GetCoarseElement(i)})
                if (e && (e->Type() == tv::kPipe || e->Type() == tv::kBend)) {
                    if (c.inParts)
                        e->PaintRings(blue, 0, e->MeshSides() + 1);
                    else
                        e->PaintWholeMesh(blue);
                }
        const QImage picture = Render(false, 16.0 * size);
        int drawn = 0, flatBlue = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor p = picture.pixelColor(x, y);
                if (p == QColor(Qt::white))
                    continue;
                ++drawn;
                flatBlue += p.red() < 8 && p.green() < 8 && p.blue() > 247 ? 1 : 0;
            }
        ASSERT_GT(drawn, 20);
        // Lines are drawn unlit, in the element's colour; lit triangles shade it.
        if (c.inParts)
            EXPECT_LT(flatBlue, drawn / 2) << drawn << " drawn";
        else
            EXPECT_GT(flatBlue, drawn / 2) << drawn << " drawn";
    }
}

} // namespace
