#pragma once
// What the main window keeps between runs, in the settings file with every
// other setting: its place on the screen, the recently opened results files,
// the toolbars and the look. Each part is one value, so that two copies of
// the program saving at once never mix their lists.

#include "settings/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv {

struct MainWindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;

    bool operator==(const MainWindowPlace& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height && maximised == o.maximised;
    }
};

struct ToolbarState {
    std::string name;  // the bar's object name
    bool visible = true;
    int area = 0;      // the window kit's dock area code
    std::vector<int> hiddenButtons;

    bool operator==(const ToolbarState& o) const
    {
        return name == o.name && visible == o.visible && area == o.area && hiddenButtons == o.hiddenButtons;
    }
};

class WorkspaceSetting {
public:
    static const char* const kKey;  // under the program's key
    static constexpr std::size_t kRecentFileCount = 10;
    // The window kit's own layout record is a few hundred bytes; anything far
    // larger in the file is not one.
    static constexpr std::size_t kLayoutLimit = 64 * 1024;
    // No screen is wider or taller; a larger size in the file is damage.
    static constexpr int kLargestSide = 100000;

    // A value that is missing, of another type or damaged keeps its default.
    void Load(const SettingsStore& store);
    void Store(SettingsStore& store) const;

    // Puts a file at the top of the recent files; a file already there moves up.
    void AddRecentFile(const std::string& path);
    void RemoveRecentFile(const std::string& path);
    const std::vector<std::string>& RecentFiles() const { return recentFiles; }

    std::optional<MainWindowPlace> mainWindow;
    std::vector<ToolbarState> toolbars;
    std::vector<std::uint8_t> toolbarLayout;  // as the window kit saves it; empty when unknown
    std::optional<std::uint32_t> look;        // the theme's command id

private:
    std::vector<std::string> recentFiles;
};

} // namespace tv
