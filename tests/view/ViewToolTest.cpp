// A mode object set on the main view gets the view's input and overlay, can
// take an event away from the view's own handling, and is let go when another
// mode is chosen; the picking modes' commands set their own tools.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"
#include "view/DimensionTool.h"
#include "view/InfoTool.h"
#include "view/SelectTool.h"
#include "view/ViewTool.h"

#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

class RecordingTool : public tv::ViewTool {
public:
    void Activate() override { log += "activate "; }
    void Deactivate() override { log += "deactivate "; }
    bool MousePress(int, int) override { log += "press "; return false; }
    bool MouseRelease(int, int) override { log += "release "; return false; }
    bool DoubleClick(int, int) override { log += "double "; return true; }
    void DrawOverlay() override { ++overlays; }
    std::string log;
    int overlays = 0;
};

TEST(ViewTool, GetsTheInputAndOverlayUntilAnotherModeIsChosen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sample.bin");
    tvtest::WriteBytes(path, tvw::samplePlantBytes());
    Document doc;
    MainWindow frame(&doc);
    frame.resize(800, 600);
    frame.show();
    MainView* view = frame.View();
    ASSERT_TRUE(tvtest::WaitFor([&] { return view->HasContext(); }));
    ASSERT_TRUE(doc.OpenDocument(path));
    tvtest::RunViewCommand(*view, tv::cmd::Text);

    RecordingTool tool;
    view->SetTool(&tool);
    EXPECT_EQ(view->Tool(), &tool);
    const QPoint at(400, 300);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    EXPECT_EQ(tool.log, "activate press release double ");
    EXPECT_FALSE(view->RenderImage(view->size(), false).isNull());
    EXPECT_GT(tool.overlays, 0);

    // Choosing a mode of the view's own lets the tool go; input no longer reaches it.
    tvtest::RunViewCommand(*view, tv::cmd::RotateModel);
    EXPECT_EQ(view->Tool(), nullptr);
    EXPECT_EQ(tool.log, "activate press release double deactivate ");
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    EXPECT_EQ(tool.log, "activate press release double deactivate ");
}

TEST(ViewTool, EachPickingModeCommandSetsItsToolAndRotateLetsItGo)
{
    Document doc;
    MainWindow frame(&doc);
    MainView* view = frame.View();
    const struct {
        int command;
        int mode;
        tv::ViewTool* tool;
    } cases[] = {
        {tv::cmd::NodeInfo, tv::ModeNodeInfo, &view->InfoModeTool()},
        {tv::cmd::ElementInfo, tv::ModeElementInfo, &view->InfoModeTool()},
        {tv::cmd::ShowLocalAxis, tv::ModeElementInfo, &view->InfoModeTool()},
        {tv::cmd::Distance, tv::ModeDistance, &view->InfoModeTool()},
        {tv::cmd::Dimensions, tv::ModeDimension, &view->DimensionModeTool()},
        {tv::cmd::Select, tv::ModeSelect, &view->SelectModeTool()},
    };
    for (const auto& k : cases) {
        tvtest::RunViewCommand(*view, k.command);
        EXPECT_EQ(view->Mode(), k.mode) << k.command;
        EXPECT_EQ(view->Tool(), k.tool) << k.command;
        tvtest::RunViewCommand(*view, tv::cmd::RotateModel);
        EXPECT_EQ(view->Tool(), nullptr) << k.command;
    }
    // Only "Show local axis" turns a click in the element mode into the axes toggle.
    tvtest::RunViewCommand(*view, tv::cmd::ShowLocalAxis);
    EXPECT_TRUE(view->InfoModeTool().LocalAxes());
    tvtest::RunViewCommand(*view, tv::cmd::ElementInfo);
    EXPECT_FALSE(view->InfoModeTool().LocalAxes());
}

}  // namespace
