#pragma once
// The show/hide choice remembered per results file across runs: records keyed
// by the file's full path, mirrored after every change into one small binary
// file (the program's file in the temporary folder).

#include "model/ShowHide.h"
#include "model/ShowHideRecord.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tv {

inline constexpr const char* kStateFileVariable = "TARVEXV_STATE_FILE";

struct StateSaveData {
    std::int32_t categoryCount = 0;
    std::int32_t categoryIndex = 0;
    std::vector<std::int32_t> shownFlags;
    std::string timeStamp;   // "%Y%m%d%H%M%S" of the last change; never written
};

class SavedStateStore : public ShowHideStore {
public:
    // `file`: where the store is mirrored; empty for none (nothing read or written).
    explicit SavedStateStore(std::string file = std::string());

    // "tarvexv.ssd" in the temporary folder (the file named by the environment
    // variable kStateFileVariable instead, when set); empty when there is none.
    static std::string DefaultFile();

    // Empties the store and reads the file: the records that can be read stay.
    void LoadStateFile();
    // Writes the whole store; false when the file cannot be written.
    bool SaveStateFile() const;

    // ShowHideStore: keep or drop the record of a results file, then save.
    void Store(const std::string& resultsPath, const ShowHideRecord& record) override;
    void Remove(const std::string& resultsPath) override;

    // After a load: the remembered choice of this file, if any, is applied again.
    void ReapplyShowHide(CModel& model, const std::string& resultsPath, const SupportSymbolToggles* toggles) const;

    const std::map<std::u16string, std::shared_ptr<StateSaveData>>& Records() const { return records; }
    // The clock of the time stamps (tests set it).
    std::string (*now)() = nullptr;

private:
    void Prune();

    std::string file;
    std::map<std::u16string, std::shared_ptr<StateSaveData>> records;
};

} // namespace tv
