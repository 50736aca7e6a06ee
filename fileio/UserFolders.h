#pragma once
// Where the user's own files live. Each folder is UTF-8 and absolute, or empty
// when the system does not say.

#include <string>

namespace tv {

// Settings the user takes along: $XDG_CONFIG_HOME, else ~/.config (Windows:
// the roaming application data).
std::string userSettingsFolder();
// What the program remembers on this machine: $XDG_STATE_HOME, else
// ~/.local/state (Windows: the local application data).
std::string userStateFolder();
// Makes the folders on the way to `folder` that are missing, for the user's
// eyes only (Windows: the folder they are in decides who may read them).
void makePrivateFolders(const std::string& folder);

} // namespace tv
