#pragma once
// The show/hide choice remembered per results file across runs: records keyed
// by the file's full path, mirrored after every change into one small binary
// file in the user's own state folder. Several running copies of the program
// share the file: each save merges this store's changes into the file's
// current copy under a lock.

#include "model/ShowHide.h"
#include "model/ShowHideRecord.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tv {

inline constexpr const char* kStateFileVariable = "TARVEXV_STATE_FILE";

// The largest file real state can make, from the record layout: a record is
// its key length (4 bytes), the key (at most 4096 UTF-16 units, a path of at
// most PATH_MAX bytes), category count and index (8), the flag count (2) and
// at most 32767 flag bytes (the count is a positive int16): 40,973 bytes. The
// store prunes itself when it holds more than 35 records, so 36 of them at
// the most, after the record count (4 bytes). A larger file is not read, and
// the store never writes one (records from earlier runs go first).
inline constexpr std::size_t kMaxStateRecordSize = 4 + 2 * 4096 + 4 + 4 + 2 + 32767;
inline constexpr std::size_t kMaxStateRecords = 36;
inline constexpr std::size_t kMaxStateFileSize = 4 + kMaxStateRecords * kMaxStateRecordSize;

struct StateSaveData {
    std::int32_t categoryCount = 0;
    std::int32_t categoryIndex = 0;
    std::vector<std::int32_t> shownFlags;
    std::string timeStamp;   // "%Y%m%d%H%M%S" of the last change; never written
};

class SavedStateStore : public ShowHideStore {
public:
    using RecordMap = std::map<std::u16string, std::shared_ptr<StateSaveData>>;

    // `file`: where the store is mirrored; empty for none (nothing read or written).
    explicit SavedStateStore(std::string file = std::string());

    // tarvexv.ssd in the TarvexV folder of $XDG_STATE_HOME (when absolute) or
    // ~/.local/state (the file named by the environment variable
    // kStateFileVariable instead, when set); empty when no home is known.
    static std::string DefaultFile();

    // Empties the store and reads the file: the records that can be read stay.
    // A file that is not the user's own, not a regular file, or larger than
    // kMaxStateFileSize is not read; LoadNote() then says why.
    void LoadStateFile();
    // Under the lock: reads the file's current copy, applies the records this
    // store stored or removed since, and replaces the file. The store then
    // holds the merged records. False when the file could not be written
    // (SaveError() says why); the changes are kept for the next save.
    bool SaveStateFile();

    // ShowHideStore: keep or drop the record of a results file, then save.
    void Store(const std::string& resultsPath, const ShowHideRecord& record) override;
    void Remove(const std::string& resultsPath) override;

    // After a load: the remembered choice of this file, if any, is applied again.
    void ReapplyShowHide(Plant& model, const std::string& resultsPath, const SupportSymbolToggles* toggles) const;
    // One record applied to a model: its category's items get the record's
    // flags (hidden beyond them). Nothing happens for a category the model lacks.
    static void Reapply(Plant& model, const StateSaveData& record, const SupportSymbolToggles* toggles);

    const RecordMap& Records() const { return records; }
    // Why the last LoadStateFile ignored the file, in the text language; empty when it did not.
    std::string LoadNote() const;
    // Why the last save failed (English, from the system); empty after a good save.
    const std::string& SaveError() const { return saveError; }

    // The records a state file holds (what cannot be read ends the reading).
    static RecordMap ParseStateFile(const std::string& bytes);

    // The clock of the time stamps (tests set it).
    std::string (*now)() = nullptr;
    // Told of every failed save made by Store or Remove, with SaveError().
    std::function<void(const std::string& error)> saveFailed;

private:
    enum class Problem { None, NotRegular, NotOwn, Unreadable, TooLarge };
    void Prune();
    void Changed(const std::u16string& key);
    // The file's records, or none when it is missing or not to be read
    // (`problem` and the system's `error` say why).
    RecordMap ReadFile(Problem* problem, std::string* error) const;

    std::string file;
    RecordMap records;
    // Keys stored or removed since the file was last read or written.
    std::vector<std::u16string> changed;
    Problem loadProblem = Problem::None;
    std::string loadError;
    std::string saveError;
};

} // namespace tv
