/*
 * Resolves the roaming and local application data folders through the shell's known-folder call,
 * converting them to UTF-8. It also creates a folder path one component at a time. Nothing here
 * sets permissions, so new folders take what their parent passes on.
 */
#include "fileio/UserFolders.h"

#include "fileio/WideNames.h"

#include <filesystem>

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace tv {

namespace {

std::string knownFolder(REFKNOWNFOLDERID id)
{
    wchar_t* path = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK && path)
        folder = narrowPath(path);
    // The shell allocates the path, and it is freed here on success or failure; a failed lookup
    // yields an empty folder.
    CoTaskMemFree(path);
    return folder;
}

} // namespace

std::string userSettingsFolder() { return knownFolder(FOLDERID_RoamingAppData); }

std::string userStateFolder() { return knownFolder(FOLDERID_LocalAppData); }

void makePrivateFolders(const std::string& folder)
{
    if (folder.empty())
        return;
    std::filesystem::path partial;
    for (const auto& part : std::filesystem::path(widePath(folder))) {
        // Components are joined in UTF-16 so any name works; the loop stops quietly at the first
        // component that cannot be made.
        partial /= part;
        // The drive and the root are there (and cannot be made).
        if (GetFileAttributesW(partial.c_str()) != INVALID_FILE_ATTRIBUTES)
            continue;
        if (!CreateDirectoryW(partial.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return;
    }
}

} // namespace tv
