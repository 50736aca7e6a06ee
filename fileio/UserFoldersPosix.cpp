#include "fileio/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace {

// $HOME, else the home folder of the user's account.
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

// The folder a base-directory variable names (only an absolute one counts),
// else `fallback` under the home folder.
std::string baseFolder(const char* variable, const char* fallback)
{
    const char* chosen = std::getenv(variable);
    if (chosen && chosen[0] == '/')
        return chosen;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/" + fallback;
}

} // namespace

std::string userSettingsFolder() { return baseFolder("XDG_CONFIG_HOME", ".config"); }

std::string userStateFolder() { return baseFolder("XDG_STATE_HOME", ".local/state"); }

void makePrivateFolders(const std::string& folder)
{
    if (folder.empty())
        return;
    std::filesystem::path partial;
    for (const auto& part : std::filesystem::path(folder)) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return;
    }
}

} // namespace tv
