// The sample plant in the main window exported: the picture of the view as an
// image file, printed to a PDF file, and the model as a DXF drawing; the menu
// entries of these commands and the "DXF setting" dialog.

#include "tests/viewer/ViewerTestSupport.h"
#include "app/MainWindow.h"
#include "commands/Command.h"
#include "document/Document.h"
#include "export/dxfui/DXFSetting.h"
#include "export/dxfui/DxfCommand.h"
#include "export/image/ImageExport.h"
#include "export/print/ViewPrint.h"
#include "text/MessageSink.h"
#include "text/TextLanguage.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

namespace {

using tvtest::WaitFor;

class QuietSink : public tv::MessageSink {
public:
    // The message text is recorded and the caption dropped, so tests can read what the document
    // reported without a box waiting for a click.
    void showMessage(const std::string& text, const std::string&) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

class SamplePlantWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("sample.bin");
        const std::vector<std::uint8_t> bytes = tvw::samplePlantBytes();
        tvtest::WriteBytes(path, bytes);
        doc.SetMessageSink(&sink);
        frame = std::make_unique<MainWindow>(&doc);
        frame->resize(800, 600);
        frame->show();
        // The exports read the camera's size, so the model is opened only once the view has a
        // context and a non-zero width.
        ASSERT_TRUE(WaitFor([&] { return View().HasContext() && View().Camera().width > 0; }))
            << "no OpenGL context for the view";
        ASSERT_TRUE(doc.OpenDocument(path));
    }

    MainView& View() { return *frame->View(); }
    // A file that cannot be opened reads as an empty array, which then fails the content checks.
    QByteArray Read(const QString& name)
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // It is declared before `doc`, so it is destroyed after the document that points to it.
    // `frame` is declared last and goes first.
    QuietSink sink;
    Document doc;
    std::unique_ptr<MainWindow> frame;
};

TEST_F(SamplePlantWindow, TheImageFileHoldsTheViewsPictureAtTheCaptureSize)
{
    const QString path = dir.filePath("plant.png");
    ASSERT_TRUE(tv::SaveViewImage(View(), path));
    QImageReader reader(path);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QImageReader::imageFormat(path), QByteArray("png"));
    // The whole client area, its width rounded down to a multiple of 4.
    EXPECT_EQ(image.width(), View().Camera().width / 4 * 4);
    EXPECT_EQ(image.height(), View().Camera().height);
    // The plant is in it: many pixels differ from the background of the top left corner.
    const QColor background = image.pixelColor(2, 2);
    int drawn = 0;
    QSet<QRgb> colours;
    // Every second pixel in both directions is sampled. More than 500 pixels differing from the
    // corner and more than 10 distinct colours show that a drawn model is present.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            drawn += image.pixelColor(x, y) != background ? 1 : 0;
            colours.insert(image.pixel(x, y));
        }
    EXPECT_GT(drawn, 500);
    EXPECT_GT(colours.size(), 10);

    // A file that cannot be stored is reported, not created.
    EXPECT_FALSE(tv::SaveViewImage(View(), dir.filePath("missing/plant.png")));
}

TEST_F(SamplePlantWindow, PrintingWritesThePictureIntoAPdfPage)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("plant.pdf"));
    ASSERT_TRUE(tv::PrintView(View(), printer));
    const QByteArray pdf = Read("plant.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // An image object inside the PDF shows that the page holds a raster capture rather than drawn
    // vectors.
    EXPECT_TRUE(pdf.contains("/Subtype /Image")) << "the page holds the captured picture";
    // The temporary capture is gone.
    const QStringList left = QDir(QDir::tempPath()).entryList({"temp_tarvexv_print_*"});
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

TEST_F(SamplePlantWindow, TheDxfDrawingOfTheLoadedModelUsesTheGivenSizesAndTheViewHeight)
{
    // The first number is the text size, which appears under group code 40. The second is the
    // extradata size.
    ASSERT_TRUE(tv::ExportViewDxf(View(), dir.filePath("plant.dxf"), 12.5, 30.0));
    const QByteArray dxf = Read("plant.dxf");
    // Group codes are right-aligned in three characters, and each line ends with CRLF. The file
    // ends with EOF and no final line break.
    EXPECT_TRUE(dxf.startsWith("  0\r\nSECTION\r\n  2\r\nHEADER\r\n"));
    EXPECT_TRUE(dxf.endsWith("  0\r\nEOF"));
    EXPECT_TRUE(dxf.contains("\r\n 40\r\n12.5\r\n")) << "texts of the given size";
    EXPECT_TRUE(dxf.contains("Branchs"));
    char height[64];
    // This matches the writer's "%.14f" form: a halfSize of 5 becomes "10.00000000000000".
    std::snprintf(height, sizeof height, "%.14f", 2.0 * View().Camera().halfSize);
    const QByteArray viewHeight(height);
    const int vport = dxf.indexOf("*ACTIVE");
    ASSERT_GE(vport, 0);
    // The first group 40 after the *ACTIVE viewport entry must be the one that carries the view's
    // height. Comparing the two positions checks exactly that.
    EXPECT_EQ(dxf.indexOf("\r\n 40\r\n" + viewHeight + "\r\n", vport), dxf.indexOf("\r\n 40\r\n", vport))
        << "the viewport's height is the view's: " << viewHeight.toStdString();

    // A missing folder makes the export fail and leaves no partial file behind.
    EXPECT_FALSE(tv::ExportViewDxf(View(), dir.filePath("missing/plant.dxf"), 12.5, 30.0));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/plant.dxf")));
}

TEST_F(SamplePlantWindow, ExportAndPrintCommandsSitInTheFileMenuAboveTheRecentFiles)
{
    // Enabled states are refreshed from the loaded document before they are read.
    frame->UpdateCommands();
    QMenu* file = nullptr;
    // The '&' is removed only for matching "File". The entries below keep their markers, so
    // lookups spell them out.
    for (QAction* a : frame->menuBar()->actions())
        if (a->menu() && a->text().remove('&') == "File")
            file = a->menu();
    ASSERT_NE(file, nullptr);
    QStringList entries;
    QMenu* exportMenu = nullptr;
    for (QAction* a : file->actions()) {
        entries << a->text();
        if (a->menu() && a->text() == "Export")
            exportMenu = a->menu();
    }
    ASSERT_NE(exportMenu, nullptr) << entries.join(" | ").toStdString();
    // The Export submenu holds exactly two entries, in the order DXF and then image.
    ASSERT_EQ(exportMenu->actions().size(), 2);
    EXPECT_EQ(exportMenu->actions()[0], frame->CommandAction(tv::cmd::ExportDxf));
    EXPECT_EQ(exportMenu->actions()[1], frame->CommandAction(tv::cmd::ExportImage));
    EXPECT_EQ(frame->CommandAction(tv::cmd::ExportDxf)->text(), "DXF v.12");
    EXPECT_EQ(frame->CommandAction(tv::cmd::ExportDxf)->shortcut(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(frame->CommandAction(tv::cmd::ExportImage)->shortcut(), QKeySequence("Ctrl+B"));
    EXPECT_EQ(frame->CommandAction(tv::cmd::Print)->shortcut(), QKeySequence("Ctrl+P"));
    // Open, Reload, Export, Print..., Print preview, Print setup..., then the rest.
    const int exportAt = entries.indexOf("Export");
    EXPECT_EQ(entries.indexOf("&Print..."), exportAt + 1);
    EXPECT_EQ(entries.indexOf("Print pre&view"), exportAt + 2);
    EXPECT_EQ(entries.indexOf("P&rint setup..."), exportAt + 3);
    EXPECT_LT(entries.indexOf("P&rint setup..."), entries.indexOf("Recent &Files"));
    for (int id : {tv::cmd::ExportDxf, tv::cmd::ExportImage, tv::cmd::Print, tv::cmd::PrintPreview})
        EXPECT_TRUE(frame->CommandAction(id)->isEnabled()) << id;
}

TEST_F(SamplePlantWindow, SupportBlinkingPausesAroundACaptureAndResumes)
{
    // Not blinking: nothing to pause, and nothing starts afterwards.
    doc.Display().blinkState = 0;
    // With blinking off, pausing reports that nothing was stopped, and no timer starts as a side
    // effect.
    EXPECT_FALSE(View().PauseSupportBlink());
    EXPECT_FALSE(View().BlinkTimerRunning());

    // Resuming starts the timer and sets the value-2 bit of blinkState. The pause and the later
    // resume keep that bit.
    View().ResumeSupportBlink();
    ASSERT_TRUE(View().BlinkTimerRunning());
    EXPECT_EQ(doc.Display().blinkState & 2, 2);
    // The pause returns true when it stopped a running timer.
    EXPECT_TRUE(View().PauseSupportBlink());
    EXPECT_FALSE(View().BlinkTimerRunning()) << "the timer stops while the picture is taken";
    View().ResumeSupportBlink();
    EXPECT_TRUE(View().BlinkTimerRunning());
    EXPECT_EQ(doc.Display().blinkState & 2, 2);
}

TEST(ViewExportCommands, NeedALoadedModelExceptPrinterSetup)
{
    Document doc;
    MainWindow frame(&doc);
    frame.UpdateCommands();
    for (int id : {tv::cmd::ExportDxf, tv::cmd::ExportImage, tv::cmd::Print, tv::cmd::PrintPreview})
        EXPECT_FALSE(frame.CommandAction(id)->isEnabled()) << id;
    // With no model loaded, only printer setup stays usable.
    EXPECT_TRUE(frame.CommandAction(tv::cmd::PrintSetup)->isEnabled());
    // Without a model nothing is written.
    QTemporaryDir dir;
    // Without a model the export fails and creates no file at all.
    EXPECT_FALSE(tv::ExportViewDxf(*frame.View(), dir.filePath("empty.dxf"), 10.0, 15.0));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.dxf")));
}

TEST(DxfSizes, TypedTextIsANumberOrRefused)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // A comma also counts as the decimal point, and surrounding spaces, exponents and negatives
    // pass. Trailing text, a second point, an empty string, inf and nan are refused.
    const Case cases[] = {
        {"12.5", true, 12.5}, {"12,5", true, 12.5}, {" 3e2 ", true, 300.0}, {"-4", true, -4.0},
        {"abc", false, 0},    {"", false, 0},       {"1.2.3", false, 0},    {"12mm", false, 0},
        {"inf", false, 0},    {"nan", false, 0},
    };
    for (const Case& c : cases) {
        // `v` is preset to a value no case expects, but it is checked only when the parse
        // succeeds.
        double v = -1.0;
        EXPECT_EQ(tv::ParseDxfSize(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    double back = 0.0;
    // 0.1 + 0.2 is 0.30000000000000004. DxfSizeText's text has to parse back to a value within
    // EXPECT_DOUBLE_EQ's few units in the last place of 0.3.
    ASSERT_TRUE(tv::ParseDxfSize(tv::DxfSizeText(0.1 + 0.2), back));
    EXPECT_DOUBLE_EQ(back, 0.3);
}

TEST(DxfSettingDialog, ShowsTheDefaultsAndClosesWithOkOnlyOnNumbers)
{
    // The constructor takes the text size first and the extradata size second, and shows them
    // unchanged as "7.25" and "10.875".
    DXFSetting dialog(7.25, 10.875);
    EXPECT_EQ(dialog.TextSizeEdit()->text(), "7.25");
    EXPECT_EQ(dialog.ExtradataSizeEdit()->text(), "10.875");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());

    // A single field that is not a number is enough to disable OK.
    dialog.ExtradataSizeEdit()->setText("large");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    // Calling accept directly, bypassing the button, still leaves the dialog unaccepted.
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "a text that is no number keeps the dialog open";

    // The comma form is accepted and read back as 20.5.
    dialog.ExtradataSizeEdit()->setText("20,5");
    dialog.TextSizeEdit()->setText("9");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.TextSize(), 9.0);
    EXPECT_DOUBLE_EQ(dialog.ExtradataSize(), 20.5);
}

TEST(DxfSettingDialog, SpeaksTheTextLanguage)
{
    struct Case {
        bool russian;
        const char* title;
        const char* textLabel;
    };
    const Case cases[] = {{false, "DXF setting", "Text size, mm.: "}, {true, "Настройка DXF", "Размер текста, мм.: "}};
    const bool was = tv::russianTexts();
    for (const Case& c : cases) {
        tv::setRussianTexts(c.russian);
        DXFSetting dialog(1.0, 1.5);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        QStringList labels;
        // All child labels are collected, so the check does not depend on where the label sits in
        // the layout.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.textLabel))) << labels.join(" | ").toStdString();
    }
    // The global language setting is restored for the tests that follow.
    tv::setRussianTexts(was);
}

} // namespace
