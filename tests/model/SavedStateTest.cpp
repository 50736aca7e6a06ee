// The show/hide choices remembered per results file: the file they are kept
// in, damaged copies of it, the limit on records and the choice applied again.

#include "model/SavedStateStore.h"
#include "model/ItemFilter.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using tv::SavedStateStore;

namespace {

std::string TempFile(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("tarvexv-test-") + name)).string();
}

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The little-endian pieces of a state file.
struct Bytes {
    std::vector<std::uint8_t> b;
    Bytes& i32(std::int32_t v)
    {
        for (int k = 0; k < 4; ++k)
            b.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
        return *this;
    }
    Bytes& i16(std::int16_t v)
    {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        return *this;
    }
    Bytes& key(const std::string& ascii)
    {
        i32(static_cast<std::int32_t>(ascii.size()));
        for (char c : ascii)
            i16(c);
        return *this;
    }
    Bytes& flags(std::vector<std::uint8_t> f)
    {
        i16(static_cast<std::int16_t>(f.size()));
        b.insert(b.end(), f.begin(), f.end());
        return *this;
    }
};

tv::ShowHideRecord Choice(std::int32_t categories, std::int32_t category, std::vector<std::uint8_t> flags)
{
    tv::ShowHideRecord r;
    r.categoryCount = categories;
    r.category = category;
    r.shownFlags = std::move(flags);
    return r;
}

std::vector<std::string> Keys(const SavedStateStore& s)
{
    std::vector<std::string> out;
    for (const auto& [key, record] : s.Records())
        out.emplace_back(key.begin(), key.end());
    return out;
}

} // namespace

TEST(SavedState, ChoicesSurviveInTheFileAndLetterCaseCounts)
{
    const std::string file = TempFile("roundtrip.ssd");
    {
        SavedStateStore store(file);
        store.Store("/plants/A.bin", Choice(8, 2, {1, 0, 1}));
        store.Store("/plants/a.bin", Choice(8, 0, {0, 1}));
        store.Store("/plants/gone.bin", Choice(8, 1, {1}));
        store.Remove("/plants/gone.bin");
    }
    SavedStateStore again(file);
    again.LoadStateFile();
    ASSERT_EQ(Keys(again), (std::vector<std::string>{"/plants/A.bin", "/plants/a.bin"}));
    const auto& a = *again.Records().begin()->second;
    EXPECT_EQ(a.categoryCount, 8);
    EXPECT_EQ(a.categoryIndex, 2);
    EXPECT_EQ(a.shownFlags, (std::vector<std::int32_t>{1, 0, 1}));
    EXPECT_TRUE(a.timeStamp.empty()) << "stamps are not kept in the file";
    std::remove(file.c_str());
}

TEST(SavedState, DamagedFilesKeepWhatCouldBeRead)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"empty file", {}, {}},
        {"no records", Bytes().i32(0).b, {}},
        {"negative count", Bytes().i32(-3).b, {}},
        {"unusable records are skipped, later ones read",
         Bytes().i32(4).key("f0").i32(3).i32(0).flags({}).key("c0").i32(0).i32(1).flags({1}).key("neg").i32(3)
             .i32(-1).flags({1}).key("ok").i32(3).i32(1).flags({1, 0, 2}).b,
         {"ok"}},
        {"a negative key length ends the reading", Bytes().i32(2).key("ok").i32(3).i32(1).flags({1}).i32(-5).b,
         {"ok"}},
        {"a key longer than the file ends the reading", Bytes().i32(2).key("ok").i32(3).i32(1).flags({1}).i32(1 << 30).b,
         {"ok"}},
        {"a cut record ends the reading", Bytes().i32(2).key("ok").i32(3).i32(1).flags({1}).key("cut").i32(3).b,
         {"ok"}},
        {"a repeated key keeps the first record",
         Bytes().i32(2).key("k").i32(3).i32(1).flags({1}).key("k").i32(5).i32(2).flags({0}).b, {"k"}},
    };
    const std::string file = TempFile("damaged.ssd");
    for (const Case& c : cases) {
        Write(file, c.bytes);
        SavedStateStore store(file);
        store.LoadStateFile();
        EXPECT_EQ(Keys(store), c.keys) << c.what;
    }
    SavedStateStore store(file);
    Write(file, Bytes().i32(1).key("k").i32(3).i32(1).flags({1, 0, 2}).b);
    store.LoadStateFile();
    ASSERT_EQ(store.Records().size(), 1u);
    EXPECT_EQ(store.Records().begin()->second->shownFlags, (std::vector<std::int32_t>{1, 0, 0}))
        << "only a byte of 1 is a shown flag";
    EXPECT_EQ(store.Records().begin()->second->categoryCount, 3);
    std::remove(file.c_str());
}

TEST(SavedState, ThirtySevenFilesKeepTheTwentyFiveNewestAndTheNewOne)
{
    SavedStateStore store;   // no file
    static int clock = 0;
    clock = 0;
    store.now = [] {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "202612%08d", ++clock);
        return std::string(stamp);
    };
    for (int k = 0; k < 36; ++k)
        store.Store("/p/" + std::to_string(100 + k), Choice(3, 0, {1}));
    ASSERT_EQ(store.Records().size(), 36u);
    store.Store("/p/new", Choice(3, 0, {1}));
    const auto keys = Keys(store);
    EXPECT_EQ(keys.size(), 26u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "/p/new"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "/p/110"), 0) << "the older records go";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "/p/111"), 1) << "the 25 newest stay";
}

TEST(SavedState, ReapplyingHidesItemsTheRecordDoesNotName)
{
    CModel model;
    tv::BinFile file(tvw::samplePlantBytes());
    ASSERT_TRUE(model.Load(file));
    int category = -1;
    for (std::size_t c = 0; c < model.Categories().size() && category < 0; ++c)
        if (model.Categories()[c]->ItemCount() >= 2)
            category = static_cast<int>(c);
    ASSERT_GE(category, 0) << "the sample plant has a category with two items";
    const CATEGORY& items = *model.Categories()[static_cast<std::size_t>(category)];

    SavedStateStore store;
    store.Store("/plants/sample.bin", Choice(static_cast<std::int32_t>(model.Categories().size()), category, {1}));
    store.ReapplyShowHide(model, "/plants/other.bin", nullptr);
    EXPECT_TRUE(model.ShowAll()) << "another file's record is not applied";

    store.ReapplyShowHide(model, "/plants/sample.bin", nullptr);
    EXPECT_FALSE(model.ShowAll());
    EXPECT_EQ(model.showHideCategory, category);
    EXPECT_TRUE(tv::itemFlag(items, tv::ItemFlag::Shown, 0));
    for (int i = 1; i < items.ItemCount(); ++i)
        EXPECT_FALSE(tv::itemFlag(items, tv::ItemFlag::Shown, i)) << "item " << i << " beyond the record's flags";
    int hidden = 0;
    for (int i = 0; i < model.ElementCount(); ++i)
        hidden += model.GetElement(i)->shown ? 0 : 1;
    EXPECT_GT(hidden, 0) << "the elements of the other items are hidden";
}
