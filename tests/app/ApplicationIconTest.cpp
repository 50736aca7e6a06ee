// The program's own icon on its main window, drawn at the sizes desktops ask for.

#include "tests/viewer/MainWindowTest.h"
#include "app/MainWindow.h"
#include "document/Document.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {

} // namespace

TEST(ApplicationIcon, TheMainWindowShowsTheProgramsIconAtEverySize)
{
    tvtest::QuietSink sink;
    Document doc;
    doc.SetMessageSink(&sink);
    MainWindow frame(&doc);
    const QIcon icon = frame.windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 64, 256}) {
        SCOPED_TRACE(size);
        const QImage picture = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), QSize(size, size));
        // The rounded square fills most of the picture; its corners stay clear.
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(picture.pixel(x, y)) > 200;
        EXPECT_GT(opaque, size * size * 2 / 3);
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    }
}
