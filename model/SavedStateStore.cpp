#include "model/SavedStateStore.h"

#include "app/settings/Utf8.h"
#include "model/ItemFilter.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace tv {

namespace {

constexpr std::size_t kPruneAbove = 35;
constexpr std::size_t kKeepNewest = 25;

std::u16string KeyOf(const std::string& utf8Path)
{
    const std::vector<std::uint8_t> bytes = utf8ToUtf16le(utf8Path);
    std::u16string key;
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2)
        key.push_back(static_cast<char16_t>(bytes[k] | (bytes[k + 1] << 8)));
    return key;
}

std::string LocalTimeStamp()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

// Little-endian reads that fail at the end of the data.
class Reader {
public:
    explicit Reader(std::vector<char> d) : data(std::move(d)) {}
    bool Int32(std::int32_t& v) { return Bytes(&v, 4); }
    bool Int16(std::int16_t& v) { return Bytes(&v, 2); }
    std::size_t Left() const { return data.size() - at; }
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
    std::vector<char> data;
    std::size_t at = 0;
};

void PutInt(std::string& out, std::uint32_t v, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

} // namespace

SavedStateStore::SavedStateStore(std::string f) : file(std::move(f)) {}

std::string SavedStateStore::DefaultFile()
{
    if (const char* chosen = std::getenv(kStateFileVariable))
        return chosen;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error || folder.empty() || folder.native().size() >= 4096)
        return std::string();
    return (folder / "tarvexv.ssd").string();
}

void SavedStateStore::LoadStateFile()
{
    records.clear();
    if (file.empty())
        return;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return;
    Reader r(std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    std::int32_t count = 0;
    if (!r.Int32(count))
        return;
    for (std::int32_t k = 0; k < count; ++k) {
        std::int32_t n = 0;
        // A length the rest of the file cannot hold ends the reading as a cut record does.
        if (!r.Int32(n) || n < 0 || static_cast<std::size_t>(n) > r.Left() / 2)
            return;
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
        if (m < 0 || static_cast<std::size_t>(m) > r.Left())
            return;
        for (std::int16_t f = 0; f < m; ++f) {
            std::uint8_t b = 0;
            r.Bytes(&b, 1);
            record->shownFlags.push_back(b == 1 ? 1 : 0);
        }
        if (n > 0 && record->categoryCount > 0 && record->categoryIndex >= 0 && m > 0)
            records.emplace(std::move(key), std::move(record));   // an earlier record of the key stays
    }
}

bool SavedStateStore::SaveStateFile() const
{
    if (file.empty())
        return false;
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
    // The temporary folder is shared: the file is written under a name of its
    // own and then renamed over the target, which replaces a link planted there
    // instead of writing through it.
    std::string temporary = file + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const bool written = ::write(fd, out.data(), out.size()) == static_cast<ssize_t>(out.size());
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void SavedStateStore::Store(const std::string& resultsPath, const ShowHideRecord& choice)
{
    const std::u16string key = KeyOf(resultsPath);
    auto found = records.find(key);
    if (found == records.end()) {
        if (records.size() > kPruneAbove)
            Prune();
        found = records.emplace(key, std::make_shared<StateSaveData>()).first;
    }
    StateSaveData& record = *found->second;
    record.categoryCount = choice.categoryCount;
    record.categoryIndex = choice.category;
    record.timeStamp = now ? now() : LocalTimeStamp();
    record.shownFlags.assign(choice.shownFlags.begin(), choice.shownFlags.end());
    SaveStateFile();
}

void SavedStateStore::Remove(const std::string& resultsPath)
{
    records.erase(KeyOf(resultsPath));
    SaveStateFile();
}

void SavedStateStore::Prune()
{
    std::vector<std::string> stamps;
    for (const auto& [key, record] : records)
        stamps.push_back(record->timeStamp);
    // Newest first; an empty stamp (read from the file) sorts last.
    std::sort(stamps.begin(), stamps.end(), std::greater<std::string>());
    stamps.resize(std::min(stamps.size(), kKeepNewest));
    for (auto it = records.begin(); it != records.end();) {
        if (std::find(stamps.begin(), stamps.end(), it->second->timeStamp) == stamps.end())
            it = records.erase(it);
        else
            ++it;
    }
}

void SavedStateStore::ReapplyShowHide(CModel& model, const std::string& resultsPath,
                                      const SupportSymbolToggles* toggles) const
{
    const auto found = records.find(KeyOf(resultsPath));
    if (found == records.end())
        return;
    const StateSaveData& record = *found->second;
    const auto& categories = model.Categories();
    if (record.categoryIndex < 0 || static_cast<std::size_t>(record.categoryIndex) >= categories.size())
        return;
    CATEGORY& category = *categories[static_cast<std::size_t>(record.categoryIndex)];
    std::vector<std::string> names;
    for (int i = 0; i < category.ItemCount(); ++i) {
        const bool shown = static_cast<std::size_t>(i) < record.shownFlags.size() && record.shownFlags[i] != 0;
        setItemFlag(category, ItemFlag::Shown, i, shown);
        if (shown && static_cast<std::size_t>(i) < category.itemNames.size())
            names.push_back(category.itemNames[static_cast<std::size_t>(i)]);
    }
    applyShowHide(model, false, record.categoryIndex, names, toggles);
}

} // namespace tv
