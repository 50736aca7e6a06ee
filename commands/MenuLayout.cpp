/*
 * Describes where each command appears, as trees of MenuEntry and lists of ids, and turns them
 * into Qt menus and toolbars from the registry's actions. The layouts are built once into
 * function-local statics and keep both language texts, so BuildMenuBar can run again after a
 * language switch and pick up the texts then active. Menus and toolbars add the registry's own
 * QAction objects, so enabling, checking and keys stay shared; only a retitled entry gets an
 * action of its own.
 */
#include "commands/MenuLayout.h"

#include "commands/Command.h"
#include "commands/CommandIds.h"
#include "commands/SymbolSwitches.h"
#include "commands/Themes.h"
#include "view/ViewCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace tv {

namespace {

MenuEntry Sub(BiText title, std::vector<MenuEntry> children) { return {kSubmenu, title, std::move(children)}; }

// Turns ids into untitled command entries. A 0 stays 0 and so becomes a separator, and an empty
// title makes BuildMenu add the registry's action itself.
std::vector<MenuEntry> Ids(std::initializer_list<int> ids)
{
    std::vector<MenuEntry> out;
    for (int id : ids)
        out.push_back({id, {"", ""}, {}});
    return out;
}

// One entry per theme, in the order Themes returns them; each id is looked up in the registry like
// any other command.
std::vector<MenuEntry> ThemeEntries()
{
    std::vector<MenuEntry> out;
    for (const Theme& t : Themes())
        out.push_back({t.id, {"", ""}, {}});
    return out;
}

// The popup "..." of the described menu is never shown: its commands are
// reached by their keys only, so they are in no menu here.
std::vector<MenuEntry> MakeMainMenu()
{
    using namespace cmd;
    std::vector<MenuEntry> file = Ids({Open, Reload});
    file.push_back(Sub({"Export", "Экспорт"}, Ids({ExportDxf, ExportImage})));
    // The trailing 0 puts a separator between the print commands and the recent-files menu.
    for (const MenuEntry& e : Ids({Print, PrintPreview, PrintSetup, 0}))
        file.push_back(e);
    // kRecentFilesMenu stays empty here, and BuildMenu hands it to the window's callback to fill.
    file.push_back({kRecentFilesMenu, {"Recent &Files", "&Последние файлы"}, {}});
    file.push_back({0, {"", ""}, {}});
    file.push_back({Exit, {"", ""}, {}});

    std::vector<MenuEntry> view;
    view.push_back({kToolbarsMenu, {"&Toolbars", "&Панели инструментов"}, {}});
    view.push_back({StatusBar, {"", ""}, {}});
    view.push_back(Sub({"T&hemes", "&Оформление"}, ThemeEntries()));
    view.push_back({0, {"", ""}, {}});
    view.push_back({ShowWholeModel, {"", ""}, {}});
    view.push_back(Sub({"Change &center", "Изменить &центр"}, Ids({AutomaticCentre, UserCentre})));
    view.push_back(Sub({"&Fixed", "&Фиксированный вид"}, Ids({ViewX, ViewY, ViewZ, ViewIsometric, ViewReset})));

    return {
        Sub({"&File", "&Файл"}, file),
        Sub({"&Edit", "&Правка"},
            Ids({Undo, Copy, 0, FindNode, NodeInfo, ElementInfo, Select, 0, RotateModel, MoveModel, ZoomModel, 0,
                 ShowLocalAxis, RemoveLocalAxis, GoToTable, 0, Distance, Dimensions, DeleteAllDimensions, SymbolScale})),
        Sub({"&Modes", "&Режимы"},
            Ids({View3D, ViewLabels, ViewPoints, ViewDimensions, PointsOfIntersection, 0, SymbolsDialog, ShowHideDialog,
                 SelectionDialog, 0, Displacements, Accelerations, Stresses, EigenForms, Animation, AnimationExport, TimeHistory,
                 CancelOperation, 0, Wireframe, FrontWireframe, Solid, Caps, FlatShading, SmoothShading, 0, BlinkValves,
                 BlinkSupports, Perspective})),
        Sub({"&Results", "Р&езультаты"}, Ids({ResultsTable})),
        Sub({"&Text", "&Текст"}, Ids({Text, SaveText, LoadText})),
        Sub({"&View", "&Вид"}, view),
        Sub({"Tool&s", "С&ервис"},
            {Sub({"Язык/Language", "Язык/Language"}, Ids({LanguageRussian, LanguageEnglish})), {Settings, {"", ""}, {}}}),
        Sub({"&Help", "&Справка"}, Ids({Help, 0, About})),
    };
}

} // namespace

const std::vector<MenuEntry>& MainMenu()
{
    static const std::vector<MenuEntry> menu = MakeMainMenu();
    return menu;
}

const std::vector<MenuEntry>& ContextMenu()
{
    using namespace cmd;
    static const std::vector<MenuEntry> menu = [] {
        std::vector<MenuEntry> m = Ids({ZoomModel, RotateModel, MoveModel, NodeInfo, ElementInfo, Select, GoToTable,
                                         Distance, Dimensions});
        // Text gets a title of its own here, so BuildMenu adds an alias action for it instead of
        // the shared one.
        m.push_back({Text, {"Text On...", "Текст..."}, {}});
        for (const MenuEntry& e : Ids({0, View3D, ViewLabels, ViewPoints, LegendSettings}))
            m.push_back(e);
        return m;
    }();
    return menu;
}

const std::vector<ToolbarLayout>& Toolbars()
{
    using namespace cmd;
    // Each bar has a title, the object name its state is saved under, a control id, and its
    // buttons with 0 for a separator. The plain numbers among the buttons are command ids like the
    // named ones.
    static const std::vector<ToolbarLayout> bars = {
        {{"Standard", "Стандартный"}, "State main toolbar", 1001,
         {Open, Reload, 0, ExportDxf, ExportImage, Print, 0, Copy, Undo, FindNode, 0, Help}},
        {{"Edit bar", "Редактирование"}, "State edit toolbar", 1002,
         {RotateModel, MoveModel, ZoomModel, 0, ShowWholeModel, AutomaticCentre, 0, ViewX, ViewY, ViewZ, ViewIsometric}},
        {{"Modes bar", "Режимы"}, "State mode toolbar", 1003,
         {NodeInfo, ElementInfo, Select, Distance, 0, View3D, ViewLabels, ViewPoints, 0, Wireframe, Solid, Perspective}},
        {{"Results bar", "Результаты"}, "State results toolbar", 1004,
         {Displacements, Accelerations, Stresses, EigenForms, TimeHistory, Animation, 0, ResultsTable}},
        {{"Extra data bar", "Обозначения"}, "State supports toolbar", 1006,
         {SymbolsDialog, ShowHideDialog, SelectionDialog, 0, 32819, 32823, 32825, 32830, 32831, 32905}},
        {{"Dimensions bar", "Размеры"}, "State dimensions toolbar", 1007,
         {Dimensions, ViewDimensions, DeleteAllDimensions, 0, Text}},
    };
    return bars;
}

void BuildMenu(QMenu* menu, const std::vector<MenuEntry>& entries, const CommandRegistry& registry,
               const SpecialMenu& special)
{
    for (const MenuEntry& e : entries) {
        if (e.id == 0) {
            // No separator goes at the top of a menu or right after another one, so a 0 that
            // follows a left-out command does not double up.
            if (!menu->actions().isEmpty() && !menu->actions().last()->isSeparator())
                menu->addSeparator();
        } else if (e.id == kSubmenu) {
            BuildMenu(menu->addMenu(QString::fromUtf8(e.title.get())), e.children, registry, special);
        } else if (e.id < 0) {
            // Any other negative id is a menu the window fills. kRecentFilesMenu is named
            // "recentFilesMenu" and every other such id "toolbarsMenu", and special fills it when
            // one is given.
            QMenu* own = menu->addMenu(QString::fromUtf8(e.title.get()));
            own->setObjectName(e.id == kRecentFilesMenu ? "recentFilesMenu" : "toolbarsMenu");
            if (special)
                special(e.id, own);
        } else if (QAction* action = registry.Action(e.id)) {
            if (e.title.get()[0] == '\0') {
                menu->addAction(action);
                continue;
            }
            // Another text for the same command (the context menu's "Text On...").
            QAction* alias = menu->addAction(QString::fromUtf8(e.title.get()));
            // The alias copies the action's state as it is when the menu is built. A click on it
            // triggers the shared action, which then runs the command through the registry.
            alias->setCheckable(action->isCheckable());
            alias->setChecked(action->isChecked());
            alias->setEnabled(action->isEnabled());
            QObject::connect(alias, &QAction::triggered, action, [action] { action->trigger(); });
        }
    }
}

void BuildMenuBar(QMenuBar* bar, const CommandRegistry& registry, const SpecialMenu& special)
{
    // The old menus go; the actions are the registry's and stay.
    for (QAction* a : bar->actions())
        if (QMenu* m = a->menu())
            m->deleteLater();
    // clear removes the menu actions. The menus themselves were queued above with deleteLater, so
    // a rebuild started from one of their own items returns before they go.
    bar->clear();
    for (const MenuEntry& top : MainMenu()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(top.title.get()));
        BuildMenu(menu, top.children, registry, special);
    }
}

void FillToolbar(QToolBar* bar, const ToolbarLayout& layout, const CommandRegistry& registry)
{
    // The bar is emptied first, so filling it twice leaves no duplicate buttons; ids the registry
    // lacks are skipped.
    bar->clear();
    for (int id : layout.buttons) {
        if (id == 0)
            bar->addSeparator();
        else if (QAction* a = registry.Action(id))
            bar->addAction(a);
    }
}

} // namespace tv
