/*
 * Locates the settings file and moves the whole settings tree between it and memory in one piece.
 * The path comes from the override variable, else an absolute XDG_CONFIG_HOME, else the home
 * folder's .config. The constructor reads the file into one string and hands it to parseRegText.
 * commit makes the parent folders and writes the text from formatRegText through
 * writeFileAtomically.
 */
#include "app/settings/RegFileStore.h"

#include "app/settings/RegText.h"
#include "fileio/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace tv {

const char* const kSettingsFileVariable = "TARVEXV_SETTINGS_FILE";

namespace {

// HOME wins when set and non-empty; otherwise the password database entry of the current user is
// asked; empty when neither gives a folder.
std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()))
        if (pw->pw_dir && *pw->pw_dir)
            return pw->pw_dir;
    return {};
}

} // namespace

std::string settingsFilePath()
{
    const char* file = std::getenv(kSettingsFileVariable);
    if (file && *file)
        return file;
    std::filesystem::path folder;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative value such as "cfg" is not used: the path then becomes
    // ~/.config/TarvexV/settings.reg.
    if (config && config[0] == '/') {
        folder = config;
    } else {
        std::string home = homeFolder();
        if (home.empty())
            return {};
        folder = std::filesystem::path(home) / ".config";
    }
    return (folder / "TarvexV" / "settings.reg").string();
}

RegFileStore::RegFileStore(std::string path) : path_(std::move(path))
{
    if (path_.empty())
        return;
    // A file that cannot be read (a folder in its place, no permission) is as
    // good as none.
    std::FILE* f = std::fopen(path_.c_str(), "rb");
    if (!f)
        return;
    std::string text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    // After a read error nothing is parsed, so the tree stays empty rather than holding part of
    // the file.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (!failed)
        parseRegText(text, *this);
}

bool RegFileStore::commit()
{
    if (path_.empty())
        return false;
    std::error_code ec;
    const std::filesystem::path target(path_);
    // A failure to make the folders is kept in ec and not reported; only the write's own result is
    // returned.
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    return writeFileAtomically(path_, formatRegText(*this), 0600);
}

std::unique_ptr<SettingsStore> openSettingsStore()
{
    return std::make_unique<RegFileStore>(settingsFilePath());
}

} // namespace tv
