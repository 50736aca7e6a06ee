#pragma once
// The program's use of its settings file over one run: loading, and saving in
// a way that keeps what other running copies of the program saved meanwhile
// (only the values this run changed are written over the file's current copy,
// under a lock), with a status the viewer can show.

#include "settings/TarvexVSetting.h"
#include "settings/RegTree.h"

#include <array>
#include <memory>
#include <set>
#include <string>

namespace tv {

struct SettingsSaveResult {
    enum Status {
        Saved,
        ReadOnlyFile,  // the file has no write permission: left as it is
        Failed,        // could not be written (a read-only folder, a full disk); `error` says why
    };
    Status status = Saved;
    std::string error;  // English, from the system; empty when saved
    // The first result of this status in the session: the user is told once.
    bool firstOfItsKind = false;
};

// The bytes `item` takes in the settings file: its key and values as written.
std::size_t storedItemSize(const ModelSaveItem& item);

class SettingsSession {
public:
    explicit SettingsSession(std::string path);

    const std::string& path() const { return path_; }

    // Fills the record and the fonts from the file and remembers what was
    // read, so that a later Store writes only what changed. A note on the
    // reading (a file cut at the size cap) goes to `sink` too.
    bool Load(TarvexVSetting& setting, TarvexVFonts& fonts, MessageSink* sink);
    // Under the lock: reads the file's current copy, writes over it the
    // values that differ from what was loaded or last stored (and any that
    // the file lacks), puts this run's newly saved items at the top of its
    // item list, and replaces the file. Before any Load every value is written.
    SettingsSaveResult Store(const TarvexVSetting& setting, const TarvexVFonts& fonts);
    // Deletes the program's keys from the file; the next Store writes every value.
    SettingsSaveResult RemoveBranch();

private:
    SettingsSaveResult Result(bool committed, bool readOnly, const std::string& error);

    std::string path_;
    // What the file held for this run after the last Load or Store.
    std::unique_ptr<RegTree> baseline_;
    std::array<ModelSaveItem, TarvexVSetting::kItemCount> baselineItems_;
    std::set<SettingsSaveResult::Status> told_;
};

} // namespace tv
