// In a real window: a file's dimensions and view come back when it is opened
// again after another file, a damaged saved item opens the file anyway, and a
// band over supports in the symbol scale mode makes their symbols larger.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "settings/AppSettings.h"
#include "geometry/supports/SupportBase.h"
#include "model/dims/Dimension.h"
#include "text/MessageSink.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "render/scene/ModelScene.h"
#include "view/ViewCommands.h"
#include "view/SetScaleDialog.h"
#include "view/SymbolScaleTool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Pumps the Qt event loop in slices of up to 20 ms until the condition holds or 5000 ms have
// passed, then checks the condition once more, so a condition that became true during the last
// pass still counts.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Discards every message the document reports, so the tests run without any output from that
// route.
class QuietSink : public tv::MessageSink {
public:
    void showMessage(const std::string&, const std::string&) override {}
};

// Each test gets a fresh window over one document and two files in a temporary directory; both
// files hold the same sample plant bytes, so only their paths tell them apart.
class SavedViewWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        first = dir.filePath("first.bin");
        second = dir.filePath("second.bin");
        tvtest::WriteBytes(first, tvw::samplePlantBytes());
        tvtest::WriteBytes(second, tvw::samplePlantBytes());
        doc.SetMessageSink(&sink);
        frame = std::make_unique<MainWindow>(&doc);
        frame->resize(900, 700);
        frame->show();
        view = frame->View();
        // The camera must have a positive width before a test runs, because Ink renders at the
        // camera size and the band corners are taken from it.
        ASSERT_TRUE(WaitFor([this] { return view->HasContext() && view->Camera().width > 0; }));
    }
    void TearDown() override
    {
        // The window is closed and destroyed here, while the document it was built on still
        // exists.
        if (frame)
            frame->close();
        frame.reset();
    }
    // Counts pixels whose HSL lightness is below 200 in an image rendered at the camera size; a
    // white background pixel has lightness 255 and is not counted.
    int Ink()
    {
        const QImage image = view->RenderImage(QSize(view->Camera().width, view->Camera().height), true);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y).lightness() < 200 ? 1 : 0;
        return n;
    }
    // A move reports no button as the one that changed, while a press or release reports the left
    // button; held is the button state after the event, so a release passes NoButton.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }

    QTemporaryDir dir;
    QString first, second;
    QuietSink sink;
    // Members are destroyed in reverse order: frame goes before doc, which goes before sink and
    // dir.
    Document doc;
    std::unique_ptr<MainWindow> frame;
    MainView* view = nullptr;
};

}  // namespace

// State set for the first file must come back after the second file has been opened in between.
TEST_F(SavedViewWindow, DimensionsAndViewComeBackWhenTheFileIsOpenedAgain)
{
    ASSERT_TRUE(doc.OpenDocument(first));
    tv::Dimension d;
    d.b = {1000.0f, 0.0f, 0.0f};
    d.value = 1000.0f;
    d.prefix = "L";
    d.comment = "kept";
    doc.Dimensions().Add(d);
    view->Camera().phi = 120;
    view->Camera().theta = 40;
    view->Camera().scale = 0.25;
    view->Camera().UpdateExtents();
    doc.Display().labelsValue = tv::kDisplayShown;

    // Another file, and a different view and no dimensions meanwhile.
    ASSERT_TRUE(doc.OpenDocument(second));
    // Clearing the dimensions and resetting the camera and labels after the switch shows that what
    // comes back for the first file is not simply left over from the second.
    doc.Dimensions().Clear();
    view->Camera().phi = 10;
    view->Camera().theta = 10;
    view->Camera().scale = 1.0;
    doc.Display().labelsValue = tv::kDisplayHidden;

    ASSERT_TRUE(doc.OpenDocument(first));
    ASSERT_EQ(doc.Dimensions().Size(), 1u);
    const tv::Dimension& back = *doc.Dimensions().Items()[0];
    EXPECT_EQ(back.prefix, "L");
    EXPECT_EQ(back.comment, "kept");
    EXPECT_TRUE(doc.Display().dimensionsShown) << "dimensions are shown from the start";
    EXPECT_TRUE(tvtest::ViewCommandRunner(*view).Checked(tv::cmd::ViewDimensions));
    // These are compared exactly, or within a few ULPs for the double scale, so the restored
    // values must equal the ones set above.
    EXPECT_EQ(back.b.x, 1000.0f);
    EXPECT_EQ(view->Camera().phi, 120);
    EXPECT_EQ(view->Camera().theta, 40);
    EXPECT_DOUBLE_EQ(view->Camera().scale, 0.25);
    EXPECT_EQ(doc.Display().labelsValue, tv::kDisplayShown);
}

// A saved item that cannot be read, or one for an older copy of the file,
// never stands in the way of opening it.
TEST_F(SavedViewWindow, DamagedOrOutdatedItemsLeaveTheFileOpening)
{
    ASSERT_TRUE(doc.OpenDocument(first));
    const std::string name = doc.FilePath().toStdString();
    // Saving stores an item under the file's path; its time and data are kept as the known good
    // values that each case changes.
    tvtest::RunViewCommand(*view, tv::cmd::SaveText);
    const ModelSaveItem* saved = doc.Settings().Record().FindItem(name);
    ASSERT_NE(saved, nullptr);
    const std::string time = saved->ModifyDateTime;
    const std::string good = saved->Data;

    QString note;
    QObject::connect(view, &MainView::statusNote, [&note](const QString& t) { note = t; });
    struct Case {
        const char* name;
        std::string data, time;
        bool noted;
    };
    const Case cases[] = {
        {"damaged after the camera", good.substr(0, good.find('\n') + 1) + "garbage", time, true},
        {"not a saved view at all", "\x01\x02 not a view", time, true},
        {"written for an older copy of the file", good, "01.01.2001 00:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The note is cleared so that a note from one case cannot satisfy the next.
        note.clear();
        // Leaving the file saves its view, so the item is planted while another file is shown.
        ASSERT_TRUE(doc.OpenDocument(second));
        doc.Settings().Record().SaveItem(ModelSaveItem(name, c.data, c.time));
        ASSERT_TRUE(doc.OpenDocument(first));
        // A model with elements shows that the file opened despite the planted item.
        EXPECT_EQ(doc.Model().ElementCount() > 0, true);
        EXPECT_EQ(!note.isEmpty(), c.noted) << note.toStdString();
    }
}

// A saved window rectangle comes from a file anyone can edit: one larger than
// the screen is shrunk onto it, one on no screen leaves the window where it is.
TEST_F(SavedViewWindow, SavedWindowRectanglesStayOnTheScreen)
{
    ASSERT_TRUE(doc.OpenDocument(first));
    const std::string name = doc.FilePath().toStdString();
    tvtest::RunViewCommand(*view, tv::cmd::SaveText);
    const ModelSaveItem* saved = doc.Settings().Record().FindItem(name);
    ASSERT_NE(saved, nullptr);
    const std::string time = saved->ModifyDateTime;
    // The view line begins with the caption count and left, top, bottom, right.
    const std::string good = saved->Data;
    // Steps past five space-separated fields, the caption count and the four rectangle numbers;
    // for "0 10 10 700 900 x", afterRect ends up at "x".
    std::size_t afterRect = 0;
    for (int field = 0; field < 5; ++field)
        afterRect = good.find(' ', afterRect) + 1;
    const std::string rest = good.substr(afterRect);
    // The available area is read once from the screen the window is on now.
    const QRect available = frame->screen()->availableGeometry();

    struct Case {
        const char* what;
        const char* rect;  // left top bottom right
        bool moves;
    } cases[] = {
        {"larger than the screen", "10 10 32010 32010", true},
        {"far off every screen", "50000 50000 50600 50800", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(doc.OpenDocument(second));
        // A known rectangle is set before each case, so any move made while reopening can be seen.
        frame->setGeometry(QRect(40, 40, 900, 700));
        const QRect before = frame->geometry();
        // Rebuilds the item with caption count 0 and the case's rectangle, followed by the rest of
        // the good data unchanged.
        doc.Settings().Record().SaveItem(ModelSaveItem(name, "0 " + std::string(c.rect) + " " + rest, time));
        ASSERT_TRUE(doc.OpenDocument(first));
        QApplication::processEvents();
        const QRect after = frame->geometry();
        // Both cases must end inside the available area: the oversized one after shrinking, and
        // the off-screen one because it keeps the starting rectangle, which must itself fit on the
        // screen.
        EXPECT_TRUE(available.contains(after)) << after.x() << "," << after.y() << " " << after.width() << "x"
                                               << after.height();
        if (!c.moves) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_NE(after, before);
        }
    }
}

// "Load text" puts the first legend back at its corner, with a saved view or without.
TEST_F(SavedViewWindow, LoadTextPutsTheFirstLegendBack)
{
    ASSERT_TRUE(doc.OpenDocument(first));
    tv::LegendLayer& legends = frame->Scene()->Legends();
    // The first pass runs without a saved item and the second saves one first, so both paths of
    // Load text are checked.
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "with a saved view" : "without one");
        if (saved)
            tvtest::RunViewCommand(*view, tv::cmd::SaveText);
        // The legend is moved to odd values so the checks can only pass if Load text resets them.
        legends.first = {12, 34, 56};
        tvtest::RunViewCommand(*view, tv::cmd::LoadText);
        // The corner is 350 pixels in from the camera's right edge; with a camera 850 wide, x must
        // be 500.
        EXPECT_EQ(legends.first.x, view->Camera().width - 350);
        EXPECT_EQ(legends.first.y, 15);
        EXPECT_EQ(legends.first.interval, 100);
    }
}

TEST_F(SavedViewWindow, BandOverSupportsWithANewScaleEnlargesTheirSymbols)
{
    ASSERT_TRUE(doc.OpenDocument(first));
    ASSERT_GT(doc.Model().SupportCount(), 0);
    // The symbols of every kind the plant has are switched on.
    for (int b = 0; b < 16; ++b) {
        const auto bit = static_cast<std::uint16_t>(1u << b);
        if (doc.ViewComponents().Present(bit) && !doc.ViewComponents().Shown(bit))
            doc.ToggleSymbols(bit);
    }
    // Both Ink measurements are taken in the solid mode, so a change comes from the symbols and
    // not from the drawing mode.
    tvtest::RunViewCommand(*view, tv::cmd::Solid);
    const int before = Ink();
    tvtest::RunViewCommand(*view, tv::cmd::SymbolScale);
    ASSERT_EQ(view->Mode(), tv::ModeSymbolScale);

    float entered = 0.0f;
    int dialogs = 0;
    // Cancelling changes nothing.
    view->ScaleTool().SetDialogRunner([&](SetScaleDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    // The band runs from near the top-left to near the bottom-right corner, covering almost the
    // whole view and so the supports.
    const QPoint a(2, 2), b(view->Camera().width - 3, view->Camera().height - 3);
    Send(QEvent::MouseButtonPress, a, Qt::LeftButton);
    Send(QEvent::MouseMove, b, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, b, Qt::NoButton);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(Ink(), before);

    // The second runner types 3, clicks the go-in-table button and returns whatever result that
    // click left on the dialog.
    view->ScaleTool().SetDialogRunner([&](SetScaleDialog& dialog) {
        ++dialogs;
        dialog.ScaleEdit()->setText("3");
        entered = 3.0f;
        dialog.GoInTableButton()->click();
        return dialog.result();
    });
    Send(QEvent::MouseButtonPress, a, Qt::LeftButton);
    Send(QEvent::MouseMove, b, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, b, Qt::NoButton);
    EXPECT_EQ(dialogs, 2);
    int scaled = 0;
    // Counts supports that are shown, have indices and whose scale equals the value entered,
    // compared exactly with 3.0f.
    for (const auto& u : doc.Model().Supports())
        scaled += u->IsShown() && u->IndexCount() > 0 && u->Scale() == entered ? 1 : 0;
    EXPECT_GT(scaled, 0);
    // More dark pixels than before the band means the symbols are drawn larger.
    EXPECT_GT(Ink(), before);
}
