// The Settings dialog: what it shows, what OK, Apply and "Set default setting"
// do to the record, and when it asks for a restart.

#include "widgets/ColorMenuButton.h"
#include "app/SettingDialog.h"
#include "settings/RegFileStore.h"
#include "settings/SettingRanges.h"
#include "text/TextLanguage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>

namespace {

// Each test starts in English with no settings file, and the hooks stand in for the platform
// dialogs: messages are recorded, and the colour, module and font pickers return fixed answers.
class SettingDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedRussian = tv::russianTexts();
        tv::setRussianTexts(false);
        // Removes any settings file, because RunSettingsCommand stores into it and the later tests
        // read it back.
        std::remove(tv::settingsFilePath().c_str());
        hooks.message = [this](QWidget*, const QString& text) { messages << text; };
        // Returns `pickedColor`, which is empty until a test sets it before clicking a button that
        // asks for a colour.
        hooks.pickColor = [this](QWidget*) -> std::optional<QColor> { return pickedColor; };
        hooks.pickModule = [](QWidget*, const QString&) { return QString("/opt/zelt/Zelt.exe"); };
        // Returns a 22-pixel bold italic Serif font; OkCommitsTheFields expects this font in the
        // record as height -22, weight 700 and italic 1.
        hooks.pickFont = [](QWidget*, const QFont&) -> std::optional<QFont> {
            QFont f("Serif");
            f.setPixelSize(22);
            f.setWeight(QFont::Bold);
            f.setItalic(true);
            return f;
        };
    }
    void TearDown() override
    {
        tv::setRussianTexts(savedRussian);
        std::remove(tv::settingsFilePath().c_str());
    }

    template <class W>
    static W* child(QWidget& dialog, const char* name)
    {
        // Reports a missing child with its object name, so a renamed widget shows up in the
        // failure message.
        W* w = dialog.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QString text(QWidget& d, const char* name) { return child<QLineEdit>(d, name)->text(); }
    static void setText(QWidget& d, const char* name, const QString& t) { child<QLineEdit>(d, name)->setText(t); }
    static void click(QWidget& d, const char* name) { child<QAbstractButton>(d, name)->click(); }

    // The settings the Settings command edits and stores (the file is removed
    // around each test).
    tv::AppSettings settings;
    // The dialogs' platform dialogs: recorded messages and fixed choices.
    SettingDialog::Hooks hooks;
    // Passed to RunSettingsCommand along with the settings and hooks.
    QRect geometry;
    bool savedRussian = false;
    QStringList messages;
    std::optional<QColor> pickedColor;
};

// Values chosen to differ from the defaults the tests check: bends 33 and sides 120 against 10 and
// 20 after "Set default setting", and line width 2.75 to show how the edit truncates it.
TarvexVSetting sampleSetting()
{
    TarvexVSetting s;
    s.rotateAngle = 7;
    s.drawType = 1;
    s.startShow3DModel = 0;
    s.correctAxisLabels = 0;
    s.maxExtraDataSize = 1234;
    s.showValvesAsBow = 0;
    s.countBendSegments = 33;
    s.countEdgesForPipe = 120;
    s.zeltModulePath = "C:\\Zelt\\Zelt.exe";
    s.lineWidth = 2.75f;
    s.showInternalNodes = 1;
    s.backgroundColor = MakeRgb(10, 20, 30);
    s.lineModelColor = MakeRgb(40, 50, 60);
    s.labelsColor = MakeRgb(70, 80, 90);
    s.labelsShift[0] = 1.5f;
    s.labelsShift[1] = -2.0f;
    s.labelsShift[2] = 3.0f;
    s.boldFont = 1;
    return s;
}

} // namespace

TEST_F(SettingDialogTest, ShowsTheRecordAndTheContext)
{
    SettingDialogContext ctx;
    ctx.defaultPipeRadius = 57.5;
    ctx.frameText = true;
    TarvexVFonts fonts;
    fonts.dimension.backgroundColor = MakeRgb(1, 2, 3);
    SettingDialog d(sampleSetting(), fonts, ctx, nullptr, hooks);

    // Rotation angle 7 shows as index 6: item 0 is 1 degree and item 9 is 10 degrees, so the index
    // is the angle minus one.
    EXPECT_EQ(child<QComboBox>(d, "rotateAngle")->currentIndex(), 6);
    EXPECT_EQ(child<QComboBox>(d, "rotateAngle")->itemText(0), "  1 degree");
    EXPECT_EQ(child<QComboBox>(d, "rotateAngle")->itemText(9), " 10 degree");
    EXPECT_EQ(child<QComboBox>(d, "drawMode")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(d, "defaultView")->currentIndex(), 0);
    EXPECT_FALSE(child<QCheckBox>(d, "correctAxisLabels")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(d, "valvesAsBow")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(d, "showInternalNodes")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(d, "boldFont")->isChecked());
    // The frame-text box is filled from the context, not from the record.
    EXPECT_TRUE(child<QCheckBox>(d, "frameText")->isChecked());
    EXPECT_EQ(text(d, "dmax"), "1234");
    EXPECT_EQ(text(d, "bends"), "33");
    EXPECT_EQ(text(d, "sides"), "120");
    EXPECT_EQ(text(d, "modulePath"), "C:\\Zelt\\Zelt.exe");
    EXPECT_EQ(text(d, "lineWidth"), "2");  // truncated
    EXPECT_EQ(text(d, "radius"), "57.5");
    EXPECT_EQ(text(d, "shiftY"), "-2");
    // Each colour is split into one edit per channel; background (10, 20, 30) puts 10 in the red
    // edit.
    EXPECT_EQ(text(d, "backgroundRed"), "10");
    EXPECT_EQ(text(d, "lineBlue"), "60");
    EXPECT_EQ(text(d, "labelsGreen"), "80");
    EXPECT_EQ(child<ColorMenuButton>(d, "dimensionColor")->Color(), QColor(1, 2, 3));
    // Without dimensions in the model their font and colour cannot be changed.
    EXPECT_FALSE(child<QPushButton>(d, "dimensionFont")->isEnabled());
    EXPECT_FALSE(child<ColorMenuButton>(d, "dimensionColor")->isEnabled());
}

// Index 1 of the draw mode combo is the GDI mode, and the axis check box follows the combo at
// once; the default record starts with it disabled.
TEST_F(SettingDialogTest, AxisLabelCorrectionOnlyInGdiMode)
{
    TarvexVSetting s;
    SettingDialog d(s, TarvexVFonts(), SettingDialogContext(), nullptr, hooks);
    auto* draw = child<QComboBox>(d, "drawMode");
    auto* axis = child<QCheckBox>(d, "correctAxisLabels");
    EXPECT_FALSE(axis->isEnabled());
    draw->setCurrentIndex(1);
    EXPECT_TRUE(axis->isEnabled());
    draw->setCurrentIndex(0);
    EXPECT_FALSE(axis->isEnabled());
}

TEST_F(SettingDialogTest, OkCommitsTheFields)
{
    SettingDialogContext ctx;
    // With dimensions in the model the dimension font button is enabled, so the font picker can be
    // reached.
    ctx.hasDimensions = true;
    SettingDialog d(TarvexVSetting(), TarvexVFonts(), ctx, nullptr, hooks);
    child<QComboBox>(d, "rotateAngle")->setCurrentIndex(9);
    child<QComboBox>(d, "defaultView")->setCurrentIndex(0);
    child<QCheckBox>(d, "valvesAsBow")->setChecked(false);
    child<QCheckBox>(d, "boldFont")->setChecked(true);
    child<QCheckBox>(d, "frameText")->setChecked(true);
    setText(d, "sides", "4");
    setText(d, "bends", "50");
    // A comma is accepted as the decimal separator: "12,5" commits as 12.5.
    setText(d, "radius", "12,5");
    setText(d, "lineWidth", "10");
    setText(d, "shiftX", "-4.5");
    setText(d, "backgroundRed", "0");
    setText(d, "labelsBlue", "255");
    // The browse button takes its path from the module hook, the font button from the font hook,
    // and the custom line colour from `pickedColor`, which is set just before.
    click(d, "browseModule");
    click(d, "dimensionFont");
    pickedColor = QColor(9, 8, 7);
    click(d, "lineCustom");
    click(d, "ok");
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.isEmpty());

    TarvexVSetting s;
    // Language 2 is set beforehand and must survive CommitTo, which leaves the language field
    // alone.
    s.language = 2;
    TarvexVFonts f;
    SettingDialogContext out;
    d.CommitTo(s, f, out);
    EXPECT_EQ(s.rotateAngle, 10);
    EXPECT_EQ(s.startShow3DModel, 0);
    EXPECT_EQ(s.showValvesAsBow, 0);
    EXPECT_EQ(s.boldFont, 1);
    EXPECT_EQ(s.countEdgesForPipe, 4);
    EXPECT_EQ(s.countBendSegments, 50);
    EXPECT_EQ(s.lineWidth, 10.0f);
    EXPECT_EQ(s.labelsShift[0], -4.5f);
    // Only the red edit was changed, so background (0, 255, 255) keeps the default green and blue
    // of 255; labels (204, 76, 255) keep the default red and green and take the typed blue.
    EXPECT_EQ(s.backgroundColor, MakeRgb(0, 255, 255));
    EXPECT_EQ(s.lineModelColor, MakeRgb(9, 8, 7));
    EXPECT_EQ(s.labelsColor, MakeRgb(204, 76, 255));
    EXPECT_EQ(s.zeltModulePath, "/opt/zelt/Zelt.exe");
    EXPECT_EQ(s.language, 2);  // not the dialog's
    EXPECT_EQ(f.dimension.faceName, "Serif");
    // The 22-pixel font is stored as height -22 and bold as weight 700.
    EXPECT_EQ(f.dimension.height, -22);
    EXPECT_EQ(f.dimension.weight, 700);
    EXPECT_EQ(f.dimension.italic, 1);
    EXPECT_DOUBLE_EQ(out.defaultPipeRadius, 12.5);
    EXPECT_TRUE(out.frameText);
}

TEST_F(SettingDialogTest, LowestAndHighestValuesSaveAndComeBack)
{
    struct Case {
        const tv::SettingRange* range;
        const char* field;  // the edit; null for the rotation combo
        std::function<int(const TarvexVSetting&)> value;
    };
    const Case cases[] = {
        {&tv::kRotateAngleRange, nullptr, [](const TarvexVSetting& s) { return int(s.rotateAngle); }},
        {&tv::kPipeSidesRange, "sides", [](const TarvexVSetting& s) { return s.countEdgesForPipe; }},
        {&tv::kBendSegmentsRange, "bends", [](const TarvexVSetting& s) { return s.countBendSegments; }},
        {&tv::kExtraDataSizeRange, "dmax", [](const TarvexVSetting& s) { return s.maxExtraDataSize; }},
        {&tv::kLineWidthRange, "lineWidth", [](const TarvexVSetting& s) { return int(s.lineWidth); }},
    };
    // Every range in kSettingRanges must have a case here, so a range added later without a case
    // fails this test.
    for (const tv::SettingRange* range : tv::kSettingRanges)
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return c.range == range; }))
            << range->valueName << " has no case";
    for (const Case& c : cases) {
        // For each bound the value is typed, accepted with OK, committed, stored into a RegTree
        // and loaded back, checking the dialog and the stored form both keep the extreme value.
        for (const int typed : {c.range->lowest, c.range->highest}) {
            SettingDialog d{TarvexVSetting(), TarvexVFonts(), SettingDialogContext(), nullptr, hooks};
            if (c.field)
                setText(d, c.field, QString::number(typed));
            else
                child<QComboBox>(d, "rotateAngle")->setCurrentIndex(typed - c.range->lowest);
            click(d, "ok");
            ASSERT_EQ(d.result(), QDialog::Accepted) << c.range->valueName << " " << typed;
            TarvexVSetting s;
            TarvexVFonts f;
            SettingDialogContext ctx;
            d.CommitTo(s, f, ctx);
            EXPECT_EQ(c.value(s), typed) << c.range->valueName;
            tv::RegTree stored;
            s.Store(stored, f);
            TarvexVSetting back;
            ASSERT_TRUE(back.Load(stored, f, nullptr));
            EXPECT_EQ(c.value(back), typed) << c.range->valueName << " after a restart";
        }
    }
}

// Apply with a bad value shows one message, leaves the dialog unaccepted and does not request an
// apply; "abc" gets the same range message as a number out of range, and the shift edits accept
// any number.
TEST_F(SettingDialogTest, OutOfRangeValuesKeepTheDialogOpen)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"sides", "3", "Enter an integer between 4 and 360."},
        {"sides", "361", "Enter an integer between 4 and 360."},
        {"bends", "1", "Enter an integer between 2 and 50."},
        {"bends", "abc", "Enter an integer between 2 and 50."},
        {"dmax", "0", "Enter an integer between 1 and 65535."},
        {"dmax", "65536", "Enter an integer between 1 and 65535."},
        {"radius", "-1", "Enter a number between 0 and 9999.99."},
        {"radius", "10000", "Enter a number between 0 and 9999.99."},
        {"lineWidth", "11", "Enter an integer between 1 and 10."},
        {"lineWidth", "0", "Enter an integer between 1 and 10."},
        {"backgroundGreen", "256", "Enter an integer between 0 and 255."},
        {"shiftZ", "x", "Enter a number."},
    };
    for (const auto& c : cases) {
        messages.clear();
        SettingDialog d{TarvexVSetting(), TarvexVFonts(), SettingDialogContext(), nullptr, hooks};
        setText(d, c.field, c.typed);
        click(d, "apply");
        EXPECT_NE(d.result(), QDialog::Accepted) << c.field << " " << c.typed;
        EXPECT_FALSE(d.ApplyRequested());
        EXPECT_EQ(messages, QStringList{c.message}) << c.field << " " << c.typed;
    }
}

// The default action rewrites most fields but not the record; the radius goes to the context's 80,
// not the typed 5, and rotation and draw mode are reset from the record (7 to index 6, draw type
// 1).
TEST_F(SettingDialogTest, SetDefaultSettingChangesTheFieldsNotTheRecord)
{
    SettingDialogContext ctx;
    ctx.defaultPipeRadius = 80;
    const TarvexVSetting original = sampleSetting();
    SettingDialog d(original, TarvexVFonts(), ctx, nullptr, hooks);
    setText(d, "radius", "5");
    child<QComboBox>(d, "rotateAngle")->setCurrentIndex(0);
    child<QComboBox>(d, "drawMode")->setCurrentIndex(0);
    click(d, "setDefault");
    EXPECT_EQ(text(d, "bends"), "10");
    EXPECT_EQ(text(d, "sides"), "20");
    EXPECT_EQ(text(d, "radius"), "80");
    EXPECT_EQ(text(d, "lineWidth"), "1");
    EXPECT_EQ(text(d, "labelsRed"), "204");
    EXPECT_EQ(text(d, "shiftX"), "0");
    EXPECT_FALSE(child<QCheckBox>(d, "showInternalNodes")->isChecked());
    // Rotation, view and draw mode come back from the record.
    EXPECT_EQ(child<QComboBox>(d, "rotateAngle")->currentIndex(), 6);
    EXPECT_EQ(child<QComboBox>(d, "drawMode")->currentIndex(), 1);
    // The DMAX, module and check boxes it does not touch.
    EXPECT_EQ(text(d, "dmax"), "1234");
    EXPECT_TRUE(child<QCheckBox>(d, "boldFont")->isChecked());

    // Only the OK and CommitTo that follow carry the defaults into the copy of the record;
    // rotation stays at 7 because it came from the record.
    click(d, "ok");
    ASSERT_EQ(d.result(), QDialog::Accepted);
    TarvexVSetting s = original;
    TarvexVFonts f;
    d.CommitTo(s, f, ctx);
    EXPECT_EQ(s.countBendSegments, 10);
    EXPECT_EQ(s.countEdgesForPipe, 20);
    EXPECT_EQ(s.backgroundColor, MakeRgb(255, 255, 255));
    EXPECT_EQ(s.lineModelColor, MakeRgb(0, 0, 0));
    EXPECT_EQ(s.labelsColor, MakeRgb(204, 76, 76));
    EXPECT_EQ(s.labelsShift[2], 0.0f);
    EXPECT_EQ(s.lineWidth, 1.0f);
    EXPECT_EQ(s.showInternalNodes, 0);
    EXPECT_EQ(s.rotateAngle, 7);
    EXPECT_DOUBLE_EQ(ctx.defaultPipeRadius, 80);
}

// The restart message appears only when the chosen draw mode differs from the record's draw type;
// changed colours alone never trigger it, and its language follows the context (1 English, 2
// Russian).
TEST_F(SettingDialogTest, RestartMessageOnlyWhenTheDrawModeChanges)
{
    const QString english = "For activating new display mode, you must restart the application \"TarvexV\"";
    const QString russian =
        QString::fromUtf8("Для активации нового режима отображения необходимо перезапустить приложение \"TarvexV\"");
    struct Case {
        int drawType;
        int chosen;
        bool changeColours;
        int language;
        QString message;
    } cases[] = {
        {0, 0, true, 1, ""},
        {1, 1, true, 2, ""},
        {0, 1, false, 1, english},
        {1, 0, true, 1, english},
        {0, 1, false, 2, russian},
        {1, 0, false, 2, russian},
    };
    for (const auto& c : cases) {
        messages.clear();
        TarvexVSetting s;
        s.drawType = c.drawType;
        SettingDialogContext ctx;
        ctx.language = c.language;
        SettingDialog d(s, TarvexVFonts(), ctx, nullptr, hooks);
        child<QComboBox>(d, "drawMode")->setCurrentIndex(c.chosen);
        if (c.changeColours) {
            setText(d, "backgroundRed", "1");
            setText(d, "labelsGreen", "2");
        }
        click(d, "ok");
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.drawType << c.chosen << c.language;
    }
}

TEST_F(SettingDialogTest, RussianTexts)
{
    tv::setRussianTexts(true);
    SettingDialogContext ctx;
    ctx.hasDimensions = true;
    SettingDialog d(TarvexVSetting(), TarvexVFonts(), ctx, nullptr, hooks);
    auto* rotate = child<QComboBox>(d, "rotateAngle");
    // The Russian rotation items change the form of the noun for 1, for 2 to 4 and for 5 or more,
    // so items 0, 1, 3, 4 and 9 cover each form and its boundaries.
    EXPECT_EQ(rotate->itemText(0), QString::fromUtf8("  1 градус"));
    EXPECT_EQ(rotate->itemText(1), QString::fromUtf8("  2 градуса"));
    EXPECT_EQ(rotate->itemText(3), QString::fromUtf8("  4 градуса"));
    EXPECT_EQ(rotate->itemText(4), QString::fromUtf8("  5 градусов"));
    EXPECT_EQ(rotate->itemText(9), QString::fromUtf8(" 10 градусов"));
    EXPECT_EQ(child<QComboBox>(d, "defaultView")->itemText(1), QString::fromUtf8(" 3D модель"));
    EXPECT_EQ(child<QComboBox>(d, "drawMode")->itemText(1), QString::fromUtf8(" GDI отображение"));

    // The dimension colour button offers other colours in Russian only.
    auto* colour = child<ColorMenuButton>(d, "dimensionColor");
    EXPECT_TRUE(colour->isEnabled());
    // The last menu action opens the colour hook, and its result becomes the button colour.
    QAction* other = colour->menu()->actions().last();
    EXPECT_EQ(other->text(), QString::fromUtf8("Другие..."));
    pickedColor = QColor(5, 6, 7);
    other->trigger();
    EXPECT_EQ(colour->Color(), QColor(5, 6, 7));

    // In English every action in the menu is a colour entry whose text starts with '#', so no
    // "other colour" entry is offered.
    tv::setRussianTexts(false);
    SettingDialog english(TarvexVSetting(), TarvexVFonts(), ctx, nullptr, hooks);
    for (QAction* a : child<ColorMenuButton>(english, "dimensionColor")->menu()->actions())
        EXPECT_TRUE(a->text().startsWith('#')) << a->text().toStdString();
}

namespace {

// Runs `act` on the Settings dialog once it is open (inside its exec()).
void whenDialogOpens(std::function<void(SettingDialog&)> act)
{
    // A zero-delay timer runs only once the event loop turns, which happens inside the dialog's
    // exec(); if no visible SettingDialog is found yet, the lambda schedules itself again and
    // keeps polling until one appears.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<SettingDialog*>(w); d && d->isVisible()) {
                act(*d);
                return;
            }
        whenDialogOpens(act);
    });
}

} // namespace

// Apply in the first dialog commits sides 100, stores it, calls the commit callback and reopens
// the dialog; the second dialog is cancelled, so its bends 7 is dropped and bends keeps the
// default record's 18.
TEST_F(SettingDialogTest, ApplyCommitsStoresAndOpensTheDialogAgain)
{
    settings.Record() = TarvexVSetting();
    int commits = 0;
    SettingDialogContext ctx;
    whenDialogOpens([](SettingDialog& d) {
        d.findChild<QLineEdit*>("sides")->setText("100");
        d.findChild<QPushButton*>("apply")->click();
        whenDialogOpens([](SettingDialog& again) {
            // The reopened dialog shows the applied value.
            EXPECT_EQ(again.findChild<QLineEdit*>("sides")->text(), "100");
            again.findChild<QLineEdit*>("bends")->setText("7");
            again.findChild<QPushButton*>("cancel")->click();
        });
    });
    // RunSettingsCommand returns true here because an apply committed before the final Cancel.
    EXPECT_TRUE(
        RunSettingsCommand(nullptr, settings, ctx, geometry, hooks, [&](const SettingDialogContext&) { ++commits; }));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(settings.Record().countEdgesForPipe, 100);
    EXPECT_EQ(settings.Record().countBendSegments, 18);

    // The committed record was stored.
    tv::RegFileStore store(tv::settingsFilePath());
    // Reads the stored value straight from the settings file under the record's key to show that
    // Apply wrote it.
    EXPECT_EQ(tv::readDword(store, TarvexVSetting::kKey, "Count edges for pipe"), 100u);
}

TEST_F(SettingDialogTest, RemoveAllRegistryBranchClosesAsCancelled)
{
    settings.Record() = sampleSetting();
    SettingDialogContext ctx;
    bool removed = false;
    // The first action of the "Set default setting" button's menu removes the stored branch and
    // closes the dialog as cancelled.
    whenDialogOpens([&](SettingDialog& d) {
        // Opening stored the settings first.
        EXPECT_TRUE(tv::RegFileStore(tv::settingsFilePath()).keyExists(TarvexVSetting::kKey));
        d.findChild<QToolButton*>("setDefault")->menu()->actions().first()->trigger();
        removed = d.BranchRemoved();
    });
    // A removed branch makes the command return false, deletes the key from the file and leaves
    // the record at the sample value of 120 sides.
    EXPECT_FALSE(RunSettingsCommand(nullptr, settings, ctx, geometry, hooks));
    EXPECT_TRUE(removed);
    EXPECT_FALSE(tv::RegFileStore(tv::settingsFilePath()).keyExists(TarvexVSetting::kKey));
    EXPECT_EQ(settings.Record().countEdgesForPipe, 120);  // the record is unchanged
}
