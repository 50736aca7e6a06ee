// The jet-force export: the Node Parameters dialog's rules, the statistics
// window of the Select mode, and the module started without a shell on the
// data file (a small script stands in for the module), a private file that
// goes when the module ends.

#include "tests/viewer/MainWindowTest.h"
#include "app/MainWindow.h"
#include "commands/Command.h"
#include "document/Document.h"
#include "export/jetforceui/JetForceExport.h"
#include "export/jetforceui/NodeParametersDialog.h"
#include "export/jetforceui/SelectionStatisticDialog.h"
#include "text/MessageSink.h"
#include "text/TextLanguage.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tvtest::WaitFor;

// Two nodes, each given as name, outer diameter and wall thickness. The dialog opens on the last
// one.
std::vector<tv::JetForceNode> Nodes() { return {{"10", 108, 4}, {"20", 219, 8}}; }

} // namespace

TEST(NodeParametersDialog, OpensOnTheLastNodeWithItsPipeAndArea)
{
    NodeParametersDialog d(Nodes(), 5400.5, 3);
    EXPECT_EQ(d.NodeBox()->currentText(), "20");
    EXPECT_EQ(d.DiameterEdit()->text(), "219");
    EXPECT_EQ(d.WallEdit()->text(), "8");
    EXPECT_EQ(d.LengthEdit()->text(), "5400.5");
    EXPECT_EQ(d.BendsBox()->value(), 3);
    // The full-bore area is the inner cross-section. The inner diameter is 219 - 2 × 8 = 203, and
    // π × 203² / 4 ≈ 32365.472.
    EXPECT_EQ(d.AreaEdit()->text(), "32365.472");
    EXPECT_EQ(d.TemperatureLabel()->text(), QString("Temperature, ") + QChar(0x0421) + QChar(0x2070) + ": ");
    d.RuptureBox()->setCurrentIndex(tv::JetForceParameters::Crack);
    // For a crack, the area is inner diameter × 0.5 × wall thickness, so 203 × 0.5 × 8 = 812. The
    // same rule on node 10 gives 200.
    EXPECT_EQ(d.AreaEdit()->text(), "812");
    d.NodeBox()->setCurrentIndex(0);
    EXPECT_EQ(d.DiameterEdit()->text(), "108");
    EXPECT_EQ(d.AreaEdit()->text(), "200");   // 100 x 0.5 x 4
}

TEST(NodeParametersDialog, TheRuptureTypeAndPhaseEnableTheirFields)
{
    NodeParametersDialog d(Nodes(), 0, 0);
    struct Case {
        int rupture;
        bool limitedFields;
    };
    // The limited circumferential break is chosen twice, so that leaving it is checked both toward
    // Longitudinal and toward Crack.
    const Case cases[] = {{tv::JetForceParameters::CircumferentialLimited, true},
                          {tv::JetForceParameters::Longitudinal, false},
                          {tv::JetForceParameters::CircumferentialLimited, true},
                          {tv::JetForceParameters::Crack, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rupture);
        if (c.limitedFields) {
            d.RuptureBox()->setCurrentIndex(c.rupture);
            d.LimiterBox()->setCurrentIndex(tv::JetForceParameters::LimiterYes);
            d.GapEdit()->setText("12");
        } else {
            d.RuptureBox()->setCurrentIndex(c.rupture);
            // Leaving the limited break resets the limiter and the gap.
            EXPECT_EQ(d.LimiterBox()->currentIndex(), tv::JetForceParameters::LimiterNo);
            EXPECT_EQ(d.GapEdit()->text(), "0");
        }
        // The limiter, outflow, bleed and gap fields are enabled only for the limited break.
        for (QWidget* w : std::initializer_list<QWidget*>{d.LimiterBox(), d.OutflowEdit(), d.BleedBox(), d.GapEdit()})
            EXPECT_EQ(w->isEnabled(), c.limitedFields);
    }
    // The quality field is enabled for steam and disabled for water.
    EXPECT_TRUE(d.QualityEdit()->isEnabled());
    d.PhaseBox()->setCurrentIndex(tv::JetForceParameters::Water);
    EXPECT_FALSE(d.QualityEdit()->isEnabled());
    d.PhaseBox()->setCurrentIndex(tv::JetForceParameters::Steam);
    EXPECT_TRUE(d.QualityEdit()->isEnabled());
}

namespace {

class JetForceExportTest : public tvtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The base SetUp can fail fatally, and returning here avoids using a window that was never
        // made.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(doc.OpenDocument(Write("sample.bin", tvw::samplePlantBytes())));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("tmp")));
        jet = frame->JetForce();
        ASSERT_NE(jet, nullptr);
        // The export is pointed at folders inside the temporary directory, so it uses neither the
        // real program folder nor the real temp folder.
        jet->programFolder = dir.filePath("bin");
        jet->temporaryFolder = dir.filePath("tmp");
        // The lambda reads the member at each call, so a test can change modulePath after SetUp.
        jet->storedModulePath = [this] { return modulePath; };
        // Messages meant for the user are collected here instead of being shown.
        jet->showMessage = [this](const QString& text) { messages << text; };
    }
    // A module that writes each of its arguments on a line of args.txt, the
    // mode of its data file (the second argument) to mode.txt and a copy of
    // the file to data.txt, then runs until the file "release" appears (10 s
    // at most).
    void InstallModule(const QString& name)
    {
        QFile script(dir.filePath("bin/" + name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The arguments go to args.tmp and are then renamed to args.txt, so args.txt is complete
        // once it exists. The wait loop polls every 0.1 s, at most 100 times.
        script.write(("#!/bin/sh\nout='" + dir.path() +
                      "'\n"
                      "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out/args.tmp\"\n"
                      "stat -c %a \"$2\" > \"$out/mode.txt\"\n"
                      "cp \"$2\" \"$out/data.txt\"\n"
                      "mv \"$out/args.tmp\" \"$out/args.txt\"\n"
                      "i=0\n"
                      "while [ ! -e \"$out/release\" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done\n")
                         .toUtf8());
        script.close();
        // The owner execute bit makes the script runnable. AModuleThatCannotStartLeavesNoDataFile
        // relies on a file that lacks it.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    QByteArray Read(const QString& name) const
    {
        QFile f(dir.filePath(name));
        // A missing file reads as empty, so the comparisons fail rather than stop the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Release()
    {
        // Creating an empty release file ends the script's wait loop.
        QFile f(dir.filePath("release"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Picks the first elements of the model as one segment.
    void PickSegment()
    {
        auto& selection = doc.ElementSelection();
        selection.Clear();
        int a = 0, b = 0;
        // BranchRange gives the first and last element of branch 1. The selection must then
        // describe itself, and that description is what the export reads.
        ASSERT_TRUE(selection.BranchRange(1, a, b));
        selection.AddBranch(a, b);
        ASSERT_FALSE(selection.DescribeSelection().empty());
    }

    tv::JetForceExport* jet = nullptr;
    // This default path contains backslashes, a parent-folder step and a blank in the name, and it
    // is the path Send has to resolve in the send tests.
    QString modulePath = "..\\bin\\zelt module.sh";
    QStringList messages;
};

} // namespace

TEST_F(JetForceExportTest, TheStatisticsWindowFollowsTheSelectMode)
{
    InstallModule("zelt module.sh");
    // A plain name, so the Select mode finds the installed module and shows the send button.
    modulePath = "zelt module.sh";
    EXPECT_EQ(jet->StatisticsDialog(), nullptr);
    frame->Commands().Find(tv::cmd::Select)->run();
    SelectionStatisticDialog* stats = jet->StatisticsDialog();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->isVisible());
    EXPECT_TRUE(stats->SendButton()->isVisibleTo(stats));
    EXPECT_FALSE(stats->SendButton()->isEnabled()) << "nothing picked yet";

    struct Case {
        QString text;
        bool enabled;
    };
    // Only a single-segment description enables the button. The "more than one segment" texts in
    // either language, and an empty text, disable it.
    const Case cases[] = {{"Segment: 10 - 20\r\n   Length: 5.00", true},
                          {"More than one segment is allocated.", false},
                          {QString::fromUtf8("Выделено более одного участка."), false},
                          {"", false}};
    for (const Case& c : cases) {
        emit frame->View()->selectionChanged(c.text);
        EXPECT_EQ(stats->SendButton()->isEnabled(), c.enabled) << c.text.toStdString();
    }
    emit frame->View()->selectionChanged("Segment: 10 - 20\r\n   Length: 5.00");
    // The statistics window shows the description with its CR LF pairs turned into plain line
    // breaks.
    EXPECT_EQ(stats->TextEdit()->toPlainText(), "Segment: 10 - 20\n   Length: 5.00");

    // Leaving the Select mode for rotation closes the window, and StatisticsDialog returns null
    // again.
    frame->Commands().Find(tv::cmd::RotateModel)->run();
    EXPECT_EQ(jet->StatisticsDialog(), nullptr);

    // Without the module the button is not shown at all.
    modulePath = "absent.sh";
    frame->Commands().Find(tv::cmd::Select)->run();
    ASSERT_NE(jet->StatisticsDialog(), nullptr);
    EXPECT_FALSE(jet->StatisticsDialog()->SendButton()->isVisibleTo(jet->StatisticsDialog()));
}

TEST_F(JetForceExportTest, SendWritesTheDataFileAndStartsTheModuleWithItsArguments)
{
    InstallModule("zelt module.sh");
    PickSegment();
    tv::JetForceSelection picked;
    // SelectionData gives the picked end node, the length and the bends, which the data line must
    // carry.
    ASSERT_TRUE(jet->SelectionData(picked));
    jet->runDialog = [](NodeParametersDialog& d) {
        d.PressureEdit()->setText("7.5");
        d.TemperatureEdit()->setText("285");
        d.QualityEdit()->setText("0.95");
        d.RuptureBox()->setCurrentIndex(tv::JetForceParameters::Crack);
        d.DistanceEdit()->setText("2000");
        return int(QDialog::Accepted);
    };
    // The module path relative to the program, with the stored backslashes and a blank.
    const QString dataFile = jet->Send();
    ASSERT_FALSE(dataFile.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_TRUE(messages.isEmpty());
    // Each data file is created in the temporary folder with the zelt_calc prefix and a .dat
    // ending.
    EXPECT_TRUE(dataFile.startsWith(dir.filePath("tmp/zelt_calc")));
    EXPECT_TRUE(dataFile.endsWith(".dat"));

    ASSERT_TRUE(WaitFor([&] { return QFile::exists(dir.filePath("args.txt")); }));
    // The module gets -i, the data file path and -rf, one per line as the script prints them.
    EXPECT_EQ(QString::fromUtf8(Read("args.txt")), "-i\n" + dataFile + "\n-rf\n");

    const QList<QByteArray> lines = Read("data.txt").split('\n');
    // Splitting on '\n' yields the two lines plus the empty part after the last break.
    ASSERT_EQ(lines.size(), 3);   // two lines and the empty rest
    // Each line ends in two carriage returns, and the first line holds 1.
    EXPECT_EQ(lines[0], "1\r\r");
    tv::JetForceParameters expected;
    expected.nodeId = picked.end.name;
    expected.diameter = picked.end.diameter;
    expected.wallThickness = picked.end.wallThickness;
    // The length is rounded through 10 significant digits in the C locale, so the expected double
    // matches the text that was written.
    expected.length = std::stod(QLocale::c().toString(picked.length, 'g', 10).toStdString());
    expected.bends = picked.bends;
    expected.pressure = 7.5;
    expected.temperature = 285;
    expected.steamQuality = 0.95;
    expected.rupture = tv::JetForceParameters::Crack;
    expected.targetDistance = 2000;
    EXPECT_EQ(lines[1].toStdString(), tv::JetForceDataLine(expected) + "\r\r");
    // For the Crack rupture type, the line holds the quoted CR code.
    EXPECT_NE(lines[1].indexOf("'CR'"), -1);

    // Only the user can read the file, and it stays while the module runs.
    EXPECT_EQ(Read("mode.txt"), "600\n");
    // Events run for up to 200 ms, and the file must still be there while the module waits.
    QApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_TRUE(QFile::exists(dataFile));
    // The module ends: its data file goes.
    Release();
    EXPECT_TRUE(WaitFor([&] { return !QFile::exists(dataFile); }));

    // Two sends never share a data file.
    QFile::remove(dir.filePath("args.txt"));
    const QString second = jet->Send();
    EXPECT_NE(second, dataFile);
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(dir.filePath("args.txt")); }));
    EXPECT_TRUE(WaitFor([&] { return !QFile::exists(second); }));
    // After both modules end, the temporary folder is empty again.
    EXPECT_TRUE(QDir(dir.filePath("tmp")).isEmpty());
}

TEST_F(JetForceExportTest, AModuleThatCannotStartLeavesNoDataFile)
{
    PickSegment();
    jet->runDialog = [](NodeParametersDialog&) { return int(QDialog::Accepted); };
    // A file that is there but cannot be run.
    QFile notAProgram(dir.filePath("bin/zelt module.sh"));
    ASSERT_TRUE(notAProgram.open(QIODevice::WriteOnly));
    notAProgram.close();
    EXPECT_TRUE(jet->Send().isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The jet-force module could not be started:")) << messages[0].toStdString();
    EXPECT_TRUE(QDir(dir.filePath("tmp")).isEmpty());
}

TEST_F(JetForceExportTest, AMissingModuleOrACancelledDialogStartsNothing)
{
    PickSegment();
    bool started = false;
    // startProgram is replaced so that a start is only recorded, and none of the three sends below
    // reaches it.
    jet->startProgram = [&](const QString&, const QStringList&, std::function<void()>) { return started = true; };
    jet->runDialog = [](NodeParametersDialog&) { return int(QDialog::Accepted); };
    // No module is installed yet, so Send reports the missing path by its name.
    EXPECT_TRUE(jet->Send().isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The jet-force module was not found:")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("zelt module.sh"));
    EXPECT_FALSE(started);
    EXPECT_TRUE(QDir(dir.filePath("tmp")).isEmpty()) << "no data file without a module";

    InstallModule("zelt module.sh");
    messages.clear();
    // A rejected Node Parameters dialog ends Send silently, without starting anything.
    jet->runDialog = [](NodeParametersDialog&) { return int(QDialog::Rejected); };
    EXPECT_TRUE(jet->Send().isEmpty());
    EXPECT_FALSE(started);
    EXPECT_TRUE(messages.isEmpty());

    // A module the system refuses to start.
    jet->runDialog = [](NodeParametersDialog&) { return int(QDialog::Accepted); };
    // With startProgram reporting failure and Russian texts on, Send shows the start error in
    // Russian.
    jet->startProgram = [](const QString&, const QStringList&, std::function<void()>) { return false; };
    tv::setRussianTexts(true);
    EXPECT_TRUE(jet->Send().isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("Не удалось запустить модуль Zelt:"))) << messages[0].toStdString();
    EXPECT_TRUE(QDir(dir.filePath("tmp")).isEmpty()) << "the data file goes when the module does not start";
}
