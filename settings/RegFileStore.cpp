/*
 * Locates the settings file and keeps a registry-style tree in it. The constructor reads and
 * parses the file once, recording in readNote_ why it was read only in part or not at all. commit
 * serializes the whole tree and hands it to an atomic write. State set while reading, above all
 * readCut_, later stops commit, so a file that was not read whole is never replaced by the shorter
 * tree.
 */
#include "settings/RegFileStore.h"
#include "fileio/UserFolders.h"
#include "text/TextFill.h"

#include "settings/RegText.h"
#include "fileio/AtomicFile.h"
#include "fileio/BoundedRead.h"
#include "fileio/FileAccess.h"
#include "text/TextLanguage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tv {

const char* const kSettingsFileVariable = "TARVEXV_SETTINGS_FILE";

std::string settingsFilePath()
{
    const char* file = std::getenv(kSettingsFileVariable);
    // An empty variable counts as unset. An empty returned path means there is no file, which
    // commit reports as an error.
    if (file && *file)
        return file;
    const std::string folder = userSettingsFolder();
    return folder.empty() ? std::string() : folder + "/TarvexV/settings.reg";
}

RegFileStore::RegFileStore(std::string path, std::size_t readCap) : path_(std::move(path)), readCap_(readCap)
{
    // An empty path gives an empty tree without touching the filesystem.
    if (path_.empty())
        return;
    // A file that cannot be read (a folder in its place, no permission) is as
    // good as none.
    BoundedRead file = readFileBounded(path_, readCap, false);
    if (file.outcome == BoundedRead::Missing)
        return;
    if (file.outcome == BoundedRead::NotRegular) {
        readNote_ = fillText(BiText{"The settings file %1 is not a regular file; it was not read.",
                                  "Файл настроек %1 не является обычным файлом; он не прочитан."},
                           path_);
        return;
    }
    if (file.outcome != BoundedRead::Read) {
        readNote_ = fillText(BiText{"The settings file %1 could not be read: ", "Не удалось прочитать файл настроек %1: "},
                           path_) +
                    file.error;
        return;
    }
    if (file.cut) {
        readCut_ = true;
        // A line cut at the cap could read as another value ("dword:0000"
        // of "dword:00000020"): the reading ends with the last whole line.
        const std::size_t lastLine = file.bytes.rfind('\n');
        // The bytes are kept up to and including the last newline. When the cut bytes hold no
        // newline at all, nothing is parsed.
        file.bytes.resize(lastLine == std::string::npos ? 0 : lastLine + 1);
        // The cap is shown in whole KiB, rounded down.
        readNote_ = fillText(BiText{"The settings file %1 is larger than %2 KiB; only its beginning was read.",
                                  "Файл настроек %1 больше %2 КБ; прочитано только его начало."},
                           path_, std::to_string(readCap / 1024));
    }
    parseRegText(file.bytes, *this);
}

bool RegFileStore::commit()
{
    // Both outcome fields are reset so that they describe only this commit.
    refusedReadOnly_ = false;
    commitError_.clear();
    if (path_.empty()) {
        commitError_ = "no settings file";
        return false;
    }
    // A file the user protected against writing stays as it is.
    if (isWriteProtected(path_)) {
        refusedReadOnly_ = true;
        commitError_ = path_ + ": " + std::strerror(EACCES);
        return false;
    }
    // This is checked before formatting, because the tree lacks whatever lay beyond the cap and
    // writing it would drop that part of the file.
    if (readCut_) {
        commitError_ = path_ + ": the file is larger than the " + std::to_string(readCap_ / 1024) +
                       " KiB that are read, so it was left as it is";
        return false;
    }
    const std::string text = formatRegText(*this);
    // The text must fit within the read cap, or the next start would read it cut short. The KiB in
    // the message is rounded up, so 16,777,300 bytes reports 16385.
    if (text.size() > readCap_) {
        commitError_ = path_ + ": the settings would take " + std::to_string((text.size() + 1023) / 1024) +
                       " KiB, more than the " + std::to_string(readCap_ / 1024) +
                       " KiB that are read back, so the file was left as it is";
        return false;
    }
    std::error_code ec;
    const std::filesystem::path target(path_);
    // Missing parent folders are created first. ec is not checked here, and the result of
    // writeFileAtomically decides what commit returns.
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    // 0600 gives the file read and write permission for its owner only.
    return writeFileAtomically(path_, text, 0600, &commitError_);
}

std::unique_ptr<SettingsStore> openSettingsStore()
{
    return std::make_unique<RegFileStore>(settingsFilePath());
}

} // namespace tv
