#pragma once
// The settings store of platforms without a registry: the tree kept in a text
// file of the registry export format (RegText.h) in the user's configuration
// folder. The file is read once when the store is opened, up to a size cap;
// `commit` writes the whole tree back through a temporary file beside it and a
// rename, so a crash never leaves half a file, and leaves a file the user made
// read-only as it is.

#include "settings/RegTree.h"

#include <cstddef>
#include <memory>
#include <string>

namespace tv {

// Names the file in place of the usual one (tests use it so that they never
// touch the user's settings).
extern const char* const kSettingsFileVariable;  // "TARVEXV_SETTINGS_FILE"

// What of a settings file is read; a commit never writes more. The ten saved
// views take at most kSavedItemBudget each, which leaves room for the rest.
inline constexpr std::size_t kSettingsReadCap = std::size_t(16) << 20;
// What one saved view may take of the file (its item's key and values as written).
inline constexpr std::size_t kSavedItemBudget = std::size_t(1) << 20;

// $TARVEXV_SETTINGS_FILE when set; otherwise settings.reg in the TarvexV folder of
// $XDG_CONFIG_HOME (when absolute) or ~/.config. Empty when no home is known.
std::string settingsFilePath();

class RegFileStore : public RegTree {
public:
    // Reads the file when it exists; a file that cannot be read gives an empty
    // tree, and what cannot be understood in it is skipped. Of a file larger
    // than `readCap` only the whole lines within the cap are read.
    explicit RegFileStore(std::string path, std::size_t readCap = kSettingsReadCap);

    // False when the file could not be replaced; commitError() says why. The
    // file is left as it is when the tree's text would be larger than the read
    // cap (it would not be read back whole), and when the file was read only
    // in part (what lies beyond the cap would be lost).
    bool commit() override;
    const std::string& path() const { return path_; }

    // Why the file was read only in part or not at all, in the text language;
    // empty when it was read whole or does not exist.
    const std::string& readNote() const { return readNote_; }
    // The last commit left the file alone because it has no write permission.
    bool refusedReadOnly() const { return refusedReadOnly_; }
    // Why the last commit failed (English).
    const std::string& commitError() const { return commitError_; }

private:
    std::string path_;
    std::size_t readCap_;
    bool readCut_ = false;
    std::string readNote_;
    bool refusedReadOnly_ = false;
    std::string commitError_;
};

// The store at settingsFilePath().
std::unique_ptr<SettingsStore> openSettingsStore();

} // namespace tv
