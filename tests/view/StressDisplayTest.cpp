// The stresses dialog (its rules and messages), the choice applied through the
// document, and what a person sees: stress class colours on the pipes, the legend
// swatches, the HELB legend and the legend moved by Ctrl+Shift+arrows.

#include "display/ResultModes.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "commands/Command.h"
#include "document/Document.h"
#include "app/StressCommand.h"
#include "commands/CommandIds.h"
#include "model/Plant.h"
#include "display/StressColours.h"
#include "text/TextLanguage.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/ResultsWriter.h"
#include "view/MainView.h"
#include "view/LegendShiftDialog.h"
#include "render/scene/ModelScene.h"
#include "view/StressDialog.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace tvw;

namespace {

using tvtest::WaitFor;

// Two straight pipes in a row along x, 10 -> 20 -> 30, 2000 each; stress table
// "Operating" gives the first a begin ratio of 1.2 (overstressed) and the second
// 0.5; a HELB case breaks at node 20.
std::vector<std::uint8_t> StressPlantBytes(bool warning = true)
{
    // The layout becomes a plant file through PlantBuilder, and the result sections are then
    // appended to the same writer: the RESL case names, the load case, two stress tables, the HELB
    // case and the displacement forms.
    PlantLayout p;
    p.systems = {"S"};
    p.materials = {"M"};
    p.sections = {{"P", 200.0f, 10.0f, "M", false}};
    p.loadGroups = {"G"};
    PlantBranch a;
    a.startNode = "10";
    a.elements = {plantPipe("20", {1, 0, 0}, 2000, "P"), plantPipe("30", {1, 0, 0}, 2000, "P")};
    p.branches = {a};
    ResultsFileWriter w = PlantBuilder(p).write();
    w.section("RESL", results::reslBody({{"Operating"}}));
    results::beginLoadCase(w, 1);
    results::StressTableData t;
    // Read against the ratios above, 120 against 100 gives the first pipe's 1.2 and 50 against 100
    // gives the second pipe's 0.5.
    t.pipes = {{120, 90, 100, 100}, {50, 10, 10, 100}};
    // Without the warning every row holds 20 against 100, far below the overstressed 1.2 of the
    // default tables.
    if (!warning)
        t.pipes = {{20, 20, 20, 100}, {20, 20, 20, 100}};
    // The same rows are written twice under two titles, so the model holds the two stress tables
    // that the document fixture asserts.
    t.title = "Operating";
    w.section("STRS", results::strsBody(t));
    t.title = "Sustained";
    w.section("STRS", results::strsBody(t));
    // The case name "Break at 20" is the one that the dialog's HELB list and HelbDialogCases are
    // expected to show.
    w.section("HELB", results::helbBody({{2, 2, 1}}, {"break"}, "Break at 20"));
    results::DisplacementForms forms;
    forms.itemCount = 3;
    forms.namePieces = {0};
    // itemCount 3 with six values each gives 3 * 6 = 18 values, all 1.0, under the single form
    // name "Weight".
    forms.values.assign(3 * 6, 1.0f);
    forms.names = {"Weight"};
    w.section("DSPL", results::dsplBody(forms));
    return w.bytes();
}

using Language = tvtest::TextLanguage;

// One call of the dialog's warn hook, kept so a test can check both the message and the caption.
struct Warning {
    QString text, caption;
};

std::vector<StressDialog::Case> TwoCases()
{
    // The first case carries a stored range of 100 with -1 as its upper bound, and the dialog
    // shows that -1 as an empty "To" field. The first case's flag is true and the second's is
    // false, and the tests expect only the first case in red.
    return {{"Operating", true, tv::StressRange{100.0f, -1.0f}}, {"Sustained", false, std::nullopt}};
}

// A dialog whose warnings are recorded instead of shown.
struct RecordedDialog {
    // Two stress cases and one HELB name, so list rows 0 and 1 are stress cases and row 2 is the
    // HELB case, as setCurrentRow(2) and entry = 2 rely on.
    explicit RecordedDialog(StressDialog::Choice initial = {}) : dialog(TwoCases(), {"Break at 20"}, initial)
    {
        // The lambda captures this, so a RecordedDialog must stay where it was built: a copy would
        // keep a hook that records into the original's vector.
        dialog.warn = [this](const QString& text, const QString& caption) { warnings.push_back({text, caption}); };
    }
    StressDialog dialog;
    std::vector<Warning> warnings;
};

} // namespace

TEST(StressDialog, TheTwoFiltersExcludeEachOtherAndTheFieldsFollowTheRangeBox)
{
    RecordedDialog r;
    StressDialog& d = r.dialog;
    // Both fields stay disabled until the range box is checked.
    EXPECT_FALSE(d.FromField()->isEnabled());
    d.RangeBox()->setChecked(true);
    EXPECT_TRUE(d.FromField()->isEnabled());
    EXPECT_TRUE(d.ToField()->isEnabled());
    // The stored range of the first case is shown.
    EXPECT_EQ(d.FromField()->text(), "100");
    // Empty because the stored upper bound is -1.
    EXPECT_EQ(d.ToField()->text(), "");

    // Checking one filter unchecks the other, and the fields follow the range box into the
    // disabled state.
    d.OverstressedBox()->setChecked(true);
    EXPECT_FALSE(d.RangeBox()->isChecked());
    EXPECT_FALSE(d.FromField()->isEnabled());
    EXPECT_FALSE(d.ToField()->isEnabled());
    d.RangeBox()->setChecked(true);
    EXPECT_FALSE(d.OverstressedBox()->isChecked());

    // Changing the row reloads the fields from that case's stored range.
    d.CaseList()->setCurrentRow(1);
    EXPECT_EQ(d.FromField()->text(), "") << "the second case has no stored range";
    // A HELB case: no filters and no kind of values.
    d.CaseList()->setCurrentRow(2);
    EXPECT_TRUE(d.HelbChosen());
    for (QWidget* w : std::vector<QWidget*>{d.RangeBox(), d.OverstressedBox(), d.RelativeButton(),
                                            d.CalculatedButton(), d.FromField(), d.ToField()})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    // Only the jacket box stays usable for a HELB case.
    EXPECT_TRUE(d.JacketBox()->isEnabled());
    EXPECT_EQ(d.CaseList()->item(0)->foreground().color(), QColor(200, 0, 0)) << "a case that reaches the allowable";
    EXPECT_NE(d.CaseList()->item(1)->foreground().color(), QColor(200, 0, 0));
}

TEST(StressDialog, OkKeepsTheDialogOpenUntilTheFieldsHoldNumbers)
{
    // The caption is expected in Russian for every case, English messages included.
    const QString caption = QString::fromUtf8("Некорректные данные");
    struct Case {
        bool russian;
        const char* from;
        const char* to;
        const char* message;  // empty: accepted
    } cases[] = {
        {false, "abc", "", "Please enter float type value for \"From\" field"},
        {false, "10", "1,5", "Please enter float type value for \"To\" field"},
        {true, "x", "", "Введите в поле \"От\" вещественое число."},
        {true, "", "5y", "Введите в поле \"До\" вещественое число."},
        {false, "", "", "Please enter a value of in at least one of the fields \"From\" and \"To\""},
        {true, " ", "", "Введите значение хотя бы в одно из полей \"От\" и \"До\"."},
        {false, "200", "100", ""},  // numbers: accepted, the range rules come later
        {false, "", "50", ""},
    };
    // A fresh dialog and language for each case, so warnings never carry over from one case to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " / " << c.to);
        Language language(c.russian);
        RecordedDialog r;
        r.dialog.RangeBox()->setChecked(true);
        r.dialog.FromField()->setText(c.from);
        r.dialog.ToField()->setText(c.to);
        // -1 differs from both Accepted and Rejected, so a value that stays -1 shows that accept()
        // refused to close the dialog.
        r.dialog.setResult(-1);
        // Calls accept() directly, as the OK button would.
        r.dialog.accept();
        // An empty message marks a case that must pass: "200" / "100" and "" / "50" both pass.
        // "1,5" fails because a comma is not taken as a decimal point, and " " counts as an empty
        // field.
        if (c.message[0] == '\0') {
            EXPECT_TRUE(r.warnings.empty());
            EXPECT_EQ(r.dialog.result(), QDialog::Accepted);
            continue;
        }
        ASSERT_EQ(r.warnings.size(), 1u);
        EXPECT_EQ(r.warnings[0].text.toStdString(), c.message);
        EXPECT_EQ(r.warnings[0].caption, caption);
        EXPECT_EQ(r.dialog.result(), -1) << "the dialog stays open";
    }
}

TEST(StressDialog, LeavingAFieldWithTextThatIsNoNumberWarns)
{
    struct Case {
        bool russian;
        bool from;
        const char* message;
    } cases[] = {
        {false, true, "Please enter float type value for \"From\" field"},
        {true, true, "Пожалуйста введите в поле \"От\" вещественое число."},
        {true, false, "Пожалуйста введите в поле \"До\" вещественое число."},
    };
    // The Russian focus-out messages begin with a word that the OK messages lack, while the
    // English texts are the same in both paths.
    for (const Case& c : cases) {
        Language language(c.russian);
        RecordedDialog r;
        r.dialog.RangeBox()->setChecked(true);
        QLineEdit* field = c.from ? r.dialog.FromField() : r.dialog.ToField();
        // Two points make the text no number.
        field->setText("12..5");
        // The focus-out event is sent straight to the field, and processEvents lets any handling
        // the dialog queues run before the warnings are counted.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &out);
        QApplication::processEvents();
        ASSERT_EQ(r.warnings.size(), 1u);
        EXPECT_EQ(r.warnings[0].text.toStdString(), c.message);
        EXPECT_EQ(field->selectedText(), "12..5") << "the field is selected for correction";

        // The same event object is sent again after the correction. The count stays at one, so the
        // first warning is not repeated.
        field->setText("12.5");
        QApplication::sendEvent(field, &out);
        QApplication::processEvents();
        EXPECT_EQ(r.warnings.size(), 1u) << "a number passes";
    }
}

TEST(StressDialog, TheChoiceHandsBackWhatTheControlsHold)
{
    // The initial choice selects the case row, the kind of values and the jacket box when the
    // dialog opens.
    StressDialog::Choice initial;
    initial.entry = 1;
    initial.calculated = true;
    initial.jacket = true;
    RecordedDialog r(initial);
    EXPECT_EQ(r.dialog.CaseList()->currentRow(), 1);
    EXPECT_TRUE(r.dialog.CalculatedButton()->isChecked());
    // Changing the controls after opening must override the initial choice in Chosen.
    r.dialog.RelativeButton()->setChecked(true);
    r.dialog.OverstressedBox()->setChecked(true);
    const StressDialog::Choice c = r.dialog.Chosen();
    EXPECT_EQ(c.entry, 1);
    EXPECT_FALSE(c.calculated);
    EXPECT_TRUE(c.jacket);
    EXPECT_TRUE(c.overstressedOnly);
    // Checking the overstressed box unchecked the range box, so rangeOnly comes back false.
    EXPECT_FALSE(c.rangeOnly);
}

// --- the choice applied through the document --------------------------------------

namespace {

// Opens the stress plant through a Document from a file in a temporary directory.
class StressDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = dir.filePath("stress.bin");
        const auto bytes = StressPlantBytes();
        tvtest::WriteBytes(path, bytes);
        // ASSERT in SetUp ends the test before its body runs when the file does not open.
        ASSERT_TRUE(doc.OpenDocument(path));
        ASSERT_EQ(doc.Model().StressTableCount(), 2);
    }
    // Builds a choice as the dialog would hand it over for case 0 with the range filter on and the
    // two field texts unparsed.
    StressDialog::Choice Range(const char* from, const char* to)
    {
        StressDialog::Choice c;
        c.entry = 0;
        c.rangeOnly = true;
        c.from = from;
        c.to = to;
        return c;
    }

    // Declared before doc, so doc is destroyed first and the directory with its file is removed
    // after it.
    QTemporaryDir dir;
    Document doc;
};

} // namespace

TEST_F(StressDocument, TheRangeFieldsBecomeTheStoredRangeByTheirRules)
{
    EXPECT_TRUE(tv::StressesCommandEnabled(doc));
    EXPECT_FALSE(tv::StressesCommandChecked(doc));
    using R = std::optional<tv::StressRange>;
    struct Case {
        const char* from;
        const char* to;
        R stored;
    } cases[] = {
        {"100", "", tv::StressRange{100.0f, -1.0f}},
        {"200", "100", std::nullopt},
        {"-5", "50", tv::StressRange{-1.0f, 50.0f}},
        {"0.5", "2", tv::StressRange{0.5f, 2.0f}},
    };
    for (const Case& c : cases) {
        // A null view is passed: the choice is applied to the document alone.
        tv::ApplyStressChoice(doc, nullptr, Range(c.from, c.to));
        EXPECT_EQ(doc.Model().StressTables()[0].storedRange, c.stored) << c.from << " / " << c.to;
        // Every applied range choice leaves the same result mode, and the stresses command reports
        // itself checked.
        EXPECT_EQ(doc.Display().result.mode, 5);
        EXPECT_TRUE(tv::StressesCommandChecked(doc));
    }
    // The dialog opens again at the shown case with the options given.
    StressDialog::Choice calc;
    calc.entry = 1;
    calc.calculated = true;
    tv::ApplyStressChoice(doc, nullptr, calc);
    const StressDialog::Choice again = tv::CurrentStressChoice(doc);
    EXPECT_EQ(again.entry, 1);
    EXPECT_TRUE(again.calculated);
    EXPECT_TRUE(doc.Display().result.stress.scale.calculated);
}

TEST_F(StressDocument, AHelbCaseEndsTheStressDisplay)
{
    // A default choice is enough to put the display into the stress mode that the HELB choice must
    // end.
    tv::ApplyStressChoice(doc, nullptr, {});
    ASSERT_EQ(doc.Display().result.mode, 5);
    StressDialog::Choice helb;
    helb.entry = 2;  // after the two stress cases
    tv::ApplyStressChoice(doc, nullptr, helb);
    EXPECT_EQ(doc.Display().result.selectedBreak, 0);
    // Choosing the HELB row selects break 0 and leaves the stress mode. CurrentStressChoice still
    // reports row 2, so the dialog reopens there.
    EXPECT_EQ(doc.Display().result.mode, 0);
    EXPECT_FALSE(tv::StressesCommandChecked(doc));
    EXPECT_EQ(tv::CurrentStressChoice(doc).entry, 2);
    EXPECT_EQ(tv::HelbDialogCases(doc), std::vector<QString>{"Break at 20"});
}

// --- what a person sees ---------------------------------------------------------

namespace {

class TestView : public MainView {
public:
    TestView() : MainView(nullptr) {}
};

// StressRgb holds components from 0 to 1, as fromRgbF takes them.
QColor Rgb(const tv::StressRgb& c) { return QColor::fromRgbF(c[0], c[1], c[2]); }

bool Near(QColor a, QColor b)
{
    // Allows 3 steps per channel for the rounding between float colours and 8-bit pixels.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

int CountColour(const QImage& image, QColor colour, QRect area)
{
    int n = 0;
    // Clipping first keeps swatch boxes that reach past the image edge from reading outside it.
    area = area.intersected(image.rect());
    // Bottom and right are inclusive in QRect, so an 11 x 11 box counts 121 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += Near(image.pixelColor(x, y), colour) ? 1 : 0;
    return n;
}

// The pipes seen from above in a 600 x 400 view: they run across the middle row.
class StressView : public ::testing::Test {
public:
    void SetUp() override
    {
        tv::BinFile file(StressPlantBytes());
        ASSERT_TRUE(model.Load(file));
        scene.Refresh();
        view.resize(600, 400);
        view.axesVisible = false;
        // The view must be shown for its OpenGL context to be made. WaitFor waits for the context
        // and for a camera width of 600 before any layer is set.
        view.show();
        ASSERT_TRUE(WaitFor([this] { return view.HasContext() && view.Camera().width == 600; }))
            << "no OpenGL context for the view";
        view.SetLayers(&scene);
        // The view from above lays the pipes across the middle row of the picture.
        tvtest::RunViewCommand(view, tv::cmd::ViewZ);
        view.OnModelLoaded();
    }
    // The scene is declared after the view and is destroyed first, so the view is detached from it
    // before that happens.
    void TearDown() override { view.SetLayers(nullptr); }

    QImage Frame(int style)
    {
        // The polygon state is program-wide: an earlier test may have left wireframe.
        tvtest::RunViewCommand(view, tv::cmd::Solid);
        // The style is set after the Solid command, so line frames still start from the solid
        // polygon state.
        view.SetDrawStyle(style);
        return view.RenderImage(QSize(600, 400), false);
    }
    void ShowStresses(bool calculated = false)
    {
        tv::StressOptions o;
        o.calculated = calculated;
        // Applies stress case 0 straight to the model and the view's result values, with no range,
        // through the same display values the scene reads.
        ASSERT_TRUE(tv::ApplyStressCase(model, view.Display().result, 0, o, std::nullopt));
    }

    Plant model;
    TestView view;
    // The scene draws what the view's display values choose.
    tv::ModelScene scene{model, &view.Display()};
};

// Expected colour of the overstressed class on a pipe.
const QColor kOver = QColor::fromRgbF(0.7f, 0.05f, 0.05f);
// Expected colour of the class that the second pipe's 0.5 falls in.
const QColor kMid = QColor::fromRgbF(1.0f, 0.92f, 0.0f);

} // namespace

TEST_F(StressView, TheLineModelShowsTheClassColoursOfThePipes)
{
    const QRect pipes(0, 150, 600, 100);
    const QImage before = Frame(tv::StyleLine);
    ASSERT_EQ(view.DrawStyle(), tv::StyleLine);
    EXPECT_EQ(CountColour(before, kOver, pipes), 0);
    ShowStresses();
    const QImage after = Frame(tv::StyleLine);
    // The first pipe (left half) starts overstressed, the second (right half) at 0.5.
    EXPECT_GT(CountColour(after, kOver, QRect(0, 150, 300, 100)), 20);
    EXPECT_EQ(CountColour(after, kOver, QRect(310, 150, 290, 100)), 0);
    EXPECT_GT(CountColour(after, kMid, QRect(300, 150, 300, 100)), 20);
}

TEST_F(StressView, TheSolidModelTurnsRedWhereThePipeIsOverstressed)
{
    // Red must dominate green and blue threefold, so the lit grey of an unstressed solid pipe
    // never counts.
    auto reddish = [](QColor c) { return c.red() > 100 && c.red() > 3 * c.green() && c.red() > 3 * c.blue(); };
    auto count = [&](const QImage& image) {
        int n = 0;
        for (int y = 150; y < 250; ++y)
            for (int x = 0; x < 600; ++x)
                n += reddish(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(Frame(tv::StyleSolid)), 0);
    ShowStresses();
    EXPECT_GT(count(Frame(tv::StyleSolid)), 20);
}

TEST_F(StressView, TheLegendSwatchesStandAtTheLegendPositionAndMoveWithTheKeys)
{
    ShowStresses();
    // 4-class ratio legend at (600 - 350, 15): swatches at (-25, 15), (-25, 30), (110, 15), (110, 30).
    const tv::StressScale& s = view.Display().result.stress.scale;
    ASSERT_TRUE(s.FourClass());
    QImage image = Frame(tv::StyleLine);
    const struct {
        int dx, dy, k;
    } swatches[] = {{-25, 15, 0}, {-25, 30, 1}, {110, 15, 2}, {110, 30, 3}};
    for (const auto& w : swatches) {
        const QColor expected = Rgb(tv::StressClassColour(w.k, s));
        // Each swatch is an 11 x 11 box centred on (250 + dx, 15 + dy). At least 50 of its 121
        // pixels must match, which allows for an outline or anti-aliasing.
        EXPECT_GE(CountColour(image, expected, QRect(250 + w.dx - 5, 15 + w.dy - 5, 11, 11)), 50)
            << "swatch " << w.k;
    }
    // The title's text is drawn in the colour opposite to the white background.
    EXPECT_GT(CountColour(image, Qt::black, QRect(200, 0, 300, 16)), 20);

    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(&view, &right);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(&view, &down);
    // A key without Ctrl and Shift: a resize with both held would keep the position.
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_F35, Qt::NoModifier);
    QApplication::sendEvent(&view, &plain);
    // Each Ctrl+Shift arrow moves the legend 10 pixels, from (250, 15) to (260, 25).
    EXPECT_EQ(scene.Legends().first.x, 260);
    EXPECT_EQ(scene.Legends().first.y, 25);
    image = Frame(tv::StyleLine);
    const QColor first = Rgb(tv::StressClassColour(0, s));
    EXPECT_GE(CountColour(image, first, QRect(260 - 25 - 5, 25 + 15 - 5, 11, 11)), 50);

    // Ctrl and Shift held through a resize keep a position already set.
    tv::LegendLayer kept = scene.Legends();
    // With Ctrl and Shift held, the resize to 800 keeps x at 260. The unset legend still goes to
    // 800 - 350 = 450, and the second position stays 0.
    kept.Resized(800, 400, true);
    EXPECT_EQ(kept.first.x, 260);
    tv::LegendLayer fresh;
    fresh.Resized(800, 400, true);
    EXPECT_EQ(fresh.first.x, 450) << "an unset position is set all the same";
    EXPECT_EQ(fresh.second.x, 0);

    // A new size puts the legend back at its corner.
    view.resize(700, 400);
    ASSERT_TRUE(WaitFor([this] { return view.Camera().width == 700; }));
    view.RenderImage(QSize(700, 400), false);
    // The new width of 700 puts the legend back at 700 - 350 = 350, with y at 15.
    EXPECT_EQ(scene.Legends().first.x, 350);
    EXPECT_EQ(scene.Legends().first.y, 15);
}

TEST_F(StressView, WithDisplacementsTheKeysMoveAndSizeTheGradientLegend)
{
    Frame(tv::StyleLine);
    const tv::LegendPosition first = scene.Legends().first;
    EXPECT_EQ(scene.Legends().second.x, 0);
    // Without displacements shown, the gradient legend cannot be resized.
    EXPECT_FALSE(scene.ResizeGradientLegend(1)) << "no displacements shown";
    tv::ShowDisplacementForm(model, view.Display().result, 0);
    ASSERT_EQ(view.Display().result.mode, ResultDisplacement);
    view.Display().result.mode = ResultDisplacement;

    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    // With displacements shown, the arrows move the second legend, from 0 to 10, and leave the
    // first where it was.
    QApplication::sendEvent(&view, &right);
    EXPECT_EQ(scene.Legends().second.x, 10);
    EXPECT_EQ(scene.Legends().first.x, first.x) << "the stress legend stays";

    const struct {
        int key, presses;
        float factor;
    } steps[] = {{Qt::Key_PageDown, 1, 0.9f}, {Qt::Key_PageDown, 6, 0.6f}, {Qt::Key_PageUp, 1, 0.7f},
                 {Qt::Key_PageUp, 5, 1.0f}};
    // Presses add up and the factor moves in steps of 0.1 between 0.6 and 1.0. One PageDown gives
    // 0.9, and six more stop at 0.6 rather than 0.3. One PageUp gives 0.7, and five more stop at
    // 1.0 rather than 1.2.
    for (const auto& s : steps) {
        for (int k = 0; k < s.presses; ++k) {
            QKeyEvent key(QEvent::KeyPress, s.key, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::sendEvent(&view, &key);
        }
        EXPECT_FLOAT_EQ(scene.Legends().SizeFactor(), s.factor);
    }
    // A plain key ends the run of Ctrl+Shift presses, as in the legend test.
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_F35, Qt::NoModifier);
    QApplication::sendEvent(&view, &plain);
}

TEST_F(StressView, TheCalculatedLegendHasTenSwatches)
{
    ShowStresses(true);
    const QImage image = Frame(tv::StyleLine);
    const auto& colours = tv::CalculatedClassColours();
    for (int k = 0; k < 10; ++k) {
        // Two columns of five: k 0 to 4 at dx -35 with dy 15 to 75, and k 5 to 9 at dx 130 with dy
        // 15 * (k - 4). For example, k 7 gives dy 45.
        const int dx = k < 5 ? -35 : 130;
        const int dy = k < 5 ? 15 + 15 * k : 15 * (k - 4);
        EXPECT_GE(CountColour(image, Rgb(colours[k]), QRect(250 + dx - 5, 15 + dy - 5, 11, 11)), 50) << k;
    }
}

TEST_F(StressView, TheHelbLegendShowsTheMarkersAndTheMarksBlink)
{
    EXPECT_FALSE(scene.HelbCaseChosen());
    // MoveLegend refuses while no legend is shown.
    EXPECT_FALSE(scene.MoveLegend(10, 0)) << "no legend shown";
    tv::ApplyHelbCase(model, view.Display().result, 0);
    EXPECT_TRUE(scene.HelbCaseChosen());
    const QImage image = Frame(tv::StyleLine);
    // The break marker in red at (x + 55, y + 20), the crack marker in green below it.
    const QColor red = QColor::fromRgbF(0.9f, 0.0f, 0.0f);
    const QColor green = QColor::fromRgbF(0.0f, 0.7f, 0.0f);
    // The marker boxes are 17 x 17 around the points below the legend's (250, 15) corner.
    EXPECT_GE(CountColour(image, red, QRect(250 + 55 - 8, 15 + 20 - 8, 17, 17)), 20);
    EXPECT_GE(CountColour(image, green, QRect(250 + 55 - 8, 15 + 35 - 8, 17, 17)), 20);
    EXPECT_EQ(CountColour(image, kOver, QRect(0, 150, 600, 100)), 0) << "no stress colours";

    // The break at node 20, the middle of the picture, is marked in red; each
    // blink tick takes the mark away or brings it back.
    const QRect node(285, 185, 30, 30);
    EXPECT_GE(CountColour(image, red, node), 20);
    const auto& item = model.Breaks()[0]->items.at(0);
    EXPECT_TRUE(item->shown);
    // Each toggle flips the item's shown flag. The frame drawn after it must lose the red mark,
    // and after the next toggle the mark must return.
    scene.ToggleHelbPhase();
    EXPECT_FALSE(item->shown);
    EXPECT_EQ(CountColour(Frame(tv::StyleSolid), red, node), 0);
    scene.ToggleHelbPhase();
    EXPECT_TRUE(item->shown);
    EXPECT_GE(CountColour(Frame(tv::StyleSolid), red, node), 20);
}

TEST(LegendPositionDialog, ApplyHandsOverTheFieldsWithinTheirRanges)
{
    tv::LegendPosition start;
    start.x = 250;
    start.y = 15;
    LegendShiftDialog dialog(start);
    std::vector<tv::LegendPosition> applied;
    dialog.apply = [&](const tv::LegendPosition& p) { applied.push_back(p); };
    EXPECT_EQ(dialog.XField()->value(), 250);
    // Out-of-range values are handed over clamped: 2000 becomes 1280 and -3 becomes 0, while the
    // interval of 120 passes unchanged.
    dialog.XField()->setValue(2000);
    dialog.YField()->setValue(-3);
    dialog.IntervalField()->setValue(120);
    dialog.Apply();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].x, 1280);
    EXPECT_EQ(applied[0].y, 0);
    EXPECT_EQ(applied[0].interval, 120);
    // accept() applies once more, so the callback has run twice.
    dialog.accept();
    EXPECT_EQ(applied.size(), 2u) << "OK applies too";
}

TEST(MainFrameStress, TheStressCommandsFollowTheShownCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stress.bin");
    const auto bytes = StressPlantBytes();
    tvtest::WriteBytes(path, bytes);
    Document doc;
    MainWindow frame(&doc);
    // The actions are read only after UpdateCommands, which runs after each change of the document
    // or display.
    frame.UpdateCommands();
    EXPECT_FALSE(frame.CommandAction(tv::cmd::Stresses)->isEnabled());
    ASSERT_TRUE(doc.OpenDocument(path));
    frame.UpdateCommands();
    EXPECT_TRUE(frame.CommandAction(tv::cmd::Stresses)->isEnabled());
    EXPECT_FALSE(frame.CommandAction(tv::cmd::Stresses)->isChecked());
    // The legend settings stay disabled until stresses are shown. After the choice is applied
    // through the frame's view, they become enabled together with the checked Stresses command.
    EXPECT_FALSE(frame.CommandAction(tv::cmd::LegendSettings)->isEnabled());
    EXPECT_EQ(frame.CommandAction(tv::cmd::Stresses)->shortcut(), QKeySequence(Qt::Key_F6));
    tv::ApplyStressChoice(doc, frame.View(), {});
    frame.UpdateCommands();
    EXPECT_TRUE(frame.CommandAction(tv::cmd::Stresses)->isChecked());
    EXPECT_TRUE(frame.CommandAction(tv::cmd::LegendSettings)->isEnabled());
}
