/*
 * Runs one program session's load and save of the settings file. Load fills the record and keeps a
 * baseline: the loaded record rewritten into a RegTree, plus its item list. Store merges under a
 * lock file. Each value is written over the file's current copy only when this run changed it
 * against the baseline, or when the file lacks it. New items go on top of the file's item list,
 * and the file is committed. After a successful Store the baseline moves to what this run wrote.
 * Result turns outcomes into statuses and flags each kind of failure once.
 */
#include "settings/SettingsSession.h"

#include "settings/RegFileStore.h"
#include "settings/RegText.h"
#include "fileio/FileLock.h"

#include <filesystem>
#include <system_error>

namespace tv {

namespace {

// The lock file lies beside the settings file, in a folder made when missing.
std::string lockPathOf(const std::string& path)
{
    // A failure to make the folder is ignored through ec; the lock path is returned either way.
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    return path + ".lock";
}

} // namespace

std::size_t storedItemSize(const ModelSaveItem& item)
{
    // Formats a scratch tree that holds only this item in the first slot and subtracts the text of
    // an empty tree, which is the header alone. What remains is the item key's section. Parent
    // keys without values add nothing, since formatRegText leaves them out.
    RegTree tree;
    std::array<ModelSaveItem, TarvexVSetting::kItemCount> items;
    items[0] = item;
    TarvexVSetting::StoreItems(tree, items);
    return formatRegText(tree).size() - formatRegText(RegTree()).size();
}

SettingsSession::SettingsSession(std::string path) : path_(std::move(path)) {}

bool SettingsSession::Load(TarvexVSetting& setting, TarvexVFonts& fonts, MessageSink* sink)
{
    RegFileStore file(path_);
    if (sink && !file.readNote().empty())
        sink->showMessage(file.readNote(), "Settings load!");
    const bool loaded = setting.Load(file, fonts, sink);
    // What this run starts from: the record as loaded, in its stored form.
    baseline_ = std::make_unique<RegTree>();
    setting.StoreValues(*baseline_, fonts);
    baselineItems_ = setting.Items();
    return loaded;
}

SettingsSaveResult SettingsSession::Store(const TarvexVSetting& setting, const TarvexVFonts& fonts)
{
    // An empty path gives a Failed status with this text, since readOnly is false.
    if (path_.empty())
        return Result(false, false, "no settings file");
    auto mine = std::make_unique<RegTree>();
    setting.StoreValues(*mine, fonts);

    // The lock object is made before the file is read and lives until Store returns, so the read,
    // the merge and the commit all happen while it exists.
    FileLock lock(lockPathOf(path_));
    RegFileStore file(path_);
    for (const auto& [folded, key] : mine->keys()) {
        file.createFullKey(key.path);
        for (const auto& [name, value] : key.values) {
            // Strips "HKEY_CURRENT_USER\" to get the relative path that read() expects.
            const std::string relative = key.path.substr(std::string(RegTree::kUserRoot).size() + 1);
            // Without a baseline (no Load yet, or after RemoveBranch) loaded is empty and every
            // value is written. Example: loaded RotateAngle 5 and this run still has 5 while the
            // file now holds 8, so 8 stays; had this run set 7, 7 is written.
            const auto loaded = baseline_ ? baseline_->read(relative, name) : std::nullopt;
            // A value another copy of the program changed stays, unless this
            // run changed it too.
            if (!loaded || !(*loaded == value) || !file.read(relative, name))
                file.setFullValue(key.path, name, value);
        }
    }

    // The file's record after the value merge; its fonts go to a throwaway, since only the items
    // are used.
    TarvexVSetting current;
    TarvexVFonts unused;
    current.Load(file, unused, nullptr);
    const auto onFile = current.Items();
    if (!baseline_) {
        current = setting;
    } else {
        // This run's new items, oldest first, go on top of the file's list.
        const auto& items = setting.Items();
        // Walking from the last slot to the first and pushing each new item to the front keeps
        // this run's order. With new items [N2, N1] and the file list [F1, F2], the result is [N2,
        // N1, F1, F2, ...]. SaveItem also drops a file item of the same name.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->Empty())
                continue;
            bool known = false;
            for (const auto& b : baselineItems_)
                known = known || (!b.Empty() && b == *it);
            if (!known)
                current.SaveItem(*it);
        }
    }
    // Item keys are rewritten only when the list changed, or when the version key is missing,
    // since StoreItems creates it.
    if (current.Items() != onFile || !file.keyExists(TarvexVSetting::kVersionKey))
        TarvexVSetting::StoreItems(file, current.Items());

    // On a failed commit the baseline is kept, so the next Store compares against the same values
    // and tries the same writes again.
    if (!file.commit())
        return Result(false, file.refusedReadOnly(), file.commitError());
    // The new baseline is this run's own values, not the merged file.
    baseline_ = std::move(mine);
    baselineItems_ = setting.Items();
    return Result(true, false, std::string());
}

SettingsSaveResult SettingsSession::RemoveBranch()
{
    if (path_.empty())
        return Result(false, false, "no settings file");
    FileLock lock(lockPathOf(path_));
    RegFileStore file(path_);
    const bool committed = TarvexVSetting::RemoveRegistryBranch(file);
    if (committed) {
        // With no baseline, the next Store writes every value and takes the whole item list from
        // the record.
        baseline_.reset();
        baselineItems_ = {};
    }
    return Result(committed, file.refusedReadOnly(), file.commitError());
}

SettingsSaveResult SettingsSession::Result(bool committed, bool readOnly, const std::string& error)
{
    SettingsSaveResult result;
    if (committed)
        return result;
    result.status = readOnly ? SettingsSaveResult::ReadOnlyFile : SettingsSaveResult::Failed;
    result.error = error;
    // set::insert reports true only the first time a status is added, so each kind of failure is
    // flagged once per session.
    result.firstOfItsKind = told_.insert(result.status).second;
    return result;
}

} // namespace tv
