// Opening a large plant: the status bar counts the load up in percent, then
// says the model is being drawn until the complete picture is on the screen;
// the first frame on the screen is the line model, the solid one follows, and
// pictures made for export are complete from the start.

#include "tests/viewer/MainWindowTest.h"
#include "app/MainWindow.h"
#include "app/LoadProgressReporter.h"
#include "commands/Command.h"
#include "document/Document.h"
#include "text/MessageSink.h"
#include "text/TextLanguage.h"
#include "tools/writer/LargePlant.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"
#include "widgets/ProgressPane.h"

#include <QAction>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tvtest::WaitFor;

class OpeningAPlant : public tvtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        pane = frame->LoadProgressPane();
        ASSERT_NE(pane, nullptr);
    }
    // Opens `path`, noting each percent the pane shows while the load runs.
    bool Open(const QString& path)
    {
        heard.clear();
        const auto note = QObject::connect(&doc, &Document::loadProgress, [this](int percent) {
            heard.push_back({percent, pane->Text(), pane->Percent()});
        });
        const bool opened = doc.OpenDocument(path);
        QObject::disconnect(note);
        return opened;
    }
    struct Heard {
        int percent;
        QString text;
        int shown;
    };

    ProgressPane* pane = nullptr;
    std::vector<Heard> heard;
};

TEST_F(OpeningAPlant, TheStatusBarFollowsTheLoadAndClearsWithTheCompletePicture)
{
    tvw::LargePlantOptions options;
    options.elements = MainView::kLineModelFirstElements;
    options.branches = options.elements / 200;
    ASSERT_TRUE(Open(Write("large.bin", tvw::largePlant(options).bytes())));

    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().percent, 0);
    EXPECT_EQ(heard.back().percent, 100);
    for (std::size_t k = 0; k < heard.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(heard[k].text, LoadProgressReporter::ReadingText());
        EXPECT_EQ(heard[k].shown, heard[k].percent);
        if (k > 0) {
            EXPECT_GT(heard[k].percent, heard[k - 1].percent);
        }
    }
    EXPECT_GE(heard.size(), 5u) << "the walk over the elements is counted, not only the phases";

    MainView* view = frame->View();
    EXPECT_EQ(pane->Text(), LoadProgressReporter::DrawingText());
    EXPECT_FALSE(view->PictureComplete());
    // An exported picture does not wait for the solid one.
    const QImage exported = view->RenderImage(QSize(320, 240), false);

    const QImage first = view->grabFramebuffer();
    ASSERT_TRUE(WaitFor([&] { return view->PictureComplete() && pane->Text().isEmpty(); }));
    const QImage solid = view->grabFramebuffer();
    EXPECT_NE(first, solid) << "the first frame is the line model";
    EXPECT_EQ(exported, view->RenderImage(QSize(320, 240), false));

    // The line model, drawn as the style, is the first frame.
    frame->Commands().Action(tv::cmd::View3D)->trigger();
    ASSERT_EQ(view->DrawStyle(), tv::StyleLine);
    EXPECT_EQ(view->grabFramebuffer(), first);
}

// The progress pane repaints the window while the model is half built: the
// view shows its background then, and draws nothing of the model.
TEST_F(OpeningAPlant, AViewRepaintedDuringTheLoadDrawsNoHalfBuiltModel)
{
    MainView* view = frame->View();
    ASSERT_TRUE(Open(Write("sample.bin", tvw::samplePlantBytes())));
    int framesDuringLoad = 0;
    bool loading = false;
    const auto count = QObject::connect(view, &MainView::frameDrawn, [&] { framesDuringLoad += loading ? 1 : 0; });
    const auto repaint = QObject::connect(&doc, &Document::loadProgress, [&](int) {
        loading = true;
        view->grabFramebuffer();
        loading = false;
    });
    tvw::LargePlantOptions options;
    options.elements = 6000;
    options.branches = 30;
    const bool opened = Open(Write("large.bin", tvw::largePlant(options).bytes()));
    QObject::disconnect(count);
    QObject::disconnect(repaint);
    ASSERT_TRUE(opened);
    EXPECT_EQ(framesDuringLoad, 0);
    EXPECT_FALSE(doc.Loading());
    ASSERT_TRUE(WaitFor([&] { return view->PictureComplete(); }));
}

TEST_F(OpeningAPlant, ASmallPlantIsCompleteAtOnceAndAFailedLoadClearsThePane)
{
    ASSERT_TRUE(Open(Write("sample.bin", tvw::samplePlantBytes())));
    EXPECT_TRUE(frame->View()->PictureComplete());
    EXPECT_FALSE(heard.empty());
    ASSERT_TRUE(WaitFor([&] { return pane->Text().isEmpty(); }));

    std::vector<std::uint8_t> cut = tvw::samplePlantBytes();
    cut.resize(cut.size() / 3);
    Open(Write("cut.bin", cut));
    EXPECT_TRUE(pane->Text().isEmpty()) << pane->Text().toStdString();
    EXPECT_TRUE(frame->View()->PictureComplete());
}

} // namespace
