// The plain rules behind the image export and printing: the extension a chosen
// name gets for a filter, the writer chosen by a name, the dialog's filters, the
// files each format writes, and where a picture lands on a printed page.

#include "export/image/ImageFormats.h"
#include "export/print/ViewPrint.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <iterator>
#include <sys/resource.h>

namespace {

TEST(ImageFileName, GetsTheFiltersExtensionWhenNoFittingOneIsInTheName)
{
    // Each case pairs a typed name and a filter index, numbered as ImageFilterIndex numbers the
    // dialog's filters (1 is All Image Files, 2 BMP, 3 JPEG, 4 GIF, 5 TIFF, 6 PNG), with the final
    // name expected.
    struct Case {
        const char* chosen;
        int filter;
        const char* expected;
    };
    // The match ignores case ("plot.PNG" is kept). Filter 1 keeps any extension of the table and
    // adds ".bmp" when none fits. Filter 2 accepts only bmp, dib and rle, so "a.jpg" becomes
    // "a.jpg.bmp" while "a.rle" stays as typed.
    const Case cases[] = {
        {"plot", 6, "plot.png"},
        {"plot.PNG", 6, "plot.PNG"},
        {"plot", 1, "plot.bmp"},
        {"plot.jpeg", 1, "plot.jpeg"},
        {"plot.Tif", 1, "plot.Tif"},
        {"a.jpg", 2, "a.jpg.bmp"},
        {"a.png", 2, "a.png.bmp"},
        {"a.rle", 2, "a.rle"},
        {"scan", 3, "scan.jpg"},
        {"scan.jfif", 3, "scan.jfif"},
        {"scan.jpe", 3, "scan.jpe"},
        {"anim", 4, "anim.gif"},
        {"page", 5, "page.tiff"},
        {"page.tif", 5, "page.tif"},
        // The extension only has to occur somewhere after the first character.
        {"a.png.old", 6, "a.png.old"},
        // ... so a name that is only the extension gets it appended.
        {".png", 6, ".png.png"},
        {".bmp", 1, ".bmp.bmp"},
        // Only the file name counts, not the folders above it.
        {"/data/shots.png/plot", 6, "/data/shots.png/plot.png"},
        // Filter indexes outside the table always make a bitmap.
        {"plot", 0, "plot.bmp"},
        {"plot.png", 7, "plot.png.bmp"},
    };
    // A failing case reports the typed name and the filter, since all cases share one assertion.
    for (const Case& c : cases)
        EXPECT_EQ(tv::ImageFileNameWithExtension(c.chosen, c.filter), QString(c.expected))
            << c.chosen << " with filter " << c.filter;
}

// The writer comes from the text after the last dot, lower-cased and with aliases folded.
// "a.jpg.bmp" gives "bmp", "x.jfif" and "x.jpe" give "jpeg", and "x.RLE" gives "bmp". No
// extension, an empty one or one outside the table gives an empty array. "/a.png/x.txt" shows that
// a folder's dot does not count.
TEST(ImageFileName, TheLastExtensionChoosesTheWriter)
{
    const std::pair<const char*, const char*> cases[] = {
        {"plot.png", "png"},   {"a.jpg.bmp", "bmp"}, {"x.JPEG", "jpeg"}, {"x.jfif", "jpeg"}, {"x.jpe", "jpeg"},
        {"x.dib", "bmp"},      {"x.RLE", "bmp"},     {"x.tif", "tiff"},  {"x.tiff", "tiff"}, {"x.gif", "gif"},
        {"/a.png/x.txt", ""},  {"plot", ""},         {"plot.", ""},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(tv::ImageFormatForFileName(name), QByteArray(format)) << name;
}

TEST(ImageFilters, AllImageFilesFirstThenOneFilterPerFormatInTableOrder)
{
    const QStringList filters = tv::ImageSaveFilters();
    // Six filters: the combined one plus five formats. The joined list is printed so that a wrong
    // count shows what came back.
    ASSERT_EQ(filters.size(), 6) << filters.join(" | ").toStdString();
    EXPECT_TRUE(filters[0].startsWith("All Image Files ("));
    // The combined filter has to list every extension that the later per-format filters accept.
    for (const char* pattern :
         {"*.bmp", "*.dib", "*.rle", "*.jpg", "*.jpeg", "*.jpe", "*.jfif", "*.gif", "*.tif", "*.tiff", "*.png"})
        EXPECT_TRUE(filters[0].contains(pattern)) << pattern;
    EXPECT_EQ(filters[1], "BMP (*.bmp *.dib *.rle)");
    EXPECT_EQ(filters[5], "PNG (*.png)");
    // ImageFilterIndex counts from 1 in list order, so its result is exactly the filter argument
    // of ImageFileNameWithExtension. An unknown filter gives 0, which that function treats as a
    // bitmap.
    for (int i = 0; i < filters.size(); ++i)
        EXPECT_EQ(tv::ImageFilterIndex(filters[i]), i + 1) << filters[i].toStdString();
    EXPECT_EQ(tv::ImageFilterIndex("AutoCAD Files (*.dxf)"), 0);
}

// Four coloured quarters, few enough colours for an exact GIF palette.
QImage Quarters(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    const QColor colours[4] = {QColor(200, 30, 30), QColor(30, 160, 40), QColor(40, 60, 210), QColor(250, 250, 250)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, colours[(y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1)]);
    return image;
}

// Each channel is compared on its own and alpha is ignored, so a tolerance of 0 demands the same
// red, green and blue.
bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// SaveImageFile picks the writer from the extension. The file is then read back, and its format is
// judged from its bytes, so the name cannot decide the result.
TEST(ImageFiles, EachFormatWritesAFileThatReadsBackAsThatFormat)
{
    QTemporaryDir dir;
    const QImage picture = Quarters(64, 40);
    struct Case {
        const char* name;
        const char* readFormat;
        int tolerance;   // JPEG is lossy
    };
    // "p.dib" has to hold BMP content, because the dib alias maps to the bmp writer.
    const Case cases[] = {
        {"p.bmp", "bmp", 0}, {"p.dib", "bmp", 0},  {"p.jpg", "jpeg", 24},
        {"p.gif", "gif", 0}, {"p.tiff", "tiff", 0}, {"p.png", "png", 0},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(tv::SaveImageFile(picture, path)) << c.name;
        QImageReader reader(path);
        // The reader is told to judge by content, so a wrong writer behind a right extension still
        // fails here.
        reader.setDecideFormatFromContent(true);
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << c.name << ": " << reader.errorString().toStdString();
        // The format by the content alone (a device without a file name).
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A QBuffer has no file name, so imageFormat has only the bytes to go on.
        QBuffer content;
        content.setData(file.readAll());
        content.open(QIODevice::ReadOnly);
        EXPECT_EQ(QImageReader::imageFormat(&content), QByteArray(c.readFormat)) << c.name;
        EXPECT_EQ(back.size(), picture.size()) << c.name;
        // There is one point per quarter of the 64 x 40 picture, each well away from the split
        // lines, where JPEG smears colours most.
        for (QPoint p : {QPoint(10, 10), QPoint(50, 10), QPoint(10, 30), QPoint(50, 30)})
            EXPECT_TRUE(Near(back.pixelColor(p), picture.pixelColor(p), c.tolerance))
                << c.name << " at " << p.x() << "," << p.y();
    }
    // Bitmaps are stored with 24 bits per pixel.
    QFile bmp(dir.filePath("p.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    // A BMP file starts with a 14-byte file header. The info header's bit count follows at offset
    // 28, little-endian, so its low byte reads 24.
    const QByteArray header = bmp.read(30);
    ASSERT_EQ(header.size(), 30);
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 24);
}

TEST(ImageFiles, SavingFailsForAnUnknownExtensionAMissingFolderOrNoPicture)
{
    QTemporaryDir dir;
    const QImage picture = Quarters(8, 8);
    // "p.txt" has no writer. The png and gif cases each need a folder that is not there. A null
    // QImage has nothing to write.
    EXPECT_FALSE(tv::SaveImageFile(picture, dir.filePath("p.txt")));
    EXPECT_FALSE(tv::SaveImageFile(picture, dir.filePath("missing/p.png")));
    EXPECT_FALSE(tv::SaveImageFile(picture, dir.filePath("missing/p.gif")));
    EXPECT_FALSE(tv::SaveImageFile(QImage(), dir.filePath("p.png")));
    // The null picture's save must not leave a p.png behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("p.png")));
}

TEST(ImageFiles, AFailedSaveLeavesTheOldFileAndNoTemporaryFileAndSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Big enough to pass a 4 KB file-size limit in every format.
    QImage picture(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) & 255, (x * y) & 255, (y * 13) & 255));
    struct Case {
        const char* name;
        bool readOnly;        // else the write runs into a 4 KB file-size limit
        const char* reason;
    };
    const Case cases[] = {
        {"old.bmp", false, "File too large"}, {"old.png", false, "File too large"},
        {"old.gif", false, "File too large"}, {"ro.bmp", true, "Permission denied"},
        {"ro.gif", true, "Permission denied"},
    };
    // The old content is plain bytes, not an image. Only a byte-for-byte comparison afterwards
    // matters.
    const QByteArray old = "a valid old picture";
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        if (c.readOnly)
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        // The current limit is saved so it can be put back right after the save, before the next
        // case or the test framework writes anything.
        struct rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        // With SIGXFSZ ignored, writing past the limit fails with EFBIG ("File too large") instead
        // of ending the process.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (!c.readOnly) {
            struct rlimit small = saved;
            // Only the soft limit drops to 4096 bytes. The hard limit stays, so raising the soft
            // limit back afterwards is allowed.
            small.rlim_cur = 4096;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        QString why;
        // `why` receives the system's reason text, which the expectations below search for.
        const bool stored = tv::SaveImageFile(picture, path, &why);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(stored) << c.name;
        EXPECT_TRUE(why.contains(c.reason)) << c.name << ": " << why.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Unchanged old bytes show that the target is not truncated before the new picture has
        // been written in full.
        EXPECT_EQ(f.readAll(), old) << c.name;
    }
    // Hidden files are listed too, so a leftover dot-named temporary file would be counted. Five
    // entries mean only the old files remain.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left.size(), static_cast<int>(std::size(cases))) << left.join(' ').toStdString();
}

TEST(PrintPlacement, ThePictureKeepsItsShapeInsideFivePercentMargins)
{
    struct Case {
        QSize view;
        QSizeF page;
        QRectF expected;
    };
    const Case cases[] = {
        // Wider than tall on a portrait page: the width limits, the picture fills it.
        {{800, 400}, {1000, 1400}, {50, 70, 900, 450}},
        // Taller than wide on a square page: the height limits.
        {{400, 800}, {1000, 1000}, {50, 50, 450, 900}},
        // A small view is enlarged to the page.
        {{90, 126}, {1000, 1400}, {50, 70, 900, 1260}},
        {{0, 400}, {1000, 1400}, {}},
        {{800, 400}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        const QRectF r = tv::PrintTargetRect(c.view, c.page);
        // The bounds are computed in doubles, so a tiny tolerance stands in for exact equality.
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9) << c.view.width() << "x" << c.view.height();
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9) << c.view.width() << "x" << c.view.height();
    }
}

TEST(PrintPlacement, ThePictureIsDrawnInsideTheMarginsOfThePage)
{
    QImage page(200, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 0));
    {
        QPainter painter(&page);
        // Page 200 x 300 leaves an area of 180 x 270 inside margins of 10 and 15. The scale is
        // min(180/100, 270/50) = 1.8, so the picture becomes 180 x 90.
        tv::PaintPicture(painter, picture, QSizeF(page.size()));
    }
    // Target: (10, 15) with the size 180 x 90.
    const QColor red(200, 0, 0);
    // These points lie near the top left, the middle and the bottom right of x 10 to 190 and y 15
    // to 105. A tolerance of 2 allows for smoothing when the picture is scaled.
    EXPECT_TRUE(Near(page.pixelColor(12, 17), red, 2));
    EXPECT_TRUE(Near(page.pixelColor(100, 60), red, 2));
    EXPECT_TRUE(Near(page.pixelColor(187, 102), red, 2));
    // The checked points lie in the left, top and right margins and at y 110, just below the
    // picture's bottom at 105. All must stay white.
    for (QPoint margin : {QPoint(5, 5), QPoint(100, 8), QPoint(195, 60), QPoint(100, 110), QPoint(5, 60)})
        EXPECT_EQ(page.pixelColor(margin), QColor(Qt::white)) << margin.x() << "," << margin.y();
}

} // namespace
