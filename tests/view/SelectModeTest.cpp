// The Select mode on the sample plant: clicks toggle elements into the
// program-wide selection, a click on nothing clears it, a band takes every
// element inside it, and the selection is drawn highlighted.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "model/PickedElements.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"

#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using tvtest::Background;
using tvtest::WaitFor;

// Accepts strongly red pixels only: (255, 0, 0) passes, while (200, 100, 100) fails on green and
// blue.
bool SelectionRed(QColor c) { return c.red() > 190 && c.green() < 60 && c.blue() < 60; }

// The window is shown and its view must have a context before the sample file is opened; the line
// model and the Select mode are then switched on.
class SelectMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = dir.filePath("sample.bin");
        const auto bytes = tvw::samplePlantBytes();
        tvtest::WriteBytes(path, bytes);
        frame.resize(800, 600);
        frame.show();
        ASSERT_TRUE(WaitFor([&] { return frame.View()->HasContext(); }));
        ASSERT_TRUE(doc.OpenDocument(path));
        view = frame.View();
        tvtest::RunViewCommand(*view, tv::cmd::View3D);   // line model
        tvtest::RunViewCommand(*view, tv::cmd::Select);
    }

    // When from equals to, no move is sent and the press and release make a click; otherwise the
    // single move with the left button held makes a band.
    void Drag(QPoint from, QPoint to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        if (from != to) {
            QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(view, &release);
    }
    int Count(bool (*test)(QColor))
    {
        const QImage image = view->RenderImage(view->size(), false);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
    Document doc;
    // Declared after doc, so the document is built before the window that uses it and destroyed
    // after it.
    MainWindow frame{&doc};
    MainView* view = nullptr;
};

TEST_F(SelectMode, ClicksAndBandsChangeTheSelectionAndItIsDrawn)
{
    auto& selection = doc.ElementSelection();
    ASSERT_TRUE(selection.Items().empty());
    // The baseline counts the plant's own red parts, so later checks compare against it rather
    // than against zero.
    const int redBefore = Count(SelectionRed);   // the plant has red parts of its own

    // A drawn pixel of the plant, away from the axes tripod in the corner.
    const QImage image = view->RenderImage(view->size(), false);
    QPoint onPlant(-1, -1);
    // Scans the middle half of the image row by row and stops at the first pixel that is not
    // background.
    for (int y = image.height() / 4; y < image.height() * 3 / 4 && onPlant.x() < 0; ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4 && onPlant.x() < 0; ++x)
            if (!Background(image.pixelColor(x, y)))
                onPlant = QPoint(x, y);
    ASSERT_GE(onPlant.x(), 0);

    QString statistics;
    QObject::connect(view, &MainView::selectionChanged, [&](const QString& text) { statistics = text; });
    Drag(onPlant, onPlant);
    ASSERT_EQ(selection.Items().size(), 1u) << "the click picked one element";
    // The text sent with selectionChanged must match the selection's own description.
    EXPECT_EQ(statistics.toStdString(), selection.DescribeSelection());
    EXPECT_FALSE(statistics.isEmpty());
    EXPECT_GT(Count(SelectionRed), redBefore + 10) << "the selected element is drawn highlighted";

    Drag(QPoint(5, 5), QPoint(5, 5));
    EXPECT_TRUE(selection.Items().empty()) << "a click on nothing clears the selection";
    EXPECT_EQ(Count(SelectionRed), redBefore);

    // The band runs from (1, 1) to two pixels short of the bottom-right corner, covering nearly
    // the whole view.
    Drag(QPoint(1, 1), QPoint(view->width() - 2, view->height() - 2));
    std::size_t covered = 0;
    // Each element index is counted once if any selection item contains it; the break stops it
    // from being counted again when several items hold it.
    for (int i = 0; i < doc.Model().ElementCount(); ++i)
        for (const auto& item : selection.Items())
            if (item->Contains(i)) {
                ++covered;
                break;
            }
    // More than half of the elements must be covered; with 101 elements the limit is 50, so at
    // least 51 are needed.
    EXPECT_GT(covered, static_cast<std::size_t>(doc.Model().ElementCount() / 2)) << "the band takes the plant";
}

} // namespace
