#pragma once
// The view's commands as the menus show them: id, menu, text and keys.

#include <QKeySequence>

#include <vector>

namespace tv {

struct ViewCommandEntry {
    int id;
    const char* menu;       // "Edit", "Modes", "View", "View/Change center", "View/Fixed", "View/Zoom"
    const char* text;       // the text before the tab; the tab part comes from the keys
    const char* keyText;    // what the menu shows after the tab (may differ from the shortcut)
    std::vector<QKeySequence> keys;
    bool checkable;
};

const std::vector<ViewCommandEntry>& ViewCommands();
// The entries of the view's context menu, in order (0 for a separator).
const std::vector<int>& ViewContextMenu();

}  // namespace tv
