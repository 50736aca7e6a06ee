// The information window, the find-node dialog and the view's information
// modes: clicks and double-clicks open the window with the text of what was
// hit, the find command marks a node (drawn as a green sphere) and flies to it.

#include "tests/viewer/ViewerTestSupport.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "view/dialogs/FindDialog.h"
#include "view/dialogs/InformationDialog.h"
#include "settings/AppSettings.h"
#include "geometry/elements/Element.h"
#include "model/info/InfoText.h"
#include "tests/model/InfoFixture.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"
#include "view/InfoTool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

namespace {

using tvtest::WaitFor;

class QuietSink : public tv::MessageSink {
public:
    void showMessage(const std::string&, const std::string&) override {}
};

// Converts the model's text to a QString and turns each "\r\n" into "\n", so it can be compared
// with what the window shows; a lone "\r" is left as it is.
QString Shown(std::string text)
{
    QString s = QString::fromStdString(text);
    s.replace("\r\n", "\n");
    return s;
}

// What the view's information window showed.
struct Opened {
    // Stays -1 when an entry is made without a window kind; the tests compare it with the
    // information kinds.
    int kind = -1;
    QString text;
};

// The info plant loaded in a main frame, with the runners of the modal dialogs
// replaced so that a test sees what opens.
class InfoView : public ::testing::Test {
protected:
    // The ASSERTs stop the setup on the first failure, and gtest then skips the test body. The
    // wait for a context and a camera width comes before the file is opened, because every test
    // renders or picks in this view.
    void SetUp() override
    {
        const std::vector<std::uint8_t> bytes = tvtest::InfoPlant().bytes();
        path = dir.filePath("info.bin");
        tvtest::WriteBytes(path, bytes);
        doc.SetMessageSink(&sink);
        frame = std::make_unique<MainWindow>(&doc);
        frame->resize(900, 700);
        frame->show();
        view = frame->View();
        ASSERT_TRUE(WaitFor([this] { return view->HasContext() && view->Camera().width > 0; }));
        ASSERT_TRUE(doc.OpenDocument(path));
        // The info plant has five elements; tests below use element positions 0, 1, 3 and 4 and
        // node positions up to 3.
        ASSERT_EQ(doc.Model().ElementCount(), 5);
        // Stands in for the dialog's modal run. It records the window's kind and text, then
        // presses a button so the window finishes at once, and hands the result that button set
        // back as the run's result.
        view->InfoModeTool().SetRunner([this](InformationDialog& w) {
            opened.push_back({w.Kind(), w.Text()});
            // pressGoInTable can stay set across modes, but the button is visible only for element
            // windows (see the last test), so a node window is still closed.
            if (pressGoInTable && w.GoInTableButton()->isVisibleTo(&w))
                w.GoInTableButton()->click();
            else
                w.CloseButton()->click();
            return w.result();
        });
    }
    void TearDown() override
    {
        if (frame)
            frame->close();
        frame.reset();
    }

    // Looks at a model point from above with it in the middle of the window;
    // returns that window point.
    QPoint Centre(const std::array<double, 3>& p)
    {
        tvtest::RunViewCommand(*view, tv::cmd::ViewZ);
        view->Camera().centre = p;
        view->Camera().panX = view->Camera().panY = 0.0f;
        view->Camera().UpdateExtents();
        return QPoint(view->Camera().width / 2, view->Camera().height / 2);
    }
    // NodePoint fails for a node that cannot be shown. The EXPECT lets the test go on, and then p
    // stays (0, 0, 0) and the origin is centred.
    QPoint CentreOnNode(int node)
    {
        std::array<double, 3> p{};
        EXPECT_TRUE(view->Layers()->NodePoint(node, p));
        return Centre(p);
    }
    // `held` is the button state after the event, so a press passes the left button and a release
    // passes none. Move events name no button at all.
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
    // The events of a double-click in the order the window system sends them.
    void DoubleClick(QPoint at)
    {
        Click(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // Expected window text, built from the model with the document's language and the currently
    // selected break, in the form the view hands to the window.
    std::string Text(int kind, int first, int second)
    {
        return tv::InformationText(kind, doc.Model(), first, second, doc.Language(), doc.Display().result.selectedBreak);
    }

    QTemporaryDir dir;
    QString path;
    QuietSink sink;
    Document doc;
    std::unique_ptr<MainWindow> frame;
    MainView* view = nullptr;
    // One entry per window the runner saw, in the order the windows opened.
    std::vector<Opened> opened;
    bool pressGoInTable = false;
};

// Counts pixels in the square of side 2 * half + 1 around centre that are clearly green: green
// above both red and blue by more than 60. Pixels outside the image are skipped, so with half = 12
// at most 625 pixels count.
int GreenPixels(const QImage& image, QPoint centre, int half)
{
    int n = 0;
    for (int y = centre.y() - half; y <= centre.y() + half; ++y)
        for (int x = centre.x() - half; x <= centre.x() + half; ++x) {
            if (!image.valid(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            n += c.green() > c.red() + 60 && c.green() > c.blue() + 60 ? 1 : 0;
        }
    return n;
}

} // namespace

TEST_F(InfoView, ModeClicksOpenTheWindowOfWhatWasHit)
{
    // Node information: node 20 is element position 1.
    tvtest::RunViewCommand(*view, tv::cmd::NodeInfo);
    Click(CentreOnNode(1));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, tv::InfoNode);
    // A node window names a single object, so the second position is -1.
    EXPECT_EQ(opened[0].text, Shown(Text(tv::InfoNode, 1, -1)));
    EXPECT_TRUE(opened[0].text.startsWith("\t\tLabel of node : 20\n")) << opened[0].text.toStdString();
    // The view is frozen while the window is modal and must come back to normal afterwards.
    EXPECT_FALSE(view->Frozen()) << "the view is released after the window";

    // Element information: the middle of the pipe from 10 to 20; "Go in table >>" asks for the table.
    bool tableAsked = false;
    QObject::connect(view, &MainView::resultsTableRequested, [&] { tableAsked = true; });
    pressGoInTable = true;
    tvtest::RunViewCommand(*view, tv::cmd::ElementInfo);
    // The middle of the pipe from node 10 (position 0) to node 20 (position 1) is element 0; its
    // expected text takes both end nodes, 0 and 1.
    Click(Centre({1000.0, 0.0, 0.0}));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].kind, tv::InfoElement);
    EXPECT_EQ(opened[1].text, Shown(Text(tv::InfoElement, 0, 1)));
    EXPECT_TRUE(opened[1].text.contains("Selected element: 10 - 20  ( Pipe )"));
    EXPECT_TRUE(tableAsked);
    pressGoInTable = false;

    // Distance: the first click only marks its node; the second opens the window.
    tvtest::RunViewCommand(*view, tv::cmd::Distance);
    // In distance mode the first click only picks node 1 and opens nothing; the count stays at the
    // two earlier windows.
    Click(CentreOnNode(1));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(view->PickedObject(), 1);
    // The node clicked first comes first in the heading ("20 - 10"), and DX comes out negative
    // with node 10 clicked second, so the order of the clicks sets the sign.
    Click(CentreOnNode(0));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].kind, tv::InfoDistance);
    EXPECT_TRUE(opened[2].text.startsWith(" Distance between nodes 20 - 10 :  2000.000\n")) << opened[2].text.toStdString();
    EXPECT_TRUE(opened[2].text.contains(" DX =   -2000.00\n"));
    // After the second click the picked node is dropped, so the next click begins a new pair.
    EXPECT_EQ(view->PickedObject(), -1);

    // A click on empty space opens nothing.
    tvtest::RunViewCommand(*view, tv::cmd::NodeInfo);
    // The point lies 3000 units up, away from every element, so the click hits nothing.
    Click(Centre({1000.0, 3000.0, 0.0}));
    EXPECT_EQ(opened.size(), 3u);
}

// ShowLocalAxis reuses the element-information mode. While it is active, a click flips the
// element's axesShown on both its fine and its coarse copy instead of opening a window.
TEST_F(InfoView, LocalAxisStateTogglesAxesInsteadOfOpening)
{
    tvtest::RunViewCommand(*view, tv::cmd::ShowLocalAxis);
    ASSERT_EQ(view->Mode(), tv::ModeElementInfo);
    const QPoint pipe = Centre({1000.0, 0.0, 0.0});
    Click(pipe);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(doc.Model().GetElement(0)->axesShown, 1);
    EXPECT_EQ(doc.Model().GetCoarseElement(0)->axesShown, 1);
    Click(pipe);
    EXPECT_EQ(doc.Model().GetElement(0)->axesShown, 0);
    // The third click turns the axes on again, so RemoveLocalAxis has something to clear on both
    // copies.
    Click(pipe);
    tvtest::RunViewCommand(*view, tv::cmd::RemoveLocalAxis);
    EXPECT_EQ(doc.Model().GetElement(0)->axesShown, 0);
    EXPECT_EQ(doc.Model().GetCoarseElement(0)->axesShown, 0);
}

TEST_F(InfoView, HoverMarksTheObjectUnderTheCursor)
{
    // In the element mode the hovered element's end node is marked with its start.
    tvtest::RunViewCommand(*view, tv::cmd::ElementInfo);
    // Hovering element 0 also picks its end node 1, so both ends are marked.
    Send(QEvent::MouseMove, Centre({1000.0, 0.0, 0.0}), Qt::NoButton);
    EXPECT_EQ(view->HoveredObject(), 0);
    EXPECT_EQ(view->PickedObject(), 1);
    Send(QEvent::MouseMove, Centre({1000.0, 3000.0, 0.0}), Qt::NoButton);
    EXPECT_EQ(view->HoveredObject(), -1);
    EXPECT_EQ(view->PickedObject(), -1);
    // In the node mode only the hovered node.
    tvtest::RunViewCommand(*view, tv::cmd::NodeInfo);
    // In node mode a hover sets only the hovered node; nothing is picked.
    Send(QEvent::MouseMove, CentreOnNode(2), Qt::NoButton);
    EXPECT_EQ(view->HoveredObject(), 2);
    EXPECT_EQ(view->PickedObject(), -1);
}

TEST_F(InfoView, DoubleClickOpensNodeOrElementInformation)
{
    // Double-clicks need no information mode; they work in the default rotate mode.
    ASSERT_EQ(view->Mode(), tv::ModeRotate);
    DoubleClick(CentreOnNode(3));
    // The point (2300, 1300) lies on element 3, whose end nodes are positions 3 and 4.
    DoubleClick(Centre({2300.0, 1300.0, 0.0}));  // the pipe from LONGLAB1 to 40
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].kind, tv::InfoNode);
    EXPECT_TRUE(opened[0].text.startsWith("\t\tLabel of node : LONGLAB1\n"));
    EXPECT_EQ(opened[1].kind, tv::InfoElement);
    EXPECT_EQ(opened[1].text, Shown(Text(tv::InfoElement, 3, 4)));
}

TEST_F(InfoView, FindMarksInformsClearsAndReportsMissingLabels)
{
    std::vector<QString> notFound;
    const QPoint middle = CentreOnNode(1);
    const QImage before = view->RenderImage(QSize(view->Camera().width, view->Camera().height), true);

    // -2 is never a node position, so it shows whether the runner ran at all; -1 means no node is
    // marked.
    int marked = -2, cleared = -2;
    QImage withMark;
    view->SetFindRunner([&](FindDialog& d) {
        d.SetNotFoundNotifier([&](QWidget*, const QString& text, const QString& caption) {
            notFound.push_back(caption + "|" + text);
        });
        // A label has at most 8 characters; "LONGLAB1" fills this limit.
        EXPECT_EQ(d.LabelEdit()->maxLength(), 8);
        d.LabelEdit()->setText("20");
        d.FindButton()->click();
        marked = doc.MarkedNode();
        EXPECT_TRUE(view->Frozen()) << "the view stays frozen while the dialog is open";
        // Rendered while the dialog is open, so the image holds the mark the find made.
        withMark = view->RenderImage(QSize(view->Camera().width, view->Camera().height), true);
        // Information opens the information window through the info tool's runner, which adds the
        // only entry to `opened`.
        d.InformationButton()->click();
        d.ClearButton()->click();
        cleared = doc.MarkedNode();
        // An unknown label is reported through the notifier both by Find and by Information, which
        // gives the two identical messages checked below.
        d.LabelEdit()->setText("nope");
        d.FindButton()->click();
        d.InformationButton()->click();
        d.CancelButton()->click();
        return d.result();
    });
    tvtest::RunViewCommand(*view, tv::cmd::FindNode);

    EXPECT_EQ(marked, 1);
    EXPECT_EQ(cleared, -1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, tv::InfoNode);
    EXPECT_EQ(opened[0].text, Shown(Text(tv::InfoNode, 1, -1)));
    EXPECT_EQ(notFound, (std::vector<QString>{"Search error !|Node not found", "Search error !|Node not found"}));
    EXPECT_FALSE(view->Frozen());
    ASSERT_TRUE(view->FindDialogPosition().has_value()) << "the dialog reopens where it was closed";

    // The marked node carries a green sphere.
    EXPECT_GT(GreenPixels(withMark, middle, 12), GreenPixels(before, middle, 12) + 60);
}

TEST_F(InfoView, FindAndZoomFliesToTheNode)
{
    std::array<double, 3> node{};
    ASSERT_TRUE(view->Layers()->NodePoint(3, node));
    // Zoomed out so far that the node's element (the pipe of 1000 from LONGLAB1)
    // covers less than 5 % of the window: the flight zooms in until it covers 10 %.
    tv::Camera& camera = view->Camera();
    // With a scale of 40 the 1000-long pipe covers `pixels` = 1000 * pixelsPerUnit / 40 on screen,
    // which the ASSERT holds to at most 5 % of the shorter side.
    camera.centre = {0.0, 0.0, 0.0};
    camera.scale = 40.0;
    camera.UpdateExtents();
    const double pixels = 1000.0 * camera.pixelsPerUnit / camera.scale;
    const double shorter = std::min(camera.width, camera.height);
    ASSERT_LE(pixels, 0.05 * shorter);
    view->SetFindRunner([&](FindDialog& d) {
        d.LabelEdit()->setText("LONGLAB1");
        d.ZoomButton()->click();
        d.CancelButton()->click();
        return d.result();
    });
    tvtest::RunViewCommand(*view, tv::cmd::FindNode);
    EXPECT_EQ(doc.MarkedNode(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(camera.centre[k], node[k], 1e-6);
    EXPECT_EQ(camera.panX, 0.0f);
    // On-screen size is inversely proportional to scale, so covering 10 % needs scale * pixels /
    // (0.1 * shorter). For example, with 20 pixels on a shorter side of 600, 40 * 20 / 60 gives
    // about 13.3.
    EXPECT_NEAR(camera.scale, 40.0 * pixels / (0.1 * shorter), 1e-9);
    EXPECT_EQ(view->UserCentreNode(), -1);
}

TEST(InformationWindow, ButtonsFontAndRememberedPlace)
{
    const tvtest::InfoPlant plant;
    auto model = plant.load();
    ASSERT_NE(model, nullptr);
    // Holds one optional window rectangle per information kind; a window that remembers into it
    // stores its place when it closes.
    InformationDialog::Places places;

    {
        // The window takes the kind, the two object positions and a language; the two texts below
        // show that 1 and 2 give different languages.
        InformationDialog node(tv::InfoNode, *model, 1, -1, 1);
        node.RememberPlacesIn(&places);
        EXPECT_EQ(node.windowTitle(), "Information Window");
        EXPECT_TRUE(node.Edit()->isReadOnly());
        EXPECT_FALSE(node.GoInTableButton()->isVisibleTo(&node));
        EXPECT_EQ(node.Edit()->palette().color(QPalette::Base), QColor(255, 255, 224));
        EXPECT_EQ(node.Text(), Shown(tv::NodeInfoText(*model, 1, 1, -1)));
        node.show();
        node.resize(300, 380);
        // A resize takes effect through events, so the test waits. A width below 490 is raised to
        // 505.
        ASSERT_TRUE(WaitFor([&] { return node.width() >= 490; }));
        EXPECT_EQ(node.width(), 505) << "narrower than 490 becomes 505";
        // The edit keeps a 3-pixel margin on each side and leaves 35 pixels at the bottom. The 180
        // x 26 button sits 10 pixels from the right edge and 3 pixels above the bottom.
        EXPECT_EQ(node.Edit()->geometry(), QRect(3, 3, 505 - 6, node.height() - 35));
        EXPECT_EQ(node.GoInTableButton()->geometry(), QRect(505 - 190, node.height() - 29, 180, 26));
        node.resize(640, 420);
        ASSERT_TRUE(WaitFor([&] { return node.width() == 640; }));
        node.CloseButton()->click();
        // Close does not ask for the table; only "Go in table" does.
        EXPECT_FALSE(node.GoToTable());
    }
    // Read after the window's scope has ended, so the place was stored when the window closed.
    const auto rect = places[tv::InfoNode];
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(rect->size(), QSize(640, 420));
    EXPECT_FALSE(places[tv::InfoElement].has_value()) << "each kind has its own";
    {
        // A second window of the same kind opens at the remembered size, 640 x 420, not at the
        // minimum width.
        InformationDialog again(tv::InfoNode, *model, 0, -1, 2);
        again.RememberPlacesIn(&places);
        EXPECT_EQ(again.size(), QSize(640, 420));
        EXPECT_TRUE(again.Text().startsWith(QString::fromUtf8("\t\tМетка узла : 10")));
    }

    tv::AppSettings settings;
    // A window given settings writes the chosen font into them.
    InformationDialog element(tv::InfoElement, *model, 1, 2, 1, nullptr, &settings);
    element.RememberPlacesIn(&places);
    EXPECT_TRUE(element.GoInTableButton()->isVisibleTo(&element));
    QFont chosen("DejaVu Sans Mono");
    chosen.setPixelSize(17);
    chosen.setItalic(true);
    chosen.setWeight(QFont::Bold);
    // Replaces the font dialog, so the button's click takes `chosen` as if the user had picked it.
    element.SetFontChooser([&](QWidget*, const QFont&) { return std::optional<QFont>(chosen); });
    element.FontButton()->click();
    // The stored record keeps the pixel size as a negative height (-17), bold as weight 700 and
    // italic as 1.
    const SettingFont now = settings.Fonts().information;
    EXPECT_EQ(now.faceName, "DejaVu Sans Mono");
    EXPECT_EQ(now.height, -17);
    EXPECT_EQ(now.weight, 700);
    EXPECT_EQ(now.italic, 1);
    EXPECT_EQ(element.Edit()->font().pixelSize(), 17);
    EXPECT_TRUE(element.Edit()->font().italic());
    // "Go in table" ends the window with GoToTable set, and the element kind gets its own
    // remembered place.
    element.GoInTableButton()->click();
    EXPECT_TRUE(element.GoToTable());
    EXPECT_TRUE(places[tv::InfoElement].has_value());
}
