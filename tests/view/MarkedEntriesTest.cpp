// Entries marked from the results table are drawn again over the model: thick
// green outlines in the line model, a red wire outline in the volume model.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using tvtest::WaitFor;

// Counts every pixel of the image that passes the test; the images here are whole 400 x 300
// renders.
int Count(const QImage& image, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool Green(QColor c) { return c.green() > 200 && c.red() < 80 && c.blue() < 80; }
// The red is bounded on both sides, so only mid-bright reds count and brighter reds are left out.
bool WireRed(QColor c) { return c.red() > 140 && c.red() < 215 && c.green() < 70 && c.blue() < 40; }

TEST(MarkedEntries, TableSelectionShowsInBothModels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sample.bin");
    const auto bytes = tvw::samplePlantBytes();
    tvtest::WriteBytes(path, bytes);
    Document doc;
    MainWindow frame(&doc);
    frame.resize(800, 600);
    frame.show();
    ASSERT_TRUE(WaitFor([&] { return frame.View()->HasContext(); }));
    ASSERT_TRUE(doc.OpenDocument(path));
    MainView& view = *frame.View();

    // Stops at the first element whose type is a pipe; -1 means the sample has none.
    int pipe = -1;
    for (int i = 0; i < doc.Model().ElementCount() && pipe < 0; ++i)
        if (doc.Model().GetElement(i)->Type() == tv::kPipe)
            pipe = i;
    ASSERT_GE(pipe, 0);

    struct Case {
        const char* style;
        std::function<bool(QColor)> mark;
    };
    // The solid case runs first. The line-model case then switches with View3D, so this order of
    // the cases is needed.
    const Case cases[] = {{"solid", WireRed}, {"line model", Green}};
    tvtest::RunViewCommand(view, tv::cmd::Solid);
    for (const Case& c : cases) {
        if (std::string(c.style) == "line model")
            tvtest::RunViewCommand(view, tv::cmd::View3D);
        doc.Selection().Clear();
        // Measured with nothing selected, so colours the plant already has do not count as a mark.
        const int before = Count(view.RenderImage(QSize(400, 300), false), c.mark);
        doc.Selection().Add(pipe);
        const int after = Count(view.RenderImage(QSize(400, 300), false), c.mark);
        EXPECT_GT(after, before + 20) << c.style;
        doc.Selection().Clear();
        // Clearing the selection must bring the count back exactly to the unmarked picture.
        EXPECT_EQ(Count(view.RenderImage(QSize(400, 300), false), c.mark), before) << c.style;
    }
}

} // namespace
