#pragma once
// The settings store of platforms without a registry: the tree kept in a text
// file of the registry export format (RegText.h) in the user's configuration
// folder. The file is read once when the store is opened; `commit` writes the
// whole tree back through a temporary file beside it and a rename, so a crash
// never leaves half a file.

#include "app/settings/RegTree.h"

#include <memory>
#include <string>

namespace tv {

// Names the file in place of the usual one (tests use it so that they never
// touch the user's settings).
extern const char* const kSettingsFileVariable;  // "TARVEXV_SETTINGS_FILE"

// $TARVEXV_SETTINGS_FILE when set; otherwise settings.reg in the TarvexV folder of
// $XDG_CONFIG_HOME (when absolute) or ~/.config. Empty when no home is known.
std::string settingsFilePath();

class RegFileStore : public RegTree {
public:
    // Reads the file when it exists; a file that cannot be read gives an empty
    // tree, and what cannot be understood in it is skipped.
    explicit RegFileStore(std::string path);

    bool commit() override;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The store at settingsFilePath().
std::unique_ptr<SettingsStore> openSettingsStore();

} // namespace tv
