/*
 * Keeps the remembered show/hide records in memory, keyed by the UTF-16 form of each results path,
 * and mirrors them into a binary file. The file holds a record count, then, per record, the key
 * length and units, the category count and index, the flag count and one byte per flag. Store and
 * Remove edit the map, note the key as changed, and save at once through Changed. A save locks,
 * rereads the file, overlays only the changed keys, keeps this run's time stamps, drops records
 * until the size fits kMaxStateFileSize, and writes atomically with mode 0600.
 */
#include "model/SavedStateStore.h"
#include "fileio/UserFolders.h"

#include "text/Utf8.h"
#include "fileio/AtomicFile.h"
#include "fileio/BoundedRead.h"
#include "fileio/FileLock.h"
#include "model/ItemFilter.h"
#include "process/LocalTime.h"
#include "text/TextFill.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace tv {

namespace {

// Store prunes once it holds more than 35 records, keeping those whose stamps are among the 25
// newest. The assert ties that threshold to the record count kMaxStateFileSize is computed for.
constexpr std::size_t kPruneAbove = 35;
static_assert(kPruneAbove + 1 == kMaxStateRecords, "the file cap counts the records pruning allows");
constexpr std::size_t kKeepNewest = 25;

// Each little-endian byte pair of the UTF-16 encoding becomes one char16_t, low byte first. A
// trailing odd byte is dropped by the loop bound.
std::u16string KeyOf(const std::string& utf8Path)
{
    const std::vector<std::uint8_t> bytes = utf8ToUtf16le(utf8Path);
    std::u16string key;
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2)
        key.push_back(static_cast<char16_t>(bytes[k] | (bytes[k + 1] << 8)));
    return key;
}

// Fourteen digits from year down to second, so a later stamp compares greater as a string; Prune
// and FitUnderCap rely on that order.
std::string LocalTimeStamp()
{
    const std::time_t t = std::time(nullptr);
    const std::tm local = tv::localTime(t);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

// Little-endian reads that fail at the end of the data.
class Reader {
public:
    // Holds a reference, so the string must outlive the reader.
    explicit Reader(const std::string& d) : data(d) {}
    bool Int32(std::int32_t& v) { return Bytes(&v, 4); }
    bool Int16(std::int16_t& v) { return Bytes(&v, 2); }
    std::size_t Left() const { return data.size() - at; }
    // On too few bytes nothing is copied and the position stays, so the output keeps whatever the
    // caller set it to.
    bool Bytes(void* out, std::size_t n)
    {
        if (Left() < n)
            return false;
        auto* o = static_cast<unsigned char*>(out);
        for (std::size_t k = 0; k < n; ++k)
            o[k] = static_cast<unsigned char>(data[at + k]);
        at += n;
        return true;
    }

private:
    const std::string& data;
    std::size_t at = 0;
};

// Appends the low `bytes` bytes of v, least significant first.
void PutInt(std::string& out, std::uint32_t v, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// Matches what Serialize writes for one record. For example, a 10-unit key with 3 flags takes
// 4+20+4+4+2+3 = 37 bytes.
std::size_t RecordSize(const std::u16string& key, const StateSaveData& record)
{
    return 4 + 2 * key.size() + 4 + 4 + 2 + record.shownFlags.size();
}

// Records go out in the map's key order. Each flag becomes one byte, 1 for a flag equal to 1 and 0
// for any other value. Time stamps are not written.
std::string Serialize(const SavedStateStore::RecordMap& records)
{
    std::string out;
    PutInt(out, static_cast<std::uint32_t>(records.size()), 4);
    for (const auto& [key, record] : records) {
        PutInt(out, static_cast<std::uint32_t>(key.size()), 4);
        for (const char16_t c : key)
            PutInt(out, c, 2);
        PutInt(out, static_cast<std::uint32_t>(record->categoryCount), 4);
        PutInt(out, static_cast<std::uint32_t>(record->categoryIndex), 4);
        PutInt(out, static_cast<std::uint32_t>(record->shownFlags.size()), 2);
        for (const std::int32_t f : record->shownFlags)
            out.push_back(f == 1 ? 1 : 0);
    }
    return out;
}

// Compares only what the file holds, ignoring timeStamp, so a merged record equal to this run's
// copy can take that copy and its stamp.
bool SameChoice(const StateSaveData& a, const StateSaveData& b)
{
    return a.categoryCount == b.categoryCount && a.categoryIndex == b.categoryIndex && a.shownFlags == b.shownFlags;
}

// Drops records until the file fits under its cap: first those read from the
// file (no stamp), then the oldest of this run.
void FitUnderCap(SavedStateStore::RecordMap& records)
{
    // The 4 bytes of the record count.
    std::size_t size = 4;
    for (const auto& [key, record] : records)
        size += RecordSize(key, *record);
    // Empty stamps compare smallest. Among equal stamps, the strict comparison removes the first
    // in key order.
    while (size > kMaxStateFileSize && !records.empty()) {
        auto oldest = records.begin();
        for (auto it = records.begin(); it != records.end(); ++it)
            if (it->second->timeStamp < oldest->second->timeStamp)
                oldest = it;
        size -= RecordSize(oldest->first, *oldest->second);
        records.erase(oldest);
    }
}

} // namespace

SavedStateStore::SavedStateStore(std::string f) : file(std::move(f)) {}

// An empty result gives a store that keeps its records in memory only.
std::string SavedStateStore::DefaultFile()
{
    if (const char* chosen = std::getenv(kStateFileVariable))
        return chosen;
    const std::string folder = tv::userStateFolder();
    return folder.empty() ? std::string() : folder + "/TarvexV/tarvexv.ssd";
}

// Parsed records carry no time stamp. Reading stops at the first record that cannot be read, and
// the records before it are kept.
SavedStateStore::RecordMap SavedStateStore::ParseStateFile(const std::string& bytes)
{
    RecordMap parsed;
    Reader r(bytes);
    std::int32_t count = 0;
    if (!r.Int32(count))
        return parsed;
    for (std::int32_t k = 0; k < count; ++k) {
        std::int32_t n = 0;
        // A length the rest of the file cannot hold ends the reading as a cut record does.
        if (!r.Int32(n) || n < 0 || static_cast<std::size_t>(n) > r.Left() / 2)
            break;
        // Safe to allocate: n was checked against the remaining bytes, so the unit reads below
        // cannot run short.
        std::u16string key(static_cast<std::size_t>(n), u'\0');
        for (auto& c : key) {
            std::uint16_t unit = 0;
            r.Bytes(&unit, 2);
            c = static_cast<char16_t>(unit);
        }
        auto record = std::make_shared<StateSaveData>();
        std::int16_t m = 0;
        // Missing values count as unusable ones (the record is then dropped).
        if (!r.Int32(record->categoryCount))
            record->categoryCount = 0;
        if (!r.Int32(record->categoryIndex))
            record->categoryIndex = -1;
        if (!r.Int16(m))
            m = 0;
        // A flag count beyond the remaining bytes ends reading, as a bad key length does.
        if (m < 0 || static_cast<std::size_t>(m) > r.Left())
            break;
        for (std::int16_t f = 0; f < m; ++f) {
            std::uint8_t b = 0;
            r.Bytes(&b, 1);
            record->shownFlags.push_back(b == 1 ? 1 : 0);
        }
        // Kept only with a non-empty key, a positive category count, a non-negative index and at
        // least one flag.
        if (n > 0 && record->categoryCount > 0 && record->categoryIndex >= 0 && m > 0)
            parsed.emplace(std::move(key), std::move(record));   // an earlier record of the key stays
    }
    return parsed;
}

SavedStateStore::RecordMap SavedStateStore::ReadFile(Problem* problem, std::string* error) const
{
    // Another user's file is never applied: in a folder others can write to,
    // it could have been put there for this user to read.
    const BoundedRead read = readFileBounded(file, kMaxStateFileSize, true);
    Problem found = Problem::None;
    switch (read.outcome) {
    case BoundedRead::Missing:
        break;
    case BoundedRead::NotRegular:
        found = Problem::NotRegular;
        break;
    case BoundedRead::NotOwn:
        found = Problem::NotOwn;
        break;
    case BoundedRead::Failed:
        found = Problem::Unreadable;
        break;
    case BoundedRead::Read:
        // A read cut at kMaxStateFileSize marks a file too large to be parsed.
        if (read.cut)
            found = Problem::TooLarge;
        break;
    }
    if (problem)
        *problem = found;
    if (error)
        *error = read.error;
    // A missing file reports no problem and yields an empty map, so a first run starts empty.
    if (read.outcome != BoundedRead::Read || found != Problem::None)
        return RecordMap();
    return ParseStateFile(read.bytes);
}

// Only Unreadable appends the system's error text; the other problems name the file alone.
std::string SavedStateStore::LoadNote() const
{
    switch (loadProblem) {
    case Problem::None:
        return std::string();
    case Problem::NotRegular:
        return fillText({"The saved show/hide state %1 is not a regular file; it was ignored.",
                       "Сохранённое состояние видимости %1 не является обычным файлом; оно не учтено."},
                      file);
    case Problem::NotOwn:
        return fillText({"The saved show/hide state %1 belongs to another user; it was ignored.",
                       "Сохранённое состояние видимости %1 принадлежит другому пользователю; оно не учтено."},
                      file);
    case Problem::Unreadable:
        return fillText({"The saved show/hide state %1 could not be read: ",
                       "Не удалось прочитать сохранённое состояние видимости %1: "},
                      file) +
               loadError;
    case Problem::TooLarge:
        return fillText({"The saved show/hide state %1 is larger than any real state; it was ignored.",
                       "Сохранённое состояние видимости %1 больше любого настоящего; оно не учтено."},
                      file);
    }
    return std::string();
}

void SavedStateStore::LoadStateFile()
{
    // Pending changed keys are dropped too, so changes made before a load are not merged at the
    // next save.
    records.clear();
    changed.clear();
    loadProblem = Problem::None;
    loadError.clear();
    if (file.empty())
        return;
    records = ReadFile(&loadProblem, &loadError);
}

bool SavedStateStore::SaveStateFile()
{
    saveError.clear();
    if (file.empty()) {
        saveError = "no state file";
        return false;
    }
    // The folder must exist before the lock file can be made beside the state file.
    tv::makePrivateFolders(std::filesystem::u8path(file).parent_path().u8string());
    // The lock object lives until return, covering the reread, merge and write.
    const FileLock lock(file + ".lock");
    // What other copies of the program saved meanwhile stays, except where
    // this store changed the same record.
    RecordMap merged = ReadFile(nullptr, nullptr);
    // A changed key absent from records was removed here, so it is erased from the merged copy. A
    // present one replaces the file's record.
    for (const std::u16string& key : changed) {
        const auto mine = records.find(key);
        if (mine == records.end())
            merged.erase(key);
        else
            merged[key] = mine->second;
    }
    // The records this run stamped keep their stamps (pruning goes by them).
    for (auto& [key, record] : merged) {
        const auto mine = records.find(key);
        if (mine != records.end() && SameChoice(*mine->second, *record))
            record = mine->second;
    }
    FitUnderCap(merged);
    // On a failed write, records and changed are left as they were, so the next save merges the
    // same changes again.
    if (!writeFileAtomically(file, Serialize(merged), 0600, &saveError))
        return false;
    // After a good write, the store holds exactly what the file holds, including records added by
    // other copies.
    records = std::move(merged);
    changed.clear();
    return true;
}

// Each key is listed once, however often it changes.
void SavedStateStore::Changed(const std::u16string& key)
{
    if (std::find(changed.begin(), changed.end(), key) == changed.end())
        changed.push_back(key);
    // A failed save reports through saveFailed only when a handler is set; changed keeps its keys
    // for the next try.
    if (!file.empty() && !SaveStateFile() && saveFailed)
        saveFailed(saveError);
}

void SavedStateStore::Store(const std::string& resultsPath, const ShowHideRecord& choice)
{
    const std::u16string key = KeyOf(resultsPath);
    auto found = records.find(key);
    if (found == records.end()) {
        // Pruning runs only when a new key arrives and more than 35 records are held. It happens
        // before the new record goes in, so the new record cannot be pruned.
        if (records.size() > kPruneAbove)
            Prune();
        found = records.emplace(key, std::make_shared<StateSaveData>()).first;
    }
    StateSaveData& record = *found->second;
    record.categoryCount = choice.categoryCount;
    record.categoryIndex = choice.category;
    // A set now replaces the clock.
    record.timeStamp = now ? now() : LocalTimeStamp();
    record.shownFlags.assign(choice.shownFlags.begin(), choice.shownFlags.end());
    Changed(key);
}

// An unknown path still marks its key as changed, so the save also erases any record another copy
// stored under it.
void SavedStateStore::Remove(const std::string& resultsPath)
{
    const std::u16string key = KeyOf(resultsPath);
    records.erase(key);
    Changed(key);
}

void SavedStateStore::Prune()
{
    std::vector<std::string> stamps;
    for (const auto& [key, record] : records)
        stamps.push_back(record->timeStamp);
    // Newest first; an empty stamp (read from the file) sorts last.
    std::sort(stamps.begin(), stamps.end(), std::greater<std::string>());
    // For example, 30 records with distinct stamps keep the 25 newest. Records that share a kept
    // stamp all stay, so more than 25 may remain.
    stamps.resize(std::min(stamps.size(), kKeepNewest));
    for (auto it = records.begin(); it != records.end();) {
        if (std::find(stamps.begin(), stamps.end(), it->second->timeStamp) == stamps.end()) {
            // Gone from the file too at the next save.
            if (std::find(changed.begin(), changed.end(), it->first) == changed.end())
                changed.push_back(it->first);
            it = records.erase(it);
        } else {
            ++it;
        }
    }
}

void SavedStateStore::ReapplyShowHide(Plant& model, const std::string& resultsPath,
                                      const SupportSymbolToggles* toggles) const
{
    // A path with no record leaves the model unchanged.
    const auto found = records.find(KeyOf(resultsPath));
    if (found != records.end())
        Reapply(model, *found->second, toggles);
}

void SavedStateStore::Reapply(Plant& model, const StateSaveData& record, const SupportSymbolToggles* toggles)
{
    const auto& categories = model.Categories();
    if (record.categoryIndex < 0 || static_cast<std::size_t>(record.categoryIndex) >= categories.size())
        return;
    Category& category = *categories[static_cast<std::size_t>(record.categoryIndex)];
    std::vector<std::string> names;
    // Items beyond the record's flags are hidden. Each shown item's name is collected, when the
    // category has one, for applyShowHide.
    for (int i = 0; i < category.ItemCount(); ++i) {
        const bool shown = static_cast<std::size_t>(i) < record.shownFlags.size() && record.shownFlags[i] != 0;
        setItemFlag(category, ItemFlag::Shown, i, shown);
        if (shown && static_cast<std::size_t>(i) < category.itemNames.size())
            names.push_back(category.itemNames[static_cast<std::size_t>(i)]);
    }
    applyShowHide(model, false, record.categoryIndex, names, toggles);
}

} // namespace tv
