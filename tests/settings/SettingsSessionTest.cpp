// Saving the settings over a run: two running copies that change different
// values keep each other's, a read-only file is left alone, failures come
// back as a status told once, an oversized file costs only its first part, and
// large saved views come back whole or are refused before anything is lost.

#include "settings/AppSettings.h"
#include "settings/RegFileStore.h"
#include "settings/SettingsSession.h"
#include "model/saved/SavedView.h"
#include "tests/settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using tv::SettingsSaveResult;
using tv::SettingsSession;

namespace {

struct NoSink : tv::MessageSink {
    void showMessage(const std::string& text, const std::string&) override { notes.push_back(text); }
    std::vector<std::string> notes;
};

// One running copy of the program: its record, fonts and session.
struct Viewer {
    explicit Viewer(const std::string& path) : session(path) { session.Load(setting, fonts, &sink); }
    SettingsSaveResult store() { return session.Store(setting, fonts); }
    TarvexVSetting setting;
    TarvexVFonts fonts;
    SettingsSession session;
    NoSink sink;
};

unsigned modeOf(const std::string& path)
{
    std::error_code ec;
    const fs::perms perms = fs::status(path, ec).permissions();
    return ec ? 0u : static_cast<unsigned>(perms & fs::perms::mask);
}

void setMode(const std::string& path, unsigned mode) { fs::permissions(path, static_cast<fs::perms>(mode)); }

} // namespace

TEST(SettingsSession, TwoViewersChangingDifferentValuesKeepBoth)
{
    tvtest::ScopedSettingsFile file;
    Viewer first(file.path());
    Viewer second(file.path());
    first.setting.countEdgesForPipe = 8;
    first.setting.SaveItem(ModelSaveItem("/m/one.bin", "first's text", "01.01.2026 10:00:00"));
    ASSERT_EQ(first.store().status, SettingsSaveResult::Saved);
    second.setting.rotateAngle = 9;
    second.fonts.information.faceName = "Mono";
    second.setting.SaveItem(ModelSaveItem("/m/two.bin", "second's text", "01.01.2026 10:01:00"));
    ASSERT_EQ(second.store().status, SettingsSaveResult::Saved);
    // The first saves again without touching what the second changed.
    first.setting.boldFont = 1;
    ASSERT_EQ(first.store().status, SettingsSaveResult::Saved);

    Viewer next(file.path());
    EXPECT_EQ(next.setting.countEdgesForPipe, 8);
    EXPECT_EQ(next.setting.rotateAngle, 9);
    EXPECT_EQ(next.fonts.information.faceName, "Mono");
    EXPECT_EQ(next.setting.boldFont, 1);
    EXPECT_EQ(next.setting.Items()[0].Name, "/m/two.bin");
    EXPECT_EQ(next.setting.Items()[1].Name, "/m/one.bin");
    EXPECT_TRUE(next.setting.Items()[2].Empty());

    // A value both changed ends as the later save left it.
    first.setting.rotateAngle = 3;
    ASSERT_EQ(first.store().status, SettingsSaveResult::Saved);
    EXPECT_EQ(Viewer(file.path()).setting.rotateAngle, 3);
}

TEST(SettingsSession, FirstSaveWritesEveryValue)
{
    tvtest::ScopedSettingsFile file;
    Viewer viewer(file.path());  // no file yet: the defaults
    ASSERT_EQ(viewer.store().status, SettingsSaveResult::Saved);
    tv::RegFileStore raw(file.path());
    EXPECT_EQ(tv::readDword(raw, TarvexVSetting::kKey, "Count edges for pipe"), 36u);
    EXPECT_EQ(tv::readString(raw, TarvexVSetting::kKey, "Font name information form"), "Courier New");
}

TEST(SettingsSession, ReadOnlyFileIsLeftAloneAndToldOnce)
{
    tvtest::ScopedSettingsFile file;
    Viewer viewer(file.path());
    viewer.setting.rotateAngle = 7;
    ASSERT_EQ(viewer.store().status, SettingsSaveResult::Saved);
    const std::string before = file.read();
    setMode(file.path(), 0444);

    viewer.setting.rotateAngle = 2;
    const SettingsSaveResult result = viewer.store();
    EXPECT_EQ(result.status, SettingsSaveResult::ReadOnlyFile);
    EXPECT_TRUE(result.firstOfItsKind);
    EXPECT_EQ(file.read(), before);
    EXPECT_EQ(modeOf(file.path()), 0444u);
    EXPECT_EQ(viewer.setting.rotateAngle, 2) << "the change stays for the session";
    const SettingsSaveResult again = viewer.store();
    EXPECT_EQ(again.status, SettingsSaveResult::ReadOnlyFile);
    EXPECT_FALSE(again.firstOfItsKind) << "the user is told once";
    EXPECT_EQ(file.read(), before);

    // Made writable again, the change the user kept goes in; the file keeps its own bits.
    setMode(file.path(), 0640);
    const unsigned writable = modeOf(file.path());  // Windows knows only read-only or not
    EXPECT_EQ(viewer.store().status, SettingsSaveResult::Saved);
    EXPECT_EQ(Viewer(file.path()).setting.rotateAngle, 2);
    EXPECT_EQ(modeOf(file.path()), writable);
}

TEST(SettingsSession, FailedSavesAreReported)
{
    struct Case {
        const char* what;
        std::function<std::string(const tvtest::ScopedSettingsFile&)> path;  // the settings file to use
        bool needsNonRoot;
    };
    const std::vector<Case> cases = {
        {"the folder is a file",
         [](const tvtest::ScopedSettingsFile& f) {
             std::ofstream(f.folder() + "/plain") << "x";
             return f.folder() + "/plain/settings.reg";
         },
         false},
#ifndef _WIN32
        // Windows' read-only mark on a folder does not stop new files in it.
        {"a read-only folder",
         [](const tvtest::ScopedSettingsFile& f) {
             fs::create_directories(f.folder() + "/ro");
             setMode(f.folder() + "/ro", 0555);
             return f.folder() + "/ro/settings.reg";
         },
         true},
#endif
        {"a folder in place of the file",
         [](const tvtest::ScopedSettingsFile& f) {
             fs::create_directories(f.folder() + "/dir/settings.reg");
             return f.folder() + "/dir/settings.reg";
         },
         false},
    };
    for (const Case& c : cases) {
#ifndef _WIN32
        if (c.needsNonRoot && ::geteuid() == 0)
            continue;  // permissions do not stop the superuser
#endif
        tvtest::ScopedSettingsFile file;
        Viewer viewer(c.path(file));
        viewer.setting.rotateAngle = 4;
        const SettingsSaveResult result = viewer.store();
        EXPECT_EQ(result.status, SettingsSaveResult::Failed) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_TRUE(result.firstOfItsKind) << c.what;
        EXPECT_FALSE(viewer.store().firstOfItsKind) << c.what;
        EXPECT_EQ(viewer.session.RemoveBranch().status, SettingsSaveResult::Failed) << c.what;
        std::error_code ec;
        fs::permissions(file.folder() + "/ro", static_cast<fs::perms>(0755), ec);
    }
}

TEST(SettingsSession, OversizedFileLoadsItsFirstPart)
{
    tvtest::ScopedSettingsFile file;
    {
        fs::create_directories(fs::path(file.path()).parent_path());
        std::ofstream out(file.path(), std::ios::binary);
        out << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\n"
               "\"RotateAngle\"=dword:00000007\n";
        // A long run of comment lines, then a value the cap cuts off.
        const std::string filler = "; " + std::string(1000, 'x') + "\n";
        for (std::size_t n = 0; n < tv::kSettingsReadCap / filler.size() + 16; ++n)
            out << filler;
        out << "\"Count edges for pipe\"=dword:00000008\n";
    }
    // Grown far past the cap without writing it: only the first part is read.
    fs::resize_file(file.path(), 300u << 20);
    Viewer viewer(file.path());
    EXPECT_EQ(viewer.setting.rotateAngle, 7);
    EXPECT_EQ(viewer.setting.countEdgesForPipe, 36) << "beyond the cap";
    ASSERT_EQ(viewer.sink.notes.size(), 1u);
    EXPECT_NE(viewer.sink.notes[0].find("only its beginning"), std::string::npos) << viewer.sink.notes[0];
}

TEST(SettingsSession, LineCutAtTheCapIsNotReadAsAnotherValue)
{
    tvtest::ScopedSettingsFile file;
    const std::string head = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\n";
    const std::string line = "\"Count edges for pipe\"=dword:00000020\n";
    file.write(head + line);
    // The cap ends after "dword:0000" of the value line.
    tv::RegFileStore store(file.path(), head.size() + line.find("0020"));
    EXPECT_FALSE(tv::readDword(store, TarvexVSetting::kKey, "Count edges for pipe"));
    EXPECT_FALSE(store.readNote().empty());
}

namespace {

// A saved view with `count` node-label captions, as "Save text" writes it for
// a plant of that many nodes.
std::string nodeLabelView(int count, int seed)
{
    tv::SavedView view;
    view.window = {10, 20, 700, 900};
    view.camera.width = 800;
    view.camera.height = 600;
    view.camera.phi = seed;
    for (int i = 0; i < count; ++i) {
        tv::SavedCaption c;
        c.anchorX = 100 + i % 700;
        c.anchorY = 50 + i % 500;
        c.left = c.anchorX + 5;
        c.top = c.anchorY - 20;
        c.right = c.left + 40;
        c.bottom = c.top + 18;
        c.lines = {std::to_string(seed * 10000 + i * 10), "", "", "", ""};
        c.kind = 1;
        c.type = 1;
        c.point = {1000.5f * static_cast<float>(i), -250.25f, 3000.0f};
        c.ownerIndex = i;
        view.captions.push_back(c);
    }
    return tv::WriteSavedView(view);
}

ModelSaveItem nodeLabelItem(int n, int captions)
{
    return ModelSaveItem("/plants/unit " + std::to_string(n) + ".bin", nodeLabelView(captions, n), "01.02.2026 03:04:05");
}

} // namespace

TEST(SettingsSession, TenLargeSavedViewsComeBackThroughTwoStartsAndSaves)
{
    tvtest::ScopedSettingsFile file;
    std::size_t texts = 0;
    {
        tv::AppSettings first(file.path());
        first.Load(nullptr);
        for (int n = 1; n <= 10; ++n) {
            const ModelSaveItem item = nodeLabelItem(n, 2000);
            texts += item.Data.size();
            const auto saved = first.SaveItem(item);
            ASSERT_TRUE(saved.fits) << n << ": " << saved.size;
            ASSERT_EQ(saved.store.status, SettingsSaveResult::Saved) << saved.store.error;
        }
    }
    // Each view costs little more than its own length in the file (its lines
    // quoted and indented), not the six bytes a character of UTF-16 hex.
    const std::uintmax_t size = fs::file_size(file.path());
    EXPECT_LT(size, texts + texts / 4);
    EXPECT_LE(size, tv::kSettingsReadCap);

    {
        tv::AppSettings second(file.path());
        NoSink sink;
        second.Load(&sink);
        EXPECT_TRUE(sink.notes.empty());
        for (int n = 1; n <= 10; ++n) {
            const ModelSaveItem* item = second.Record().FindItem(nodeLabelItem(n, 0).Name);
            ASSERT_NE(item, nullptr) << n;
            EXPECT_EQ(item->Data, nodeLabelView(2000, n)) << n;
        }
        // Saving one of them again moves it to the top and keeps the other nine.
        const auto saved = second.SaveItem(nodeLabelItem(3, 2001));
        ASSERT_TRUE(saved.fits);
        ASSERT_EQ(saved.store.status, SettingsSaveResult::Saved) << saved.store.error;
    }
    tv::AppSettings third(file.path());
    third.Load(nullptr);
    const auto& items = third.Record().Items();
    EXPECT_EQ(items[0].Data, nodeLabelView(2001, 3));
    for (int n = 1; n <= 10; ++n) {
        const ModelSaveItem* item = third.Record().FindItem(nodeLabelItem(n, 0).Name);
        ASSERT_NE(item, nullptr) << n;
        if (n != 3) {
            EXPECT_EQ(item->Data, nodeLabelView(2000, n)) << n;
        }
    }
}

TEST(SettingsSession, ASavedViewLargerThanItsBudgetIsRefusedAndTheOthersStay)
{
    tvtest::ScopedSettingsFile file;
    tv::AppSettings viewer(file.path());
    viewer.Load(nullptr);
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(viewer.SaveItem(nodeLabelItem(n, 50)).fits);
    const std::string before = file.read();

    const auto refused = viewer.SaveItem(nodeLabelItem(2, 12000));
    EXPECT_FALSE(refused.fits);
    EXPECT_GT(refused.size, tv::kSavedItemBudget);
    EXPECT_EQ(file.read(), before);
    // The record keeps the older view of that file, where it was.
    EXPECT_EQ(viewer.Record().Items()[1].Data, nodeLabelView(50, 2));
    ASSERT_EQ(viewer.Store().status, SettingsSaveResult::Saved);

    tv::AppSettings next(file.path());
    next.Load(nullptr);
    for (int n = 1; n <= 3; ++n) {
        const ModelSaveItem* item = next.Record().FindItem(nodeLabelItem(n, 0).Name);
        ASSERT_NE(item, nullptr) << n;
        EXPECT_EQ(item->Data, nodeLabelView(50, n)) << n;
    }
}
