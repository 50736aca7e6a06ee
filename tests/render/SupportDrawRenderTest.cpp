// Drawing supports into an off-screen framebuffer and looking at the pixels:
// glyphs in the line model, symbols in 3D, blinking and double supports.

#include "geometry/supports/Supports.h"
#include "render/supports/SupportPainter.h"
#include "tests/viewer/OffscreenGl.h"

#include <QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using tv::SVec3;

namespace {

// 200 pixels over the 200-unit square set up below.
constexpr int kSize = 200;

// A compatibility-profile context with a framebuffer looking down -z at the
// square [-100, 100] x [-100, 100] (one model unit per pixel).
class SupportRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip leaves fbo empty; TearDown checks it before releasing.
        if (!gl.MakeCurrent())
            GTEST_SKIP() << "no OpenGL context";
        QOpenGLFramebufferObjectFormat fboFormat;
        // A depth attachment is needed because depth testing is enabled below.
        fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
        fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize, fboFormat);
        ASSERT_TRUE(fbo->bind());
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-100, 100, -100, 100, -1000, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        // Light 0 with colour material lets lit symbols keep the colour they set.
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        // Normals are normalized because symbols may be drawn with scaling.
        glEnable(GL_NORMALIZE);
        clear();
    }
    void TearDown() override
    {
        if (fbo)
            fbo->release();
        fbo.reset();
        gl.Release();
    }

    void clear()
    {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Pixels that are not the white background, with their bounding columns and rows.
    struct Ink {
        int count = 0;
        int minX = kSize, maxX = -1, minY = kSize, maxY = -1;
    };
    // With no match given, every non-white pixel counts.
    Ink ink(const std::function<bool(int r, int g, int b)>& match = {})
    {
        // Waits for the draws to end before the framebuffer is read.
        glFinish();
        std::vector<unsigned char> px(kSize * kSize * 4);
        // GL reads rows from the bottom, so minY is the lowest row with ink.
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        Ink out;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const unsigned char* p = &px[(y * kSize + x) * 4];
                // Channels above 250 count as white, so near-white edge pixels do not count as
                // ink.
                const bool white = p[0] > 250 && p[1] > 250 && p[2] > 250;
                if (white || (match && !match(p[0], p[1], p[2])))
                    continue;
                ++out.count;
                out.minX = std::min(out.minX, x);
                out.maxX = std::max(out.maxX, x);
                out.minY = std::min(out.minY, y);
                out.maxY = std::max(out.maxY, y);
            }
        }
        return out;
    }

    tvtest::OffscreenGl gl;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

// Only places, sizes and shows the support; building its symbol is left to each test.
template <class T>
std::unique_ptr<T> placed(SVec3 position, SVec3 direction, float size)
{
    auto s = std::make_unique<T>();
    s->SetPosition(position);
    s->SetDirection(direction);
    s->SetSize(size);
    s->SetShownByKind(true);
    return s;
}

TEST_F(SupportRender, AnchorGlyphInTheLineModelIsBlueAroundItsNode)
{
    auto a = placed<AnchorSpt>({0, 0, 0}, {1, 0, 0}, 5.0f);
    a->BuildSymbol(1000.0f);
    tv::render::DrawSupport(*a, true, 1.0f);
    const Ink blue = ink([](int r, int g, int b) { return r < 30 && g < 30 && b > 150; });
    EXPECT_GT(blue.count, 40);
    // The glyph's centre column must fall within 2 pixels of column 100, where the node at the
    // origin lands.
    EXPECT_NEAR((blue.minX + blue.maxX) / 2.0, kSize / 2.0, 2.0);
    // At 5 units per side the glyph spans no more than 13 pixels across.
    EXPECT_LE(blue.maxX - blue.minX, 13);
}

TEST_F(SupportRender, FaultySupportDisappearsInTheDarkHalfOfItsBlink)
{
    auto a = placed<AnchorSpt>({0, 0, 0}, {1, 0, 0}, 5.0f);
    a->SetFaulty(1);
    a->BuildSymbol(1000.0f);
    // The first toggle puts the faulty support in the dark half, where nothing may be drawn; the
    // second brings it back.
    a->ToggleBlink();
    tv::render::DrawSupport(*a, true, 1.0f);
    EXPECT_EQ(ink().count, 0);
    a->ToggleBlink();
    tv::render::DrawSupport(*a, true, 1.0f);
    EXPECT_GT(ink().count, 0);
}

TEST_F(SupportRender, AnchorPlateIn3DCoversItsSquare)
{
    // Pipe along z, seen end-on: the plate shows as a 2 x 1.25 s square.
    auto a = placed<AnchorSpt>({0, 0, 0}, {0, 0, 1}, 20.0f);
    a->BuildSymbol(1000.0f);
    // Unlit, so no face of the plate shades out to near white and drops from the count.
    glDisable(GL_LIGHTING);
    tv::render::DrawSupport(*a, false, 1.0f);
    const Ink plate = ink();
    // One is added because minX and maxX are both inclusive.
    EXPECT_NEAR(plate.maxX - plate.minX + 1, 50, 2);
    EXPECT_NEAR(plate.maxY - plate.minY + 1, 50, 2);
}

TEST_F(SupportRender, DoubleHangerIsDrawnOnBothSidesOfItsPipe)
{
    // Pipe along x seen from above: the pair stands 3 s to either side in y.
    auto h = placed<HangerSpt>({0, 0, 0}, {1, 0, 0}, 10.0f);
    h->SetCount(2);
    h->BuildSymbol(1000.0f);
    // The first vertex is kept to check that drawing the pair leaves the mesh where it was.
    const SVec3 before = h->Mesh().vertex(0);
    tv::render::DrawSupport(*h, true, 1.0f);
    const Ink glyphs = ink();
    // s = 10 gives 30 pixels either side of row 100; the upper bound allows 18 pixels more above
    // the upper hanger, each within 3 pixels.
    EXPECT_NEAR(glyphs.minY, kSize / 2 - 30, 3);
    EXPECT_NEAR(glyphs.maxY, kSize / 2 + 30 + 18, 3);
    // The pair's moves are undone after drawing.
    EXPECT_NEAR((h->Mesh().vertex(0) - before).length(), 0.0f, 1e-4f);
    EXPECT_TRUE(h->Offset().isZero());
}

TEST_F(SupportRender, GapSeenEndOnDrawsNoGlyph)
{
    auto g = placed<GapSpt>({0, 0, 0}, {1, 0, 0}, 5.0f);
    // A kind vector along z points straight at the viewer looking down -z, so the glyph must not
    // show.
    g->SetKindVector(0, 0, 1);
    g->BuildSymbol(1000.0f);
    tv::render::DrawSupport(*g, true, 1.0f);
    EXPECT_EQ(ink().count, 0);

    // Along x the same support, not built again, draws a red glyph.
    g->SetKindVector(1, 0, 0);
    tv::render::DrawSupport(*g, true, 1.0f);
    const Ink red = ink([](int r, int g, int b) { return r > 200 && g < 50 && b < 50; });
    EXPECT_GT(red.count, 0);
}

TEST_F(SupportRender, EveryKindDrawsInBothModesWithoutGlErrors)
{
    // Twenty kinds, each drawn in both models below.
    std::vector<std::unique_ptr<SupportBase>> all;
    all.push_back(placed<AnchorSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<SupportAsAnchorSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<SuppSpt>({}, {0, 0, 1}, 5));
    all.push_back(placed<HangerSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<SHangerSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<ConstHangerSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<SConstHangerSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<RodhSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<SlidSpt>({}, {0, 0, 1}, 5));
    all.push_back(placed<GuidSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<RstrSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<GapSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<SnubberSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<DamperSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<StrtSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<ForceSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<ForceBINSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<MassSpt>({}, {1, 0, 0}, 5));
    all.push_back(placed<MovementIndicatorSpt>({}, {1, 1, 1}, 20));   // thin axes need some size
    all.push_back(placed<WeldSpt>({}, {1, 0, 0}, 5));
    for (auto& s : all) {
        // Give every kind what its glyph or symbol needs to show.
        s->SetKindVector(0, 1, 0);
        if (auto* f = dynamic_cast<tv::ForceLoad*>(s.get()))
            f->SetValues({0, 1, 0});
        if (auto* r = dynamic_cast<RstrSpt*>(s.get()))
            r->SetRestraint(0, {0, 1, 0});
        if (auto* g = dynamic_cast<GuidSpt*>(s.get()))
            g->SetGuideVector({0, 1, 0});
        if (auto* t = dynamic_cast<StrtSpt*>(s.get()))
            t->SetStrutVector({0, 1, 0});
        s->BuildSymbol(1000.0f);
        for (bool lineModel : {true, false}) {
            // Cleared before each draw, so each count is that kind's alone in that model.
            clear();
            tv::render::DrawSupport(*s, lineModel, 1.0f);
            // A failure names the kind's code and the model.
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << s->KindCode() << " line model " << lineModel;
            EXPECT_GT(ink().count, 0) << s->KindCode() << " line model " << lineModel;
        }
    }
}

TEST_F(SupportRender, ShiftedSymbolDrawsALeaderFromItsNode)
{
    auto a = placed<WeldSpt>({0, 0, 0}, {0, 0, 1}, 1.0f);
    a->BuildSymbol(1000.0f);
    // Shifted 60 units along x, the symbol sits near column 160 while its node stays at column
    // 100, so ink from column 101 or less to 159 or more shows the leader joining them.
    a->SetOffset({60, 0, 0});
    a->Move({60, 0, 0});
    glDisable(GL_LIGHTING);
    tv::render::DrawSupport(*a, false, 1.0f);
    const Ink drawn = ink();
    EXPECT_LE(drawn.minX, kSize / 2 + 1);
    EXPECT_GE(drawn.maxX, kSize / 2 + 59);
}

} // namespace
