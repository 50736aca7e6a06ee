// The show/hide choices remembered per results file: the file they are kept
// in, damaged copies of it, the limit on records, the choice applied again,
// files that are not real state, and two stores sharing one file.

#include "model/SavedStateStore.h"
#include "model/ItemFilter.h"
#include "tests/support/ScopedEnv.h"
#include "tools/writer/SamplePlant.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using tv::SavedStateStore;

namespace {

// A private folder for the state files of one test.
class StateFolder {
public:
    StateFolder()
    {
        // Each test gets a fresh folder of its own, so state files from different tests or cases
        // never meet.
        path_ = tvtest::makeTempFolder("tarvexv-state-");
    }
    ~StateFolder()
    {
        // The error_code overload of remove_all reports failure through ec instead of throwing, so
        // a folder that cannot be removed never throws out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Joins with a forward slash and checks nothing, so a name may hold a slash itself; the
    // failed-save test passes "plain/state.ssd" to place the state file beneath a plain file.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // The stream opens in truncating mode, so each call replaces the whole file; an empty vector
    // leaves a file of zero bytes.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The little-endian pieces of a state file.
struct Bytes {
    std::vector<std::uint8_t> b;
    // Appends four bytes, lowest first; the cast to unsigned keeps negatives in two's complement,
    // so -3 becomes FD FF FF FF.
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
    // The count written first is the number of characters, not bytes, so "ok" takes 4 bytes of
    // count and 4 of characters; each char is widened on its own, which suits the ASCII keys used
    // here.
    Bytes& key(const std::string& ascii)
    {
        i32(static_cast<std::int32_t>(ascii.size()));
        for (char c : ascii)
            i16(c);
        return *this;
    }
    // A 16-bit flag count followed by one byte per flag, unlike the 32-bit counts elsewhere in a
    // record.
    Bytes& flags(std::vector<std::uint8_t> f)
    {
        i16(static_cast<std::int16_t>(f.size()));
        b.insert(b.end(), f.begin(), f.end());
        return *this;
    }
};

// Only the three fields the tests vary are set; any other field keeps its default, so the time
// stamp starts empty.
tv::ShowHideRecord Choice(std::int32_t categories, std::int32_t category, std::vector<std::uint8_t> flags)
{
    tv::ShowHideRecord r;
    r.categoryCount = categories;
    r.category = category;
    r.shownFlags = std::move(flags);
    return r;
}

// Narrows each key code unit by code unit, which serves the ASCII keys used here, and keeps the
// order Records() hands entries out in; the expected lists below are in byte order.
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
    StateFolder folder;
    const std::string file = folder.file("roundtrip.ssd");
    {
        // This store lives in its own scope and is gone before the second one opens the file, so
        // the checks show that Store and Remove reach the file with no explicit save.
        SavedStateStore store(file);
        store.Store("/plants/A.bin", Choice(8, 2, {1, 0, 1}));
        store.Store("/plants/a.bin", Choice(8, 0, {0, 1}));
        store.Store("/plants/gone.bin", Choice(8, 1, {1}));
        store.Remove("/plants/gone.bin");
    }
    SavedStateStore again(file);
    again.LoadStateFile();
    // Keys keep their letter case, so A.bin and a.bin are two records; upper-case A (0x41) orders
    // before a (0x61), putting A.bin first.
    ASSERT_EQ(Keys(again), (std::vector<std::string>{"/plants/A.bin", "/plants/a.bin"}));
    // The A.bin record, stored with 8 categories, category 2 and flags 1 0 1.
    const auto& a = *again.Records().begin()->second;
    EXPECT_EQ(a.categoryCount, 8);
    EXPECT_EQ(a.categoryIndex, 2);
    EXPECT_EQ(a.shownFlags, (std::vector<std::int32_t>{1, 0, 1}));
    EXPECT_TRUE(a.timeStamp.empty()) << "stamps are not kept in the file";
}

TEST(SavedState, DamagedFilesKeepWhatCouldBeRead)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::vector<std::string> keys;
    };
    // Each case starts with an i32 record count and builds records as key, category count,
    // category and flags. In the skipping case f0 has no flags, c0 a category count of 0 and neg
    // category -1, yet each is fully laid out, so reading goes on to ok. A length of 1 << 30 asks
    // for more bytes than the file holds; the cut case ends after a key and its category count.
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
    StateFolder folder;
    const std::string file = folder.file("damaged.ssd");
    // The one file is reused; each Write truncates it, so a case sees only its own bytes, and a
    // new store per case starts with no records.
    for (const Case& c : cases) {
        Write(file, c.bytes);
        SavedStateStore store(file);
        store.LoadStateFile();
        EXPECT_EQ(Keys(store), c.keys) << c.what;
    }
    // The store is made before the bytes are written, so the record checked below comes from what
    // LoadStateFile reads.
    SavedStateStore store(file);
    Write(file, Bytes().i32(1).key("k").i32(3).i32(1).flags({1, 0, 2}).b);
    store.LoadStateFile();
    ASSERT_EQ(store.Records().size(), 1u);
    EXPECT_EQ(store.Records().begin()->second->shownFlags, (std::vector<std::int32_t>{1, 0, 0}))
        << "only a byte of 1 is a shown flag";
    EXPECT_EQ(store.Records().begin()->second->categoryCount, 3);
}

TEST(SavedState, ThirtySevenFilesKeepTheTwentyFiveNewestAndTheNewOne)
{
    // Made without a file, so the records live only in memory.
    SavedStateStore store;   // no file
    // A captureless lambda can use a static local; resetting it to 0 lets each run of the test
    // start the stamps at 1.
    static int clock = 0;
    clock = 0;
    store.now = [] {
        char stamp[32];
        // The counter is zero-padded to eight digits, so the stamps sort as text in the order they
        // were made: call 1 ends in 00000001, call 37 in 00000037.
        std::snprintf(stamp, sizeof stamp, "202612%08d", ++clock);
        return std::string(stamp);
    };
    // Keys /p/100 to /p/135 get stamps 1 to 36, one Store each.
    for (int k = 0; k < 36; ++k)
        store.Store("/p/" + std::to_string(100 + k), Choice(3, 0, {1}));
    ASSERT_EQ(store.Records().size(), 36u);
    // The 37th record trims the old ones to the 25 with the highest stamps, 12 to 36, which are
    // /p/111 to /p/135; with /p/new that makes 26, and /p/110, stamped 11, is the newest one
    // dropped.
    store.Store("/p/new", Choice(3, 0, {1}));
    const auto keys = Keys(store);
    EXPECT_EQ(keys.size(), 26u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "/p/new"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "/p/110"), 0) << "the older records go";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "/p/111"), 1) << "the 25 newest stay";
}

TEST(SavedState, ReapplyingHidesItemsTheRecordDoesNotName)
{
    Plant model;
    tv::BinFile file(tvw::samplePlantBytes());
    ASSERT_TRUE(model.Load(file));
    int category = -1;
    // Takes the first category with at least two items, so there is an item beyond the single flag
    // the record gives.
    for (std::size_t c = 0; c < model.Categories().size() && category < 0; ++c)
        if (model.Categories()[c]->ItemCount() >= 2)
            category = static_cast<int>(c);
    ASSERT_GE(category, 0) << "the sample plant has a category with two items";
    const Category& items = *model.Categories()[static_cast<std::size_t>(category)];

    SavedStateStore store;
    // The record names this category with a single flag of 1, so only item 0 is marked shown.
    store.Store("/plants/sample.bin", Choice(static_cast<std::int32_t>(model.Categories().size()), category, {1}));
    // The path differs from the stored one, so no record matches and the model keeps showing
    // everything.
    store.ReapplyShowHide(model, "/plants/other.bin", nullptr);
    EXPECT_TRUE(model.ShowAll()) << "another file's record is not applied";

    store.ReapplyShowHide(model, "/plants/sample.bin", nullptr);
    EXPECT_FALSE(model.ShowAll());
    EXPECT_EQ(model.showHideCategory, category);
    EXPECT_TRUE(tv::itemFlag(items, tv::ItemFlag::Shown, 0));
    // The record's flag list ends after item 0, and every later item comes out hidden.
    for (int i = 1; i < items.ItemCount(); ++i)
        EXPECT_FALSE(tv::itemFlag(items, tv::ItemFlag::Shown, i)) << "item " << i << " beyond the record's flags";
    int hidden = 0;
    for (int i = 0; i < model.ElementCount(); ++i)
        hidden += model.GetElement(i)->shown ? 0 : 1;
    EXPECT_GT(hidden, 0) << "the elements of the other items are hidden";
}

TEST(SavedState, TwoStoresSavingIntoOneFileKeepBothRecords)
{
    StateFolder folder;
    const std::string file = folder.file("shared.ssd");
    // Both stores point at one file that does not exist yet, and each loads before any save.
    SavedStateStore first(file);
    SavedStateStore second(file);
    first.LoadStateFile();
    second.LoadStateFile();
    first.Store("/p/one.bin", Choice(4, 1, {1, 0}));
    second.Store("/p/two.bin", Choice(4, 2, {0, 1}));
    // first never loads again after second's save; two.bin reaches first's records only through
    // this Store.
    first.Store("/p/three.bin", Choice(4, 3, {1}));
    EXPECT_EQ(Keys(first), (std::vector<std::string>{"/p/one.bin", "/p/three.bin", "/p/two.bin"}))
        << "a save takes in what the other store saved";

    // A removal by one store takes out only its own record.
    second.Remove("/p/one.bin");
    second.Store("/p/two.bin", Choice(4, 0, {1, 1}));
    // A fresh reader sees the file as both stores left it: one.bin gone, and two.bin with the
    // category second stored last.
    SavedStateStore reader(file);
    reader.LoadStateFile();
    EXPECT_EQ(Keys(reader), (std::vector<std::string>{"/p/three.bin", "/p/two.bin"}));
    // Records are keyed by UTF-16 strings, hence the u prefix.
    EXPECT_EQ(reader.Records().at(u"/p/two.bin")->categoryIndex, 0);
    EXPECT_TRUE(reader.LoadNote().empty());
}

TEST(SavedState, FilesThatAreNotRealStateAreIgnoredWithANote)
{
    struct Case {
        const char* what;
        std::function<bool(const std::string& path)> make;  // false: could not be set up
        const char* note;
        bool needsRoot = false;  // only the superuser can give a file away
    };
    // One well-formed record under /p/a.bin; the bad cases start from it, so only the file's size,
    // kind or owner makes the difference.
    const std::vector<std::uint8_t> good = Bytes().i32(1).key("/p/a.bin").i32(3).i32(1).flags({1}).b;
    std::vector<Case> cases = {
        {"larger than any real state",
         [&](const std::string& path) {
             Write(path, good);
             // One byte above the cap; resize_file pads the file with zero bytes.
             std::filesystem::resize_file(path, tv::kMaxStateFileSize + 1);
             return true;
         },
         "larger"},
        {"a 300 MB file",
         [&](const std::string& path) {
             Write(path, good);
             // 300 << 20 bytes, that is 314,572,800.
             std::filesystem::resize_file(path, std::uintmax_t(300) << 20);
             return true;
         },
         "larger"},
        {"a folder", [](const std::string& path) { return std::filesystem::create_directory(path); },
         "not a regular file"},
    };
#ifndef _WIN32
    // Files on Windows have no owning user id that a program could give away, nor FIFOs.
    cases.push_back({"another user's file",
                     [&](const std::string& path) {
                         Write(path, good);
                         // Giving the file to another user id needs the superuser, hence needsRoot
                         // on this case.
                         return ::chown(path.c_str(), 65534, 65534) == 0;
                     },
                     "another user", true});
    // The FIFO is made with owner-only access; it is a special file, not a regular one.
    cases.push_back(
        {"a FIFO", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }, "not a regular file"});
#endif
    for (const Case& c : cases) {
#ifndef _WIN32
        // Cases that need the superuser are skipped for other users instead of failing.
        if (c.needsRoot && ::geteuid() != 0)
            continue;
#endif
        StateFolder folder;
        const std::string file = folder.file("state.ssd");
        // A case that cannot be set up is reported as a failure, and the loop goes on with the
        // rest.
        if (!c.make(file)) {
            ADD_FAILURE() << c.what << ": could not be set up";
            continue;
        }
        SavedStateStore store(file);
        store.LoadStateFile();
        EXPECT_TRUE(store.Records().empty()) << c.what;
        // The note only has to contain the case's phrase; the whole note is printed when it does
        // not.
        EXPECT_NE(store.LoadNote().find(c.note), std::string::npos) << c.what << ": " << store.LoadNote();
    }
    // At the cap the file is still read.
    StateFolder folder;
    const std::string file = folder.file("state.ssd");
    Write(file, good);
    // Exactly at the cap; the zero bytes resize_file adds come after the one record the count
    // announces, so they are never read as records.
    std::filesystem::resize_file(file, tv::kMaxStateFileSize);
    SavedStateStore store(file);
    store.LoadStateFile();
    EXPECT_EQ(Keys(store), std::vector<std::string>{"/p/a.bin"});
    EXPECT_TRUE(store.LoadNote().empty());
}

TEST(SavedState, FailedSaveIsReportedAndTheChoiceKept)
{
    StateFolder folder;
    // A plain file sits where the store expects its folder, so making that folder fails on save.
    Write(folder.file("plain"), {1});
    SavedStateStore store(folder.file("plain/state.ssd"));  // a file where the folder should be
    std::vector<std::string> reported;
    store.saveFailed = [&](const std::string& error) { reported.push_back(error); };
    store.Store("/p/a.bin", Choice(3, 1, {1}));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FALSE(reported[0].empty());
    // SaveError keeps the same message that was passed to the callback.
    EXPECT_EQ(store.SaveError(), reported[0]);
    EXPECT_EQ(Keys(store), std::vector<std::string>{"/p/a.bin"}) << "the choice stays for the run";
    // Remove saves too and fails for the same reason, giving a second report.
    store.Remove("/p/a.bin");
    EXPECT_EQ(reported.size(), 2u);
}

TEST(SavedState, KeptInTheUsersPrivateStateFolder)
{
    StateFolder folder;
    const std::string state = folder.file("xdg-state");
    struct Case {
        const char* variable;
        const char* xdg;
        const char* home;
        std::string expected;
    };
#ifdef _WIN32
    // The local application data, which Windows also names in LOCALAPPDATA.
    const char* localAppData = std::getenv("LOCALAPPDATA");
    ASSERT_NE(localAppData, nullptr);
    const std::string local = std::string(localAppData) + "/TarvexV/tarvexv.ssd";
    // Without the state file variable the file goes under LOCALAPPDATA; the variable, when set,
    // names the file itself.
    const std::vector<Case> cases = {
        {nullptr, state.c_str(), "/home/u", local},
        {"C:/elsewhere/s.ssd", state.c_str(), "/home/u", "C:/elsewhere/s.ssd"},
    };
#else
    // An absolute XDG_STATE_HOME is used as given; a relative one is treated like an unset one,
    // and both fall back to HOME/.local/state; the state file variable, when set, wins over all of
    // them.
    const std::vector<Case> cases = {
        {nullptr, state.c_str(), "/home/u", state + "/TarvexV/tarvexv.ssd"},
        {nullptr, "relative", "/home/u", "/home/u/.local/state/TarvexV/tarvexv.ssd"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/state/TarvexV/tarvexv.ssd"},
        {"/elsewhere/s.ssd", state.c_str(), "/home/u", "/elsewhere/s.ssd"},
    };
#endif
    for (const Case& c : cases) {
        // Every case names all three variables, so each row alone decides the result.
        tvtest::ScopedEnv variable(tv::kStateFileVariable, c.variable);
        tvtest::ScopedEnv xdg("XDG_STATE_HOME", c.xdg);
        tvtest::ScopedEnv home("HOME", c.home);
        EXPECT_EQ(SavedStateStore::DefaultFile(), c.expected);
    }
#ifndef _WIN32
    // The folders are made on the first save, for the user only.
    tvtest::ScopedEnv variable(tv::kStateFileVariable, nullptr);
    tvtest::ScopedEnv xdg("XDG_STATE_HOME", state.c_str());
    // The default file now lies under the test's own folder, so the save below writes there.
    SavedStateStore store(SavedStateStore::DefaultFile());
    store.Store("/p/a.bin", Choice(3, 1, {1}));
    struct stat st {};
    ASSERT_EQ(::stat((state + "/TarvexV").c_str(), &st), 0);
    // Only the owner may read, write or enter the folder, and the file itself is read and write
    // for the owner only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((state + "/TarvexV/tarvexv.ssd").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
#endif
}
