// The main window's command registry, its menus in both languages, the
// toolbars with their saved state, and the commands that were missing.

#include "tests/viewer/ViewerTestSupport.h"
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "app/HelpGuide.h"
#include "settings/AppSettings.h"
#include "commands/Command.h"
#include "commands/CommandIds.h"
#include "commands/MenuLayout.h"
#include "model/Plant.h"
#include "model/Painting.h"
#include "geometry/supports/SupportBase.h"
#include "tables/ResultViewer.h"
#include "tables/ShowHideCommands.h"
#include "text/TextLanguage.h"
#include "tools/writer/SamplePlant.h"
#include "export/jetforceui/JetForceExport.h"
#include "export/jetforceui/SelectionStatisticDialog.h"
#include "view/MainView.h"
#include "view/CaptionDialog.h"
#include "view/TextCommands.h"
#include "view/ViewCommands.h"

#include "TarvexVVersion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

namespace {

using tvtest::WaitFor;
namespace cmd = tv::cmd;

// Looks up a top-level menu by its position in the menu bar, counted from zero. With the English
// titles checked in the menu test, 2 is Modes, 5 is View and 6 is Tools. An index past the last
// menu gives nullptr, not an out-of-range access.
QMenu* TopMenu(MainWindow& frame, int index)
{
    const QList<QAction*> menus = frame.menuBar()->actions();
    return index < menus.size() ? menus[index]->menu() : nullptr;
}

// Keeps the texts with their '&' mnemonics but drops separators, so a title list compares equal
// however the menu is divided into groups.
QStringList Titles(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        if (!a->isSeparator())
            out << a->text();
    return out;
}

// A menu's entry with this text (at any depth).
QAction* FindEntry(QMenu* menu, const QString& text)
{
    // Searches depth first in menu order and tests an entry's own text before its submenu. A
    // submenu entry such as "&Toolbars" is therefore found by its title, and the first match in
    // that order wins.
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* inner = FindEntry(a->menu(), text))
                return inner;
    }
    return nullptr;
}

// Each test gets its own temporary folder in dir, which disappears with the fixture. It also
// starts and ends without a settings file, so what one test stores never reaches the next.
class MainFrameCommands : public ::testing::Test {
protected:
    // The window's place, the toolbars, the theme and the recent files are
    // kept in the settings file, which every test starts without.
    void SetUp() override { std::remove(tv::settingsFilePath().c_str()); }
    // The language switch is global through tv::setRussianTexts, so it is reset here. A test that
    // stops while Russian is shown then does not leave later tests reading Russian texts.
    void TearDown() override
    {
        tv::setRussianTexts(false);
        std::remove(tv::settingsFilePath().c_str());
    }
    // The settings as the next start of the program reads them.
    static std::unique_ptr<tv::AppSettings> NextStart()
    {
        // Load(nullptr) reads the settings file the closed windows wrote. Callers then build a
        // Document from *settings, as a restarted program would.
        auto settings = std::make_unique<tv::AppSettings>();
        settings->Load(nullptr);
        return settings;
    }
    // The sample plant shown in a main window.
    std::unique_ptr<MainWindow> LoadedFrame(Document& doc)
    {
        // The same sample bytes are written again on every call, so a test can call this after
        // writing its own files into dir.
        const QString path = dir.filePath("sample.bin");
        tvtest::WriteBytes(path, tvw::samplePlantBytes());
        // The order matters: the window is shown, the test waits until the view reports a context,
        // and only then is the file opened. Last, UpdateCommands refreshes the enable and check
        // states for the loaded model. EXPECT is used instead of ASSERT because gtest's ASSERT
        // macros only work in functions returning void.
        auto frame = std::make_unique<MainWindow>(&doc);
        frame->resize(900, 650);
        frame->show();
        EXPECT_TRUE(WaitFor([&] { return frame->View()->HasContext(); }));
        EXPECT_TRUE(doc.OpenDocument(path));
        frame->UpdateCommands();
        return frame;
    }

    // Holds the files a test writes; removed with the fixture at the end of each test.
    QTemporaryDir dir;
};

} // namespace

TEST_F(MainFrameCommands, EveryCommandHasBothTextsOneIdAndKeysOfItsOwn)
{
    Document doc;
    MainWindow frame(&doc);
    const tv::CommandRegistry& registry = frame.Commands();
    // The streamed message is only evaluated when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(registry.Rejected().empty()) << "an id was registered twice: " << registry.Rejected().front();
    // Maps a key's text to the first command that claimed it. emplace returns false for a second
    // owner, and at then points to the first one. For example, two commands both on Ctrl+O would
    // report the id that had it first.
    std::map<QString, int> keyOwner;
    for (const tv::Command& c : registry.Commands()) {
        SCOPED_TRACE(c.id);
        EXPECT_STRNE(c.text.en, "");
        EXPECT_STRNE(c.text.ru, "");
        EXPECT_STRNE(c.prompt.en, "");
        EXPECT_STRNE(c.prompt.ru, "");
        ASSERT_NE(registry.Action(c.id), nullptr);
        for (const QKeySequence& key : c.keys) {
            const QString text = key.toString();
            auto [at, fresh] = keyOwner.emplace(text, c.id);
            EXPECT_TRUE(fresh) << text.toStdString() << " is also the key of " << at->second;
        }
    }
    // Every toolbar button and every menu entry of the context menu is a command.
    for (const tv::ToolbarLayout& bar : tv::Toolbars())
        for (int id : bar.buttons)
            EXPECT_TRUE(id == 0 || registry.Find(id)) << bar.objectName << " " << id;
    // As in the toolbar loop above, an id of 0 is accepted without a registered command.
    for (const tv::MenuEntry& e : tv::ContextMenu())
        EXPECT_TRUE(e.id == 0 || registry.Find(e.id)) << e.id;

    // A second command with a taken id is refused and the first one stays.
    tv::CommandRegistry own(&frame);
    bool ran = false;
    // The last field is the function the command runs. Here it sets ran, which later proves which
    // of the two commands the action triggers.
    ASSERT_TRUE(own.Add({1, {"One", "Один"}, {"p", "p"}, {"", ""}, "", {}, false, nullptr, nullptr, [&] { ran = true; }}));
    // Same id 1 as the command above. Add returns false and the id is recorded in Rejected, while
    // the first command's action, text and function stay in place.
    EXPECT_FALSE(own.Add({1, {"Two", "Два"}, {"p", "p"}, {"", ""}, "", {}, false, nullptr, nullptr, nullptr}));
    EXPECT_EQ(own.Rejected(), std::vector<int>{1});
    own.Action(1)->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(own.Action(1)->text(), "One");
}

TEST_F(MainFrameCommands, MenusComeInTheirOrderAndSwitchLanguageAtRunTime)
{
    Document doc;
    MainWindow frame(&doc);
    // Titles keeps the mnemonics, so the expected lists carry the '&' marks as the menus show
    // them.
    const QStringList english = {"&File", "&Edit", "&Modes", "&Results", "&Text", "&View", "Tool&s", "&Help"};
    const QStringList russian = {"&Файл", "&Правка", "&Режимы", "Р&езультаты", "&Текст", "&Вид", "С&ервис", "&Справка"};
    EXPECT_EQ(Titles(frame.menuBar()->actions()), english);
    // The show/hide and painting dialogs are in Modes.
    EXPECT_NE(FindEntry(TopMenu(frame, 2), "Sho&w/Hide dialog..."), nullptr);
    EXPECT_NE(FindEntry(TopMenu(frame, 2), "&Selection..."), nullptr);
    EXPECT_EQ(FindEntry(TopMenu(frame, 5), "Sho&w/Hide dialog..."), nullptr);

    struct Case {
        int id;
        const char* en;
        const char* ru;
        const char* enTip;
        const char* ruTip;
    };
    // Each case gives the menu text and the tooltip in both languages. Tooltips drop the mnemonic,
    // the ellipsis and the "\t(Arrows)" key hint. About's Russian tooltip also differs in wording
    // from its menu text.
    const Case cases[] = {
        {cmd::Open, "&Open...", "&Открыть...", "Open", "Открыть"},
        {cmd::Displacements, "&Displacements...", "&Перемещения...", "Displacements", "Перемещения"},
        {cmd::RotateModel, "&Rotate model\t(Arrows)", "&Вращать модель\t(Arrows)", "Rotate model", "Вращать модель"},
        {cmd::Help, "Hel&p", "С&правка", "Help", "Справка"},
        {cmd::About, "&About TarvexV...", "&О проекте TarvexV...", "About", "О программе"},
    };
    // Two rounds check that switching works again after coming back to English, not only the first
    // time. SetLanguage(2) shows Russian and SetLanguage(1) English, as the checks below show.
    for (int round = 0; round < 2; ++round) {
        frame.SetLanguage(2);
        EXPECT_TRUE(tv::russianTexts());
        // The chosen language is written into the document's settings record as well as being
        // applied to the texts.
        EXPECT_EQ(doc.Settings().Record().language, 2) << "the choice is stored in the settings";
        EXPECT_EQ(Titles(frame.menuBar()->actions()), russian);
        EXPECT_EQ(frame.ToolBars()[0]->windowTitle(), QString::fromUtf8("Стандартный"));
        EXPECT_TRUE(frame.CommandAction(cmd::LanguageRussian)->isChecked());
        EXPECT_FALSE(frame.CommandAction(cmd::LanguageEnglish)->isChecked());
        for (const Case& c : cases) {
            EXPECT_EQ(frame.CommandAction(c.id)->text(), QString::fromUtf8(c.ru)) << c.id;
            EXPECT_EQ(frame.CommandAction(c.id)->toolTip(), QString::fromUtf8(c.ruTip)) << c.id;
        }
        // Collects the texts of every label in the window, which includes the status bar panes.
        // The angle pane must show the Russian text filled with the camera's current phi.
        QStringList panes;
        for (QLabel* label : frame.findChildren<QLabel*>())
            panes << label->text();
        EXPECT_TRUE(panes.contains(QString::fromUtf8(" Угол = %1").arg(frame.View()->Camera().phi)))
            << panes.join("|").toStdString();
        // Tools is menu 6. The language entry keeps its two-language title while Russian is shown.
        EXPECT_NE(FindEntry(TopMenu(frame, 6), "Язык/Language"), nullptr);

        frame.SetLanguage(1);
        EXPECT_EQ(doc.Settings().Record().language, 1);
        EXPECT_EQ(Titles(frame.menuBar()->actions()), english);
        EXPECT_EQ(frame.ToolBars()[0]->windowTitle(), "Standard");
        EXPECT_TRUE(frame.CommandAction(cmd::LanguageEnglish)->isChecked());
        for (const Case& c : cases) {
            EXPECT_EQ(frame.CommandAction(c.id)->text(), QString::fromUtf8(c.en)) << c.id;
            EXPECT_EQ(frame.CommandAction(c.id)->toolTip(), QString::fromUtf8(c.enTip)) << c.id;
        }
    }
}

TEST_F(MainFrameCommands, SixToolbarsWithTheirButtonsKeepTheirStateAcrossWindows)
{
    // For each of the six bars, in window order: its object name, which is also its settings name,
    // and one command known to be on it.
    const std::vector<std::pair<const char*, int>> expected = {
        {"State main toolbar", cmd::Open},          {"State edit toolbar", cmd::RotateModel},
        {"State mode toolbar", cmd::NodeInfo},      {"State results toolbar", cmd::Displacements},
        {"State supports toolbar", cmd::SymbolsDialog}, {"State dimensions toolbar", cmd::Dimensions},
    };
    {
        Document doc;
        MainWindow frame(&doc);
        ASSERT_EQ(frame.ToolBars().size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            QToolBar* bar = frame.ToolBars()[k];
            EXPECT_EQ(bar->objectName(), expected[k].first);
            EXPECT_TRUE(bar->actions().contains(frame.CommandAction(expected[k].second))) << k;
            // Every bar ends with the Customize button, so the same action appears on all six
            // bars.
            EXPECT_EQ(bar->actions().last(), frame.CommandAction(cmd::CustomizeToolbars)) << k;
            EXPECT_FALSE(frame.CommandAction(expected[k].second)->icon().isNull()) << k;
        }
        // Bar 5, the dimensions bar, may only be docked at the top.
        EXPECT_EQ(frame.ToolBars()[5]->allowedAreas(), Qt::TopToolBarArea);
        // View › Toolbars lists the six bars and "Customize...".
        QAction* listed = FindEntry(TopMenu(frame, 5), "&Toolbars");
        ASSERT_NE(listed, nullptr);
        ASSERT_NE(listed->menu(), nullptr);
        const QList<QAction*> entries = listed->menu()->actions();
        for (QToolBar* bar : frame.ToolBars())
            EXPECT_TRUE(entries.contains(bar->toggleViewAction())) << bar->objectName().toStdString();
        EXPECT_TRUE(entries.contains(frame.CommandAction(cmd::CustomizeToolbars)));
        // Hides two buttons of bar 1. Only the toolbar loses them; the action itself stays
        // visible, so its menu entry remains.
        frame.SetHiddenButtons(1, {cmd::ViewX, cmd::ViewY});
        EXPECT_FALSE(frame.ToolBars()[1]->actions().contains(frame.CommandAction(cmd::ViewX)));
        EXPECT_TRUE(frame.CommandAction(cmd::ViewX)->isVisible()) << "the menu entry stays";
        // Bar 3 is hidden and the window shown again before closing, so the close stores a hidden
        // bar next to visible ones.
        frame.ToolBars()[3]->hide();
        frame.show();
        // Closing the window stores its toolbars with the other settings.
        frame.close();
    }
    // The first window and its document are destroyed at the end of the block above. This reads
    // what they stored.
    auto settings = NextStart();
    Document doc(*settings);
    MainWindow frame(&doc);
    EXPECT_EQ(frame.HiddenButtons(1), (std::set<int>{cmd::ViewX, cmd::ViewY}));
    EXPECT_FALSE(frame.ToolBars()[1]->actions().contains(frame.CommandAction(cmd::ViewY)));
    EXPECT_TRUE(frame.ToolBars()[1]->actions().contains(frame.CommandAction(cmd::ViewZ)));
    EXPECT_TRUE(frame.ToolBars()[3]->isHidden());
    EXPECT_FALSE(frame.ToolBars()[0]->isHidden());

    // An entry naming buttons of no bar hides nothing that is not the bar's own.
    settings->Record().workspace.toolbars = {tv::ToolbarState{"State main toolbar", true, 4, {-5, 999999, cmd::ViewX}}};
    MainWindow again(&doc);
    EXPECT_TRUE(again.HiddenButtons(0).empty());
}

TEST_F(MainFrameCommands, TheWindowComesBackWhereAndHowItWasClosed)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 40 and 30 pixels inside the available screen area, 700 by 500, so the place is on screen and
    // differs from the default.
    const QRect closedAt(screen.x() + 40, screen.y() + 30, 700, 500);
    {
        // Nothing remembered: the window is shown where the window system puts it.
        Document doc;
        MainWindow frame(&doc);
        frame.ShowAtRememberedPlace();
        EXPECT_TRUE(frame.isVisible());
        EXPECT_FALSE(frame.isMaximized());
        frame.setGeometry(closedAt);
        // The window system applies a geometry change asynchronously, so the test waits for it
        // before closing.
        ASSERT_TRUE(WaitFor([&] { return frame.geometry() == closedAt; }));
        frame.close();
    }
    {
        auto settings = NextStart();
        Document doc(*settings);
        MainWindow frame(&doc);
        frame.ShowAtRememberedPlace();
        EXPECT_TRUE(WaitFor([&] { return frame.geometry() == closedAt; })) << frame.geometry().x();
        EXPECT_FALSE(frame.isMaximized());
        // The window is maximised after being placed normally. The close that follows stores the
        // maximised flag next to the normal 700 by 500 place, as the next block checks.
        frame.showMaximized();
        frame.close();
    }
    {
        // Closed maximised: maximised again, and restoring goes back to the normal place.
        auto settings = NextStart();
        ASSERT_TRUE(settings->Record().workspace.mainWindow);
        EXPECT_TRUE(settings->Record().workspace.mainWindow->maximised);
        EXPECT_EQ(settings->Record().workspace.mainWindow->width, closedAt.width());
        Document doc(*settings);
        MainWindow frame(&doc);
        frame.ShowAtRememberedPlace();
        EXPECT_TRUE(frame.isMaximized());
        // Restoring from maximised goes back to the size stored before maximising.
        EXPECT_EQ(frame.normalGeometry().size(), closedAt.size());
    }

    // A place on a screen that is gone, or larger than the screen there is,
    // is moved and shrunk onto it.
    struct Case {
        const char* what;
        tv::MainWindowPlace place;
    };
    const std::vector<Case> cases = {
        {"a screen far to the right", {screen.right() + 5000, screen.y() + 10, 700, 500, false}},
        {"larger than the screen", {screen.x(), screen.y(), screen.width() * 3, screen.height() * 2, false}},
    };
    for (const Case& c : cases) {
        Document doc;
        // The place is set directly in the document's settings record, without any settings file,
        // before the window reads it.
        doc.Settings().Record().workspace.mainWindow = c.place;
        MainWindow frame(&doc);
        frame.ShowAtRememberedPlace();
        EXPECT_TRUE(frame.isVisible()) << c.what;
        EXPECT_TRUE(screen.contains(frame.geometry())) << c.what;
    }
}

TEST_F(MainFrameCommands, OpenedFilesAreListedNewestFirstForTheNextStart)
{
    const QString second = dir.filePath("second.bin");
    tvtest::WriteBytes(second, tvw::samplePlantBytes());
    {
        Document doc;
        auto frame = LoadedFrame(doc);
        // The sample is opened first and second.bin after it. Closing the window when the block
        // ends stores both, newest first.
        ASSERT_TRUE(doc.OpenDocument(second));
    }
    auto settings = NextStart();
    Document doc(*settings);
    MainWindow frame(&doc);
    // Paths are compared in native separators, the form the recent list stores.
    const std::vector<std::string> expected = {QDir::toNativeSeparators(second).toStdString(),
                                               QDir::toNativeSeparators(dir.filePath("sample.bin")).toStdString()};
    EXPECT_EQ(settings->Record().workspace.RecentFiles(), expected);
    // File › Recent Files lists them with their numbers.
    QMenu* recent = frame.findChild<QMenu*>("recentFilesMenu");
    ASSERT_NE(recent, nullptr);
    // Emitted by hand so the menu fills its entries without being opened on screen.
    emit recent->aboutToShow();
    const QStringList entries = Titles(recent->actions());
    ASSERT_EQ(entries.size(), 2);
    // The newest file comes first, numbered 1 with a mnemonic.
    EXPECT_EQ(entries[0], "&1 " + QDir::toNativeSeparators(second));
}

TEST_F(MainFrameCommands, ThemesAndTheStatusBarAreSwitchedAndRemembered)
{
    Document doc;
    MainWindow frame(&doc);
    EXPECT_EQ(frame.Theme(), cmd::ThemeDefault);
    frame.UpdateCommands();
    EXPECT_TRUE(frame.CommandAction(cmd::ThemeDefault)->isChecked());
    // The default theme's window colour, kept to show that the dark theme changes it.
    const QColor silver = QApplication::palette().color(QPalette::Window);
    // 216 is the id of the dark theme's command. Triggering it checks it and unchecks the default
    // theme, so only one theme is checked at a time.
    frame.CommandAction(216)->trigger();
    EXPECT_TRUE(frame.CommandAction(216)->isChecked());
    EXPECT_FALSE(frame.CommandAction(cmd::ThemeDefault)->isChecked());
    const QColor black = QApplication::palette().color(QPalette::Window);
    EXPECT_LT(black.lightness(), 100);
    EXPECT_GT(QApplication::palette().color(QPalette::WindowText).lightness(), 180) << "text stays readable";
    EXPECT_NE(black, silver);
    {
        // The first window is still open, so the theme must already be in the settings file when
        // it is switched, not only when a window closes.
        auto settings = NextStart();
        Document next(*settings);
        MainWindow second(&next);
        EXPECT_EQ(second.Theme(), 216);
    }
    // The palette belongs to the whole application, so the default theme is restored before the
    // rest of the test and the tests after it.
    frame.CommandAction(cmd::ThemeDefault)->trigger();

    frame.show();
    ASSERT_TRUE(frame.CommandAction(cmd::StatusBar)->isChecked());
    // The status bar starts shown. One trigger hides it and clears the check mark.
    frame.CommandAction(cmd::StatusBar)->trigger();
    EXPECT_TRUE(frame.statusBar()->isHidden());
    EXPECT_FALSE(frame.CommandAction(cmd::StatusBar)->isChecked());
}

TEST_F(MainFrameCommands, TheMissingModelCommandsDoTheirWork)
{
    Document doc;
    auto frame = LoadedFrame(doc);
    Plant& model = doc.Model();

    // Points of intersection: a check mark and the display flag.
    QAction* points = frame->CommandAction(cmd::PointsOfIntersection);
    ASSERT_TRUE(points->isEnabled());
    EXPECT_FALSE(points->isChecked());
    points->trigger();
    EXPECT_TRUE(doc.Display().pointsOfIntersection);
    EXPECT_TRUE(points->isChecked());
    points->trigger();
    EXPECT_FALSE(doc.Display().pointsOfIntersection);

    // Diameter scale up and down: both copies of each element and the default radius.
    int pipe = -1;
    // Takes the first element with a positive radius; an element of radius 0 would not show any
    // scaling.
    for (int i = 0; i < model.ElementCount() && pipe < 0; ++i)
        if (model.GetElement(i)->GetRadius() > 0.0f)
            pipe = i;
    ASSERT_GE(pipe, 0);
    const float fine = model.GetElement(pipe)->GetRadius();
    const float coarse = model.GetCoarseElement(pipe)->GetRadius();
    const float defaultRadius = model.DefaultRadius();
    const float support = model.Supports().empty() ? 0.0f : model.Supports().front()->Size();
    struct Step {
        int id;
        float factor;
    };
    // The factors are relative to the starting values, and each step doubles or halves. Up gives
    // 2, up again 4, down 2, and down again 1, back to the start. The fine and coarse copies, the
    // default radius and the first support's size all follow.
    for (const Step& s : {Step{cmd::DiameterScaleUp, 2.0f}, Step{cmd::DiameterScaleUp, 4.0f},
                          Step{cmd::DiameterScaleDown, 2.0f}, Step{cmd::DiameterScaleDown, 1.0f}}) {
        frame->CommandAction(s.id)->trigger();
        EXPECT_FLOAT_EQ(model.GetElement(pipe)->GetRadius(), fine * s.factor) << s.id;
        EXPECT_FLOAT_EQ(model.GetCoarseElement(pipe)->GetRadius(), coarse * s.factor) << s.id;
        EXPECT_FLOAT_EQ(model.DefaultRadius(), defaultRadius * s.factor) << s.id;
        if (!model.Supports().empty()) {
            EXPECT_FLOAT_EQ(model.Supports().front()->Size(), support * s.factor) << s.id;
        }
    }
    // value(0) gives an empty key sequence when there is no shortcut, so a missing key fails the
    // comparison instead of indexing past the end.
    EXPECT_EQ(frame->CommandAction(cmd::DiameterScaleUp)->shortcuts().value(0), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(frame->CommandAction(cmd::DiameterScaleDown)->shortcuts().value(0), QKeySequence(Qt::CTRL | Qt::Key_Minus));

    // Time History is a checked command, as the other result displays.
    EXPECT_TRUE(frame->CommandAction(cmd::TimeHistory)->isCheckable());

    // Legend settings: off with nothing painted, on with a painting and its legend.
    QAction* legend = frame->CommandAction(cmd::LegendSettings);
    // The sample is loaded with nothing painted, so the legend command starts disabled.
    EXPECT_FALSE(legend->isEnabled());
    tv::applyPainting(model, true, true, 0, {});
    ASSERT_FALSE(tv::paintingLegend(model).empty()) << "the sample's first category paints with a legend";
    // The enable state only changes when UpdateCommands runs after the painting changes.
    frame->UpdateCommands();
    EXPECT_TRUE(legend->isEnabled());
    tv::applyPainting(model, true, false, 0, {});
    frame->UpdateCommands();
    EXPECT_FALSE(legend->isEnabled()) << "a painting without its legend";
}

TEST_F(MainFrameCommands, TheViewCommandsFollowTheirEnableAndCheckRules)
{
    Document emptyDoc;
    // A window with no model loaded, used for the "withoutModel" column of the rules.
    MainWindow empty(&emptyDoc);
    empty.UpdateCommands();
    Document doc;
    auto frame = LoadedFrame(doc);
    auto action = [&](int id) { return frame->CommandAction(id); };

    // A fresh sample plant: solid, with valves, no dimensions, no camera history.
    struct Rule {
        int id;
        bool withoutModel;
        bool withModel;
    };
    // Each rule gives the enabled state without a model and with the fresh sample. The view
    // directions work without a model. Undo, Delete All Dimensions and View Dimensions stay
    // disabled with the sample, because it has no camera history and no dimensions.
    const Rule rules[] = {
        {cmd::ViewX, true, true},           {cmd::ViewIsometric, true, true},  {cmd::RotateModel, false, true},
        {cmd::Text, false, true},           {cmd::GoToTable, false, true},     {cmd::View3D, false, true},
        {cmd::Wireframe, false, true},      {cmd::Caps, false, true},          {cmd::FlatShading, false, true},
        {cmd::BlinkValves, false, true},    {cmd::Undo, false, false},         {cmd::DeleteAllDimensions, false, false},
        {cmd::ViewDimensions, false, false},
    };
    for (const Rule& r : rules) {
        EXPECT_EQ(empty.CommandAction(r.id)->isEnabled(), r.withoutModel) << r.id;
        EXPECT_EQ(action(r.id)->isEnabled(), r.withModel) << r.id;
    }

    // The interaction modes: exactly one mode command is checked after each choice.
    const int modes[] = {cmd::NodeInfo, cmd::ElementInfo, cmd::ShowLocalAxis, cmd::Select, cmd::RotateModel, cmd::MoveModel,
                         cmd::ZoomModel, cmd::Distance, cmd::Dimensions, cmd::SymbolScale, cmd::Text};
    struct Choice {
        int run;
        int checked;
    };
    // Each choice pairs the command run with the single mode command expected to be checked
    // afterwards. Running SymbolScale a second time leaves that mode and checks RotateModel again.
    const Choice choices[] = {
        {cmd::NodeInfo, cmd::NodeInfo},       {cmd::ShowLocalAxis, cmd::ShowLocalAxis}, {cmd::ElementInfo, cmd::ElementInfo},
        {cmd::Distance, cmd::Distance},       {cmd::Dimensions, cmd::Dimensions},       {cmd::MoveModel, cmd::MoveModel},
        {cmd::ZoomModel, cmd::ZoomModel},     {cmd::Select, cmd::Select},               {cmd::SymbolScale, cmd::SymbolScale},
        {cmd::SymbolScale, cmd::RotateModel}, {cmd::Text, cmd::Text},                   {cmd::RotateModel, cmd::RotateModel},
    };
    for (std::size_t k = 0; k < std::size(choices); ++k) {
        action(choices[k].run)->trigger();
        for (int m : modes)
            EXPECT_EQ(action(m)->isChecked(), m == choices[k].checked) << "choice " << k << ", command " << m;
    }

    // The draw styles and the shading.
    const int styles[] = {cmd::View3D, cmd::Wireframe, cmd::FrontWireframe, cmd::Solid, cmd::FlatShading, cmd::SmoothShading};
    struct StyleStep {
        int run;
        std::set<int> checked;
    };
    // Each step lists the commands checked after it. Wireframe and front wireframe leave flat
    // shading checked. The first View3D turns on the line model, where only FlatShading stays
    // checked. The second View3D restores View3D and Solid with the shading kept.
    const StyleStep steps[] = {
        {cmd::SmoothShading, {cmd::View3D, cmd::Solid, cmd::SmoothShading}},
        {cmd::FlatShading, {cmd::View3D, cmd::Solid, cmd::FlatShading}},
        {cmd::Wireframe, {cmd::View3D, cmd::Wireframe, cmd::FlatShading}},
        {cmd::FrontWireframe, {cmd::View3D, cmd::FrontWireframe, cmd::FlatShading}},
        {cmd::View3D, {cmd::FlatShading}},   // the line model
        {cmd::View3D, {cmd::View3D, cmd::Solid, cmd::FlatShading}},
        {cmd::SmoothShading, {cmd::View3D, cmd::Solid, cmd::SmoothShading}},
    };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        action(steps[k].run)->trigger();
        for (int id : styles)
            EXPECT_EQ(action(id)->isChecked(), steps[k].checked.count(id) == 1) << "step " << k << ", command " << id;
    }

    // What else the enable rules follow: camera history, dimensions and the line model.
    frame->View()->Camera().RotateLeft(5);
    doc.Dimensions().Add(tv::Dimension{});
    action(cmd::View3D)->trigger();
    struct Now {
        int id;
        bool enabled;
    };
    for (const Now& n : {Now{cmd::Undo, true}, Now{cmd::DeleteAllDimensions, true}, Now{cmd::ViewDimensions, true},
                         Now{cmd::Wireframe, false}, Now{cmd::Solid, false}, Now{cmd::Caps, false},
                         Now{cmd::FlatShading, false}, Now{cmd::View3D, true}})
        EXPECT_EQ(action(n.id)->isEnabled(), n.enabled) << n.id;
    // RotateLeft made one undo step, so one Undo leaves nothing to undo.
    action(cmd::Undo)->trigger();
    EXPECT_FALSE(action(cmd::Undo)->isEnabled()) << "the only step was undone";
    // Leaves the line model, so the switches below run in the 3D view.
    action(cmd::View3D)->trigger();

    // The switches flip their check mark and back.
    for (int id : {cmd::ViewLabels, cmd::ViewPoints, cmd::ViewDimensions, cmd::Perspective, cmd::BlinkValves}) {
        // Each switch is triggered twice, so it ends in the state it started in.
        const bool before = action(id)->isChecked();
        action(id)->trigger();
        EXPECT_NE(action(id)->isChecked(), before) << id;
        action(id)->trigger();
        EXPECT_EQ(action(id)->isChecked(), before) << id;
    }
}

TEST_F(MainFrameCommands, OpenWindowsTakeTheNewLanguageAtOnce)
{
    Document doc;
    auto frame = LoadedFrame(doc);
    // The windows are opened directly: F4 reads the keyboard modifiers that
    // other tests' key events may have left behind.
    struct Case {
        int id;
        std::function<void()> open;
        std::function<QWidget*()> window;
        std::function<QString()> text;   // a text of the window in the language shown
    };
    // Each case opens one window, finds it again, and reads a text from it. Finding it again
    // through the window each time means the check sees the window as it is after each language
    // switch.
    const Case cases[] = {
        {cmd::ShowHideDialog, [&] { frame->ShowHide()->OnShowHide(Qt::NoModifier); },
         [&] { return static_cast<QWidget*>(frame->ShowHide()->ShowHideWindow()); },
         [&] { return frame->ShowHide()->ShowHideWindow()->windowTitle(); }},
        {cmd::SelectionDialog, [&] { frame->ShowHide()->OnSelection(); },
         [&] { return static_cast<QWidget*>(frame->ShowHide()->PaintWindow()); },
         [&] { return frame->ShowHide()->PaintWindow()->windowTitle(); }},
        {cmd::ResultsTable, [&] { frame->OpenResultsTable(); }, [&] { return static_cast<QWidget*>(doc.ResultsTable()); },
         [&] { return doc.ResultsTable()->Tabs()->tabText(0); }},
        {cmd::Text, [&] { frame->Commands().Find(cmd::Text)->run(); },
         [&] { return static_cast<QWidget*>(frame->Text()->Dialog()); },
         [&] { return frame->Text()->Dialog()->windowTitle(); }},
        {cmd::Select, [&] { frame->Commands().Find(cmd::Select)->run(); },
         [&] { return static_cast<QWidget*>(frame->JetForce()->StatisticsDialog()); },
         [&] { return frame->JetForce()->StatisticsDialog()->windowTitle(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.open();
        ASSERT_NE(c.window(), nullptr);
        // The English text is kept so the switch back can be checked against it.
        const QString english = c.text();
        frame->SetLanguage(2);
        ASSERT_NE(c.window(), nullptr) << "the window stays open";
        EXPECT_TRUE(c.window()->isVisible());
        EXPECT_NE(c.text(), english);
        frame->SetLanguage(1);
        ASSERT_NE(c.window(), nullptr);
        EXPECT_EQ(c.text(), english);
        // Each window is deleted after its case, so the next case starts without it.
        delete c.window();
    }
}

TEST_F(MainFrameCommands, CtrlTabGoesToTheNextLoadCaseAndWrapsAround)
{
    Document doc;
    auto frame = LoadedFrame(doc);
    QComboBox* box = frame->LoadCaseBox();
    // At least two load cases are needed, or Ctrl+Tab would have nowhere to go.
    ASSERT_GT(box->count(), 1);
    const int first = doc.Model().SelectedLoadCase();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    // The key event goes to the view itself, so the test covers the key handling path.
    QApplication::sendEvent(frame->View(), &press);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_NE(doc.Model().SelectedLoadCase(), first);
    // Ctrl+Tab made one step, and these calls make count minus one more, for count steps in all,
    // ending back at index 0. With three cases: 1, then 2, then 0.
    for (int k = 1; k < box->count(); ++k)
        frame->NextLoadCase();
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(doc.Model().SelectedLoadCase(), first);
}

TEST_F(MainFrameCommands, AnotherFileDropsTheDimensionsAndTheSameFileKeepsThem)
{
    // Both files hold the same bytes, so dimensions are kept or dropped by the file's path, not by
    // its contents.
    const QString first = dir.filePath("first.bin");
    const QString second = dir.filePath("second.bin");
    tvtest::WriteBytes(first, tvw::samplePlantBytes());
    tvtest::WriteBytes(second, tvw::samplePlantBytes());
    Document doc;
    ASSERT_TRUE(doc.OpenDocument(first));
    doc.Dimensions().Add(tv::Dimension{});
    ASSERT_TRUE(doc.Reload());
    EXPECT_FALSE(doc.Dimensions().Empty()) << "a reload keeps them";
    ASSERT_TRUE(doc.OpenDocument(first));
    EXPECT_FALSE(doc.Dimensions().Empty()) << "the same file opened again keeps them";
    ASSERT_TRUE(doc.OpenDocument(second));
    EXPECT_TRUE(doc.Dimensions().Empty());
}

TEST_F(MainFrameCommands, HelpOpensTheGuideOfTheLanguageAndAboutNamesTheLibraries)
{
    QTemporaryDir folder;
    QDir root(folder.path());
    root.mkpath("guide/en");
    root.mkpath("guide/ru");
    const QString en = root.filePath("guide/en/index.html");
    const QString ru = root.filePath("guide/ru/index.html");
    const QStringList folders = {root.filePath("missing"), root.filePath("guide")};
    // Creates an empty English index; the temporary QFile closes it at the end of the statement.
    QFile(en).open(QIODevice::WriteOnly);
    // The folder that does not exist is skipped and the next one is used.
    EXPECT_EQ(tv::FindGuide(false, folders), en);
    EXPECT_EQ(tv::FindGuide(true, folders), en) << "without a Russian guide the English one opens";
    QFile(ru).open(QIODevice::WriteOnly);
    EXPECT_EQ(tv::FindGuide(true, folders), ru);
    // With no guide found the result is an empty string.
    EXPECT_EQ(tv::FindGuide(false, {root.filePath("missing")}), QString());

    // An installed tree's own guide comes before the source tree's.
    const struct {
        const char* programDir;
        const char* sourceDir;
        QStringList folders;
    } places[] = {
        {"/opt/tv/bin", "/src/tv", {"/opt/tv/share/tarvexv/guide", "/src/tv/doc/guide"}},
        {"/opt/tv/bin", "", {"/opt/tv/share/tarvexv/guide"}},
        {"", "/src/tv", {"/src/tv/doc/guide"}},
    };
    for (const auto& p : places) {
        EXPECT_EQ(tv::GuideFolders(p.programDir, p.sourceDir), p.folders) << p.programDir << " " << p.sourceDir;
    }

    // The repository's own guide is found in both languages and F1 opens it.
    Document doc;
    MainWindow frame(&doc);
    QStringList opened;
    // Replaces opening the page, so the test records each page instead of starting a browser.
    // Returning true reports the page as opened.
    frame.openUrl = [&](const QString& page) {
        opened << page;
        return true;
    };
    QAction* help = frame.CommandAction(cmd::Help);
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    help->trigger();
    frame.SetLanguage(2);
    help->trigger();
    frame.SetLanguage(1);
    // One page per trigger: the English guide first, then the Russian one opened while Russian was
    // shown.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith("doc/guide/en/index.html")) << opened[0].toStdString();
    EXPECT_TRUE(opened[1].endsWith("doc/guide/ru/index.html")) << opened[1].toStdString();

    const QString libraries = AboutDialog::LibrariesText();
    // qVersion gives the Qt version running the test, so the text must name that version.
    EXPECT_TRUE(libraries.contains(QString("Qt ") + qVersion())) << libraries.toStdString();
    EXPECT_TRUE(libraries.contains("GLE")) << libraries.toStdString();
    EXPECT_TRUE(libraries.contains("giflib")) << libraries.toStdString();
    // The version both programs print.
    EXPECT_EQ(AboutDialog::VersionText(), QString("version ") + tv::kVersion);
}

// "Open" starts in the folder of the file shown, and opens what is chosen.
TEST_F(MainFrameCommands, OpenStartsInTheFolderOfTheFileShown)
{
    Document doc;
    auto frame = LoadedFrame(doc);
    QDir(dir.path()).mkpath("other");
    const QString other = dir.filePath("other/second.bin");
    tvtest::WriteBytes(other, tvw::samplePlantBytes());
    QStringList folders;
    // The first call picks the file in the other folder. Later calls return an empty string, which
    // the Open command treats as cancelled.
    frame->chooseFileToOpen = [&](const QString&, const QString& folder, const QString& filter) {
        folders << folder;
        EXPECT_EQ(filter, "TarvexV Files (*.bin)");
        return folders.size() == 1 ? other : QString();
    };
    frame->CommandAction(cmd::Open)->trigger();
    EXPECT_EQ(doc.FilePath(), other);
    frame->CommandAction(cmd::Open)->trigger();
    EXPECT_EQ(doc.FilePath(), other) << "cancelled";
    ASSERT_EQ(folders.size(), 2);
    // Compared as QDir objects rather than strings, so separators and trailing slashes do not
    // affect the result. The first call starts in the sample's folder, the second in the folder of
    // the file opened by the first.
    EXPECT_EQ(QDir(folders[0]), QDir(dir.path()));
    EXPECT_EQ(QDir(folders[1]), QDir(dir.filePath("other")));
}

// An empty window says how to open a file, in the language shown, until a model is shown.
TEST_F(MainFrameCommands, AnEmptyWindowSaysHowToOpenAFile)
{
    Document doc;
    MainWindow frame(&doc);
    frame.resize(900, 650);
    frame.show();
    // The hint is checked once the view has a context, in a window shown at a known size.
    ASSERT_TRUE(WaitFor([&] { return frame.View()->HasContext(); }));
    const QLabel* hint = frame.EmptyHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().startsWith("No results file is open.")) << hint->text().toStdString();
    EXPECT_TRUE(hint->text().contains("Ctrl+O"));
    // In a 900 pixel wide window, a label wider than 400 pixels spans the view rather than fitting
    // its text only.
    EXPECT_GT(hint->width(), 400) << "the label spans the view";
    frame.SetLanguage(2);
    EXPECT_TRUE(hint->text().startsWith(QString::fromUtf8("Файл результатов не открыт."))) << hint->text().toStdString();
    frame.SetLanguage(1);

    const QString path = dir.filePath("sample.bin");
    tvtest::WriteBytes(path, tvw::samplePlantBytes());
    ASSERT_TRUE(doc.OpenDocument(path));
    // Opening the file alone hides the hint; no UpdateCommands call comes in between.
    EXPECT_FALSE(hint->isVisible());
}
