// Dimensions in the main view: what a placed dimension draws between its nodes,
// hiding them, and the dimension mode driven by mouse events (placing with two
// clicks, hovering, dragging the leader, the parameter dialog, deleting).

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "view/dialogs/DimensionParamDialog.h"
#include "view/dialogs/DimsDialog.h"
#include "text/MessageSink.h"
#include "model/dims/DimensionObject.h"
#include "tools/writer/PlantBuilder.h"
#include "view/MainView.h"
#include "render/scene/ModelScene.h"
#include "view/ViewCommands.h"
#include "view/DimensionTool.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace tvw;

namespace {

bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class QuietSink : public tv::MessageSink {
public:
    void showMessage(const std::string&, const std::string&) override {}
};

// Two pipes of outside diameter 200: (0, 0, 0) along x to (2000, 0, 0), then
// along y to (2000, 2000, 0). Nodes 0, 1 and 2 in the view's node numbering.
std::vector<std::uint8_t> PlantBytes()
{
    PlantLayout p;
    p.systems = {"S"};
    p.materials = {"M"};
    p.sections = {{"P", 200.0f, 10.0f, "M", false}};
    p.loadGroups = {"G"};
    PlantBranch pipes;
    pipes.startNode = "10";
    pipes.start = {0, 0, 0};
    pipes.elements = {plantPipe("20", {1, 0, 0}, 2000, "P"), plantPipe("30", {0, 1, 0}, 2000, "P")};
    p.branches = {pipes};
    return PlantBuilder(p).bytes();
}

bool Red(QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; }
bool Blue(QColor c) { return c.blue() > 180 && c.red() < 80 && c.green() < 80; }

int Count(const QImage& image, QRect r, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.valid(x, y) && test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

class DimensionView : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<std::uint8_t> bytes = PlantBytes();
        path = dir.filePath("plant.bin");
        tvtest::WriteBytes(path, bytes);
        doc.SetMessageSink(&sink);
        frame = std::make_unique<MainWindow>(&doc);
        frame->resize(900, 700);
        frame->show();
        view = frame->View();
        view->axesVisible = false;   // the axis triad has red and blue in it
        ASSERT_TRUE(WaitFor([this] { return view->HasContext() && view->Camera().width > 0; }));
        ASSERT_TRUE(doc.OpenDocument(path));
        ASSERT_EQ(doc.Model().ElementCount(), 3);
        // From above, the first pipe's middle in the window's middle.
        tvtest::RunViewCommand(*view, tv::cmd::Solid);
        tvtest::RunViewCommand(*view, tv::cmd::ViewZ);
        view->Camera().centre = {1000.0, 0.0, 0.0};
        view->Camera().panX = view->Camera().panY = 0.0f;
        view->Camera().UpdateExtents();
        view->DimensionsLayer().SetColour(238, 0, 0);
    }
    void TearDown() override
    {
        if (frame)
            frame->close();
        frame.reset();
    }

    // Window position of a model point in the plane z = 0 (x right, y up).
    QPoint At(double x, double y) const
    {
        const double s = view->Camera().PixelScale();
        return QPoint(static_cast<int>(std::lround(view->Camera().width / 2.0 + (x - 1000.0) * s)),
                      static_cast<int>(std::lround(view->Camera().height / 2.0 - y * s)));
    }
    QImage Frame() { return view->RenderImage(QSize(view->Camera().width, view->Camera().height), true); }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    void Click(QPoint at)
    {
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // An isometric dimension between nodes 0 and 1, as the placing dialog makes it.
    tv::DimensionList::Ptr AddIsometric()
    {
        tv::DimensionObject a, b;
        EXPECT_TRUE(tv::DimensionObjectAt(doc.Model(), 0, a));
        EXPECT_TRUE(tv::DimensionObjectAt(doc.Model(), 1, b));
        tv::DimensionRequest r;
        r.prefix = "L";
        return doc.Dimensions().Add(tv::MakeDimension(a, b, r));
    }

    QTemporaryDir dir;
    QString path;
    QuietSink sink;
    Document doc;
    std::unique_ptr<MainWindow> frame;
    MainView* view = nullptr;
};

} // namespace

TEST_F(DimensionView, LinesAndTextAppearBetweenTheNodesOnlyWhileShown)
{
    const tv::DimensionList::Ptr d = AddIsometric();
    // Leader 3 x 200; drawn downwards (the stored +y offset enters negated), the
    // dimension line at 0.9 of it.
    ASSERT_FLOAT_EQ(d->LeaderLength(), 600.0f);
    const QPoint a = At(0, 0), b = At(2000, 0);
    const QPoint line = At(1000, -540);
    doc.Display().dimensionsShown = false;
    const QImage hidden = Frame();
    ASSERT_FALSE(hidden.isNull());
    EXPECT_EQ(Count(hidden, hidden.rect(), Red), 0);

    doc.Display().dimensionsShown = true;
    const QImage shown = Frame();
    // The dimension line across the middle, between the two nodes' columns.
    const QRect middle(a.x() + 20, line.y() - 3, b.x() - a.x() - 40, 7);
    EXPECT_GE(Count(shown, middle, Red), middle.width() / 2) << "the dimension line";
    // Both extension lines run down from the nodes.
    const QPoint foot = At(0, -300);
    EXPECT_GE(Count(shown, QRect(a.x() - 3, foot.y() - 5, 7, 10), Red), 3) << "extension line at A";
    EXPECT_GE(Count(shown, QRect(b.x() - 3, foot.y() - 5, 7, 10), Red), 3) << "extension line at B";
    // Nothing red outside the dimension's box (above the pipe, or left of A).
    EXPECT_EQ(Count(shown, QRect(0, 0, shown.width(), a.y() - 20), Red), 0);
    EXPECT_EQ(Count(shown, QRect(0, 0, a.x() - 30, shown.height()), Red), 0);
    // The text "L 2000" sits around the leader's end below the middle.
    const QPoint text = At(1000, -600);
    EXPECT_GE(Count(shown, QRect(text.x() - 80, text.y() - 40, 160, 80), Red), 30) << "the value text";

    // "View Dimensions" hides them again, and is checked only while they show.
    EXPECT_TRUE(tvtest::ViewCommandRunner(*view).Enabled(tv::cmd::ViewDimensions));
    EXPECT_TRUE(tvtest::ViewCommandRunner(*view).Checked(tv::cmd::ViewDimensions));
    tvtest::RunViewCommand(*view, tv::cmd::ViewDimensions);
    EXPECT_FALSE(doc.Display().dimensionsShown);
    EXPECT_FALSE(tvtest::ViewCommandRunner(*view).Checked(tv::cmd::ViewDimensions));
    EXPECT_EQ(Count(Frame(), hidden.rect(), Red), 0);
}

TEST_F(DimensionView, TwoClicksOnNodesOpenThePlacingDialog)
{
    tvtest::RunViewCommand(*view, tv::cmd::Dimensions);
    EXPECT_TRUE(doc.Display().dimensionsShown) << "the mode shows the dimensions";
    EXPECT_FALSE(tvtest::ViewCommandRunner(*view).Enabled(tv::cmd::DeleteAllDimensions));
    int opened = 0;
    QString info;
    bool accept = false;
    view->DimensionModeTool().SetDimsRunner([&](DimsDialog& dlg) {
        ++opened;
        info = dlg.InfoText();
        dlg.Radio(tv::DimensionChoice::DeltaX)->setChecked(true);
        dlg.PrefixEdit()->setText("dX");
        return accept ? QDialog::Accepted : QDialog::Rejected;
    });
    const QPoint first = At(0, 0), second = At(2000, 0);
    Click(first);
    EXPECT_EQ(view->DimensionModeTool().FirstNode(), 0);
    Click(first);
    EXPECT_EQ(view->DimensionModeTool().FirstNode(), -1) << "the same node twice forgets it";

    Click(first);
    Click(second);
    EXPECT_EQ(opened, 1);
    // Node 0 starts the branch: its own pipe is the first object.
    EXPECT_TRUE(info.startsWith("( Run )\nL  = 2000.000 (2.0 m.)\ndX = 2000.00 (  2.0 m.)")) << info.toStdString();
    EXPECT_TRUE(doc.Dimensions().Empty()) << "Cancel places nothing";

    accept = true;
    Click(first);
    Click(second);
    ASSERT_EQ(doc.Dimensions().Size(), 1u);
    const tv::Dimension& d = *doc.Dimensions().Items()[0];
    EXPECT_EQ(d.type, tv::kDimDeltaX);
    EXPECT_FLOAT_EQ(d.value, 2000.0f);
    EXPECT_EQ(d.prefix, "dX");
    EXPECT_EQ(view->DimensionModeTool().FirstNode(), -1);
    EXPECT_TRUE(tvtest::ViewCommandRunner(*view).Enabled(tv::cmd::DeleteAllDimensions));
}

TEST_F(DimensionView, HoverDragEditAndDelete)
{
    tvtest::RunViewCommand(*view, tv::cmd::Dimensions);
    const tv::DimensionList::Ptr d = AddIsometric();
    view->DimensionsLayer().SetColour(0, 0, 238);
    // The anchor at the end of A's extension line, away from every node.
    const QPoint anchor = At(0, -600);
    Send(QEvent::MouseMove, anchor, Qt::NoButton);
    EXPECT_EQ(view->DimensionsLayer().Hovered(), d->id);
    const QImage hovered = Frame();
    EXPECT_GT(Count(hovered, hovered.rect(), Red), 0) << "the hovered dimension turns red";
    EXPECT_EQ(Count(hovered, hovered.rect(), Blue), 0);
    Send(QEvent::MouseMove, At(1000, 1500), Qt::NoButton);
    EXPECT_EQ(view->DimensionsLayer().Hovered(), -1);
    EXPECT_GT(Count(Frame(), hovered.rect(), Blue), 0) << "the others take the dimension colour";

    // Dragging 60 pixels up lengthens the leader by 60 pixels in model units.
    Send(QEvent::MouseMove, anchor, Qt::NoButton);
    ASSERT_EQ(view->DimensionsLayer().Hovered(), d->id);
    Send(QEvent::MouseButtonPress, anchor, Qt::LeftButton);
    Send(QEvent::MouseMove, anchor - QPoint(0, 60), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, anchor - QPoint(0, 60), Qt::NoButton);
    const float expected = 600.0f + std::trunc(60.0f / static_cast<float>(view->Camera().PixelScale()));
    EXPECT_FLOAT_EQ(d->LeaderLength(), expected);
    EXPECT_EQ(d->leader[0], d->leader[2]);
    EXPECT_EQ(doc.Dimensions().Size(), 1u) << "a drag places nothing";

    // A double-click on the highlighted dimension edits it ...
    const QPoint moved = At(0, -expected);
    Send(QEvent::MouseMove, moved, Qt::NoButton);
    ASSERT_EQ(view->DimensionsLayer().Hovered(), d->id);
    int answer = QDialog::Accepted;
    view->DimensionModeTool().SetParamRunner([&](DimensionParamDialog& p) {
        if (answer != QDialog::Accepted)
            return answer;
        EXPECT_EQ(p.leader->value(), static_cast<int>(expected));
        EXPECT_EQ(p.value->text(), "2000.0");
        p.shiftX->setValue(12);
        p.value->setText("1999.5");
        p.postfix->setText("mm");
        p.mirror->setChecked(true);
        return answer;
    });
    Send(QEvent::MouseButtonDblClick, moved, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, moved, Qt::NoButton);
    EXPECT_EQ(d->shiftX, 12);
    EXPECT_FLOAT_EQ(d->value, 1999.5f);
    EXPECT_EQ(d->postfix, "mm");
    EXPECT_TRUE(d->mirror);
    EXPECT_FLOAT_EQ(d->LeaderLength(), -expected) << "the mirror turns the leader";

    // ... and its "Delete" removes it.
    Send(QEvent::MouseMove, At(0, expected), Qt::NoButton);
    ASSERT_EQ(view->DimensionsLayer().Hovered(), d->id);
    answer = DimensionParamDialog::Deleted;
    Send(QEvent::MouseButtonDblClick, At(0, expected), Qt::LeftButton);
    EXPECT_TRUE(doc.Dimensions().Empty());
}

TEST_F(DimensionView, DeleteAllOnlyOnYes)
{
    AddIsometric();
    AddIsometric();
    struct Case {
        int answer;
        std::size_t left;
    } cases[] = {{QMessageBox::No, 2}, {QMessageBox::Cancel, 2}, {QMessageBox::Yes, 0}};
    for (const Case& c : cases) {
        int asked = 0;
        view->SetQuestionRunner([&] {
            ++asked;
            return c.answer;
        });
        tvtest::RunViewCommand(*view, tv::cmd::DeleteAllDimensions);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(doc.Dimensions().Size(), c.left) << c.answer;
    }
    // Reloading the file keeps the dimensions.
    AddIsometric();
    ASSERT_TRUE(doc.Reload());
    EXPECT_EQ(doc.Dimensions().Size(), 1u);
}
