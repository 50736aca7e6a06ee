// Captions in the main view: a double-click in text mode places a user text
// where it was made, the text follows the camera, is dragged, edited (five
// lines at most) and removed by editing it empty; copies of the picture carry
// the captions, also a rectangle picked with "Select and Copy"; the caption
// dialog starts with its defaults and "Apply" makes component captions.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "view/CaptionDialog.h"
#include "view/TextCommands.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

class CaptionView : public testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath("sample.bin");
        tvtest::WriteBytes(path, tvw::samplePlantBytes());
        frame.resize(800, 600);
        frame.show();
        view = frame.View();
        ASSERT_TRUE(tvtest::WaitFor([&] { return view->HasContext(); }));
        ASSERT_TRUE(doc.OpenDocument(path));
        tvtest::RunViewCommand(*view, tv::cmd::Text);
        text = frame.Text();
        ASSERT_TRUE(text);
        text->Tool().SetEditRunner([this](tv::CaptionEditor& editor) {
            editor.SetText(QString::fromUtf8(nextText.c_str()));
            return editAccepted ? QDialog::Accepted : QDialog::Rejected;
        });
        text->Tool().SetMessageRunner([this](const QString& m) { messages.push_back(m.toStdString()); });
        Picture();   // the first frame gives the projection captions are placed with
    }

    QImage Picture() { return view->RenderImage(view->size(), true); }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    void DoubleClick(QPoint at)
    {
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void Drag(QPoint from, QPoint to)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Moves shorter than the drag threshold are left out by the view.
        for (int step = 1; step <= 10; ++step)
            Send(QEvent::MouseMove, from + (to - from) * step / 10, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // Pixels inside r that differ between two pictures.
    static int Differences(const QImage& a, const QImage& b, const QRect& r)
    {
        int n = 0;
        for (int y = std::max(0, r.top()); y <= std::min(a.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(a.width() - 1, r.right()); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    static QRect Rect(const tv::Caption& c) { return QRect(QPoint(c.rect.left, c.rect.top), QPoint(c.rect.right, c.rect.bottom)); }

    QTemporaryDir dir;
    QString path;
    Document doc;
    MainWindow frame{&doc};
    MainView* view = nullptr;
    tv::TextCommands* text = nullptr;
    std::string nextText = "Pump\nP-1";
    bool editAccepted = true;
    std::vector<std::string> messages;
};

TEST_F(CaptionView, DoubleClickPlacesATextThatFollowsTheCameraIsDraggedEditedAndRemoved)
{
    EXPECT_EQ(view->Tool(), &text->Tool());
    const QImage before = Picture();
    DoubleClick(QPoint(400, 300));
    ASSERT_EQ(doc.Captions().size(), 1u);
    tv::Caption& c = doc.Captions()[0];
    EXPECT_EQ(c.lines[0], "Pump");
    EXPECT_EQ(c.lines[1], "P-1");
    EXPECT_EQ(c.type, tv::CaptionTypeUser);
    ASSERT_TRUE(c.HasOwner());   // tied to the nearest node
    // The box starts where it was made (its text image sets its size).
    EXPECT_EQ(c.rect.left, 310);
    EXPECT_EQ(c.rect.top, 255);

    // It is drawn there, and nothing changes far from it.
    const QImage with = Picture();
    EXPECT_GT(Differences(before, with, Rect(c)), 20);
    EXPECT_EQ(Differences(before, with, QRect(700, 20, 80, 80)), 0);

    // Dragging the box centres it on the release point.
    const QPoint centre = Rect(c).center();
    Drag(centre, centre + QPoint(-100, 60));
    Picture();
    EXPECT_NEAR(c.rect.left + c.rect.Width() / 2, centre.x() - 100, 1);
    EXPECT_NEAR(c.rect.top + c.rect.Height() / 2, centre.y() + 60, 1);
    EXPECT_EQ(text->Tool().Dragged(), -1);

    // A turn of the camera takes box and anchor along with the node.
    const tv::PixelPoint anchor = c.anchor;
    const int offsetX = c.rect.left - c.anchor.x;
    const int offsetY = c.rect.top - c.anchor.y;
    tvtest::RunViewCommand(*view, tv::cmd::ViewZ);
    Picture();
    EXPECT_TRUE(c.anchor.x != anchor.x || c.anchor.y != anchor.y);
    EXPECT_EQ(c.rect.left - c.anchor.x, offsetX);
    EXPECT_EQ(c.rect.top - c.anchor.y, offsetY);

    // Editing: six lines keep five and tell the user once.
    nextText = "1\n2\n3\n4\n5\n6";
    DoubleClick(Rect(doc.Captions()[0]).center());
    ASSERT_EQ(doc.Captions().size(), 1u);
    EXPECT_EQ(doc.Captions()[0].lines[4], "5");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("rows for the label 5"), std::string::npos);

    // A cancelled edit keeps the text; an edit left empty removes the caption.
    editAccepted = false;
    nextText = "";
    DoubleClick(Rect(doc.Captions()[0]).center());
    ASSERT_EQ(doc.Captions().size(), 1u);
    EXPECT_EQ(doc.Captions()[0].lines[0], "1");
    editAccepted = true;
    DoubleClick(Rect(doc.Captions()[0]).center());
    EXPECT_TRUE(doc.Captions().empty());

    // An empty new text is not kept either.
    DoubleClick(QPoint(200, 200));
    EXPECT_TRUE(doc.Captions().empty());
}

// Ctrl+arrows pan the picture: captions tied to the model move along at once
// (before the next frame places them from their points), a free text stays.
TEST_F(CaptionView, KeyboardPansMoveTheCaptionsTiedToTheModel)
{
    tv::Caption label = tv::NewUserCaption(300, 300, 800, 600);
    label.kind = tv::CaptionNodeLabel;
    label.lines[0] = "10";
    tv::Caption free = tv::NewUserCaption(500, 300, 800, 600);
    free.lines[0] = "note";
    doc.Captions() = {label, free};
    struct Case {
        Qt::Key key;
        int dx, dy;  // on the screen, y downward
    } cases[] = {{Qt::Key_Right, 20, 0}, {Qt::Key_Left, -20, 0}, {Qt::Key_Up, 0, -20}, {Qt::Key_Down, 0, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const tv::CaptionList before = doc.Captions();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ControlModifier);
        QApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::ControlModifier);
        QApplication::sendEvent(view, &release);
        const tv::CaptionList& after = doc.Captions();
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(Rect(after[0]), Rect(before[0]).translated(c.dx, c.dy));
        EXPECT_EQ(after[0].anchor.x, before[0].anchor.x + c.dx);
        EXPECT_EQ(after[0].anchor.y, before[0].anchor.y + c.dy);
        EXPECT_EQ(Rect(after[1]), Rect(before[1]));
    }
}

TEST_F(CaptionView, CopiesOfThePictureCarryTheCaptions)
{
    const QImage plain = Picture();
    DoubleClick(QPoint(400, 300));
    ASSERT_EQ(doc.Captions().size(), 1u);
    const QRect box = Rect(doc.Captions()[0]);

    ASSERT_TRUE(view->CopyToClipboard());
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_GT(Differences(plain.convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32), box), 20);

    // "Select and Copy": the rectangle dragged out goes to the clipboard, then the button is released.
    ASSERT_TRUE(text->Dialog());
    text->Dialog()->SetSelectAndCopy(true);
    EXPECT_TRUE(text->Tool().RegionCopy());
    QGuiApplication::clipboard()->clear();
    Drag(box.topLeft() - QPoint(10, 10), box.bottomRight() + QPoint(10, 10));
    const QImage region = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(region.isNull());
    EXPECT_EQ(region.height(), box.height() + 20);
    EXPECT_EQ(region.width(), (box.width() + 20) / 4 * 4);
    EXPECT_FALSE(text->Dialog()->SelectAndCopy());
    EXPECT_FALSE(text->Tool().RegionCopy());
    // The region holds the caption's dark text and frame.
    EXPECT_GT(tvtest::CountRow(region, 10, 0, region.width() - 1, [](QColor c) { return c.value() < 80; }), 10);
    EXPECT_EQ(doc.Captions().size(), 1u);   // the drag moved nothing
}

TEST_F(CaptionView, DialogStartsWithItsDefaultsAndApplyMakesComponentCaptions)
{
    tv::CaptionDialog* dialog = text->Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    const tv::CaptionOptions o = dialog->Options();
    EXPECT_TRUE(o.componentIds);
    EXPECT_FALSE(o.nodeLabels || o.userText || o.markedSegments || o.addNodeNames);
    for (int k = 1; k <= 18; ++k)
        EXPECT_FALSE(o.components[static_cast<std::size_t>(k)]) << k;
    dialog->findChild<QPushButton*>("showAll")->click();
    int enabled = 0;
    for (int k = 1; k <= 18; ++k)
        enabled += dialog->ComponentBox(k)->isEnabled();
    ASSERT_GT(enabled, 0);
    EXPECT_EQ(dialog->Options().components[1], dialog->ComponentBox(1)->isEnabled());
    dialog->findChild<QPushButton*>("apply")->click();
    const std::size_t made = doc.Captions().size();
    ASSERT_GT(made, 0u);
    // Drawn: the picture differs from one without them.
    const QImage with = Picture();
    for (tv::Caption& c : doc.Captions())
        c.visible = false;
    const QImage without = Picture();
    EXPECT_GT(Differences(with, without, with.rect()), 50);

    // "Apply" again makes no duplicates; "Hide All" and "Apply" hide them all.
    dialog->findChild<QPushButton*>("apply")->click();
    EXPECT_EQ(doc.Captions().size(), made);
    dialog->findChild<QPushButton*>("hideAll")->click();
    dialog->findChild<QPushButton*>("apply")->click();
    for (const tv::Caption& c : doc.Captions())
        EXPECT_FALSE(c.visible);

    // "Save Text", "Remove all text" and "Restore Text" give the captions back.
    dialog->SaveButton()->click();
    dialog->findChild<QPushButton*>("removeAll")->click();
    EXPECT_TRUE(doc.Captions().empty());
    dialog->RestoreButton()->click();
    EXPECT_EQ(doc.Captions().size(), made);
    dialog->findChild<QPushButton*>("removeAll")->click();
    EXPECT_TRUE(doc.Captions().empty());
    // "Close" ends the text mode.
    dialog->findChild<QPushButton*>("close")->click();
    EXPECT_EQ(view->Tool(), nullptr);
    EXPECT_EQ(view->Mode(), tv::ModeRotate);
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
