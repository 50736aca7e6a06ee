/*
 * Finds the user's home folder: a non-empty $HOME first, then the account's passwd entry, else an
 * empty string.
 */
#include "fileio/UserFolders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace tv {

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

} // namespace tv
