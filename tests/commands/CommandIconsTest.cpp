// The toolbar pictograms: one drawable picture per toolbar command, no two
// alike, sharp at twice the pixel ratio, and an ink that stands out on the
// window in a light and in a dark theme.

#include "tests/viewer/MainWindowTest.h"
#include "app/MainWindow.h"
#include "commands/CommandIcons.h"
#include "commands/CommandIds.h"
#include "commands/MenuLayout.h"
#include "document/Document.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QSettings>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

namespace cmd = tv::cmd;

// Every command with a toolbar button, the customise button included.
std::vector<int> ToolbarCommandIds()
{
    std::vector<int> ids = {cmd::CustomizeToolbars};
    for (const tv::ToolbarLayout& bar : tv::Toolbars())
        for (int id : bar.buttons)
            if (id != 0)
                ids.push_back(id);
    return ids;
}

QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// Pixels drawn at least half opaque.
int InkedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) >= 128;
    return count;
}

double Luminance(QRgb c) { return (0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)) / 255.0; }

// The luminance of what is drawn, each pixel weighted by its opacity.
double MeanInkLuminance(const QImage& image)
{
    double sum = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum += Luminance(c) * qAlpha(c);
            weight += qAlpha(c);
        }
    return weight > 0 ? sum / weight : -1;
}

// How far the picture drawn over the window stands out from it, summed over its pixels.
double VisibleContrast(const QImage& image, double window)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum += qAlpha(c) / 255.0 * std::abs(Luminance(c) - window);
        }
    return sum;
}

// Pixels whose colour or opacity differs clearly between two pictures of one size.
int DifferentPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::abs(qAlpha(p) - qAlpha(q)) > 64 || std::abs(qRed(p) - qRed(q)) > 64 ||
                     std::abs(qGreen(p) - qGreen(q)) > 64 || std::abs(qBlue(p) - qBlue(q)) > 64;
        }
    return count;
}

} // namespace

TEST(ToolbarPictograms, EveryToolbarCommandHasAPictureDrawnAtTheSizeAndPixelRatioAskedFor)
{
    const QColor ink = tv::PictogramInk(QApplication::palette());
    for (int id : ToolbarCommandIds()) {
        SCOPED_TRACE(id);
        const QString path = tv::CommandPicturePath(id);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << path.toStdString();
        const QIcon icon = tv::CommandIcon(id, ink);
        ASSERT_FALSE(icon.isNull());

        const QPixmap normal = icon.pixmap(QSize(16, 16), 1.0);
        EXPECT_EQ(normal.size(), QSize(16, 16));
        EXPECT_GE(InkedPixels(Pixels(normal)), 16) << "a pictogram fills more than a few pixels";

        // Drawn from the vector at twice the pixels, not a small pixmap made larger.
        const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(sharp.size(), QSize(32, 32));
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        EXPECT_GE(InkedPixels(Pixels(sharp)), 3 * InkedPixels(Pixels(normal)));
    }
    EXPECT_TRUE(tv::CommandPicturePath(cmd::Exit).isEmpty());
    EXPECT_TRUE(tv::CommandIcon(cmd::Exit, Qt::black).isNull());
}

TEST(ToolbarPictograms, NoTwoCommandsShareAPicture)
{
    const std::vector<int> ids = ToolbarCommandIds();
    std::vector<QImage> pictures;
    for (int id : ids)
        pictures.push_back(Pixels(tv::CommandIcon(id, Qt::black).pixmap(QSize(16, 16), 1.0)));
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            EXPECT_GE(DifferentPixels(pictures[i], pictures[j]), 12)
                << tv::CommandPicturePath(ids[i]).toStdString() << " looks like "
                << tv::CommandPicturePath(ids[j]).toStdString();
}

TEST(ToolbarPictograms, TheInkStandsOutOnTheWindowOfALightAndADarkThemeAndDisabledButtonsFade)
{
    QSettings("BRL", "TarvexV_v_5_0_B89").clear();
    tvtest::QuietSink sink;
    Document doc;
    doc.SetMessageSink(&sink);
    MainWindow frame(&doc);
    for (int theme : {cmd::ThemeDefault, 216, cmd::ThemeDefault}) {
        SCOPED_TRACE(theme);
        frame.CommandAction(theme)->trigger();
        const double window = Luminance(QApplication::palette().color(QPalette::Window).rgb());
        for (int id : ToolbarCommandIds()) {
            SCOPED_TRACE(tv::CommandPicturePath(id).toStdString());
            const QIcon icon = frame.CommandAction(id)->icon();
            const QImage normal = Pixels(icon.pixmap(QSize(16, 16), 1.0));
            const QImage disabled = Pixels(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled));
            const double ink = MeanInkLuminance(normal);
            EXPECT_GT(std::abs(ink - window), 0.25) << "ink " << ink << " on a window of " << window;
            EXPECT_LT(VisibleContrast(disabled, window), VisibleContrast(normal, window) / 2)
                << "a disabled button looks enabled";
        }
    }
    QSettings("BRL", "TarvexV_v_5_0_B89").clear();
}
