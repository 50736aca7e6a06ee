#pragma once
// Where the commands appear: the menu bar, the view's context menu and the six
// toolbars, as lists of command ids, and the builders that make them from the
// registry. An id the registry does not hold is left out.

#include "text/TextLanguage.h"

#include <functional>
#include <vector>

class QMenu;
class QMenuBar;
class QToolBar;

namespace tv {

class CommandRegistry;

// A menu entry: a command (id > 0), a separator (id 0), a submenu (id < 0 with
// children) or a menu the window fills itself (kRecentFilesMenu, kToolbarsMenu).
struct MenuEntry {
    int id = 0;
    BiText title{"", ""};              // submenus; for commands an optional other text
    std::vector<MenuEntry> children;
};

constexpr int kSubmenu = -1;
constexpr int kRecentFilesMenu = -2;
constexpr int kToolbarsMenu = -3;

// The top-level menus in order: File, Edit, Modes, Results, Text, View, Tools, Help.
const std::vector<MenuEntry>& MainMenu();
// The view's context menu.
const std::vector<MenuEntry>& ContextMenu();

struct ToolbarLayout {
    BiText title;
    const char* objectName;   // the saved-state name
    int controlId;
    std::vector<int> buttons;   // 0 for a separator
};
// Main, edit, modes, results, extra data, dimensions.
const std::vector<ToolbarLayout>& Toolbars();

// Fills a menu from the entries; `special` fills the window's own menus.
using SpecialMenu = std::function<void(int id, QMenu* menu)>;
void BuildMenu(QMenu* menu, const std::vector<MenuEntry>& entries, const CommandRegistry& registry,
               const SpecialMenu& special);
// Empties the menu bar and builds it again in the language now active.
void BuildMenuBar(QMenuBar* bar, const CommandRegistry& registry, const SpecialMenu& special);
// Puts the layout's buttons on a toolbar (after removing what it had).
void FillToolbar(QToolBar* bar, const ToolbarLayout& layout, const CommandRegistry& registry);

} // namespace tv
