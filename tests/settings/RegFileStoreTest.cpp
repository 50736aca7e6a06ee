// The settings file: where it lives, and how it is replaced.

#include "settings/RegFileStore.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

using tvtest::ScopedEnv;

// An explicit settings-file variable wins as given. An empty one counts as unset. Elsewhere than
// Windows, XDG_CONFIG_HOME is used only when it is an absolute path; otherwise the file goes under
// HOME/.config.
TEST(RegFileStore, Location)
{
    struct Case {
        const char* file;
        const char* config;
        const char* home;
        const char* path;
    };
#ifdef _WIN32
    // The roaming application data, which Windows also names in APPDATA.
    const char* appData = std::getenv("APPDATA");
    ASSERT_NE(appData, nullptr);
    // On Windows the path is built from APPDATA with forward slashes, whatever the other two
    // variables hold.
    const std::string roaming = std::string(appData) + "/TarvexV/settings.reg";
    const std::vector<Case> cases = {
        {"C:/x/own.reg", "/cfg", "/home/u", "C:/x/own.reg"},
        {nullptr, "/cfg", "/home/u", roaming.c_str()},
        {"", nullptr, nullptr, roaming.c_str()},
    };
#else
    const std::vector<Case> cases = {
        {"/tmp/x/own.reg", "/cfg", "/home/u", "/tmp/x/own.reg"},
        {nullptr, "/cfg", "/home/u", "/cfg/TarvexV/settings.reg"},
        {"", "/cfg", "/home/u", "/cfg/TarvexV/settings.reg"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/TarvexV/settings.reg"},
        {nullptr, "relative/cfg", "/home/u", "/home/u/.config/TarvexV/settings.reg"},
    };
#endif
    // Each case sets all three variables for its own scope, so no case leaks into the next.
    for (const auto& c : cases) {
        ScopedEnv file(tv::kSettingsFileVariable, c.file);
        ScopedEnv config("XDG_CONFIG_HOME", c.config);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(tv::settingsFilePath(), c.path) << (c.file ? c.file : "-") << " " << (c.config ? c.config : "-");
    }
}

// The commit must create the missing folder and leave only the settings file in it. Any temporary
// file used while writing must be gone afterwards.
TEST(RegFileStore, CommitCreatesTheFolderAndLeavesNoTemporaryFile)
{
    tvtest::ScopedSettingsFile file;
    {
        auto store = tv::openSettingsStore();
        ASSERT_TRUE(store->createKey("Software\\BRL\\TarvexV"));
        ASSERT_TRUE(store->write("Software\\BRL\\TarvexV", "A", tv::RegValue::Dword(1)));
        ASSERT_TRUE(store->commit());
    }
    EXPECT_EQ(file.read(), "Windows Registry Editor Version 5.00\n\n"
                           "[HKEY_CURRENT_USER\\Software\\BRL\\TarvexV]\n\"A\"=dword:00000001\n\n");
    int entries = 0;
    for (const auto& e : fs::directory_iterator(fs::path(file.path()).parent_path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);

    // A second store sees the file, and its commit replaces it whole.
    auto again = tv::openSettingsStore();
    EXPECT_EQ(tv::readDword(*again, "Software\\BRL\\TarvexV", "A"), 1u);
    // Deleting Software\BRL leaves its parent Software as a key with no values, which is written
    // as a section on its own.
    again->deleteTree("Software\\BRL");
    ASSERT_TRUE(again->commit());
    EXPECT_EQ(file.read(), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n\n");
}

// write does not create missing keys. On an empty store the write fails, no key appears, and
// deleting the absent tree reports false.
TEST(RegFileStore, WriteNeedsAnExistingKey)
{
    tvtest::ScopedSettingsFile file;
    auto store = tv::openSettingsStore();
    EXPECT_FALSE(store->write("Software\\BRL\\TarvexV", "A", tv::RegValue::Dword(1)));
    EXPECT_FALSE(store->keyExists("Software\\BRL\\TarvexV"));
    EXPECT_FALSE(store->deleteTree("Software\\BRL\\TarvexV"));
}

// A missing file and a path that names a folder both give an empty store. Only in the second case
// does commit fail, because the path cannot be replaced by a file.
TEST(RegFileStore, MissingOrUnreadableFileGivesAnEmptyStore)
{
    tvtest::ScopedSettingsFile file;
    EXPECT_TRUE(tv::RegFileStore(file.path()).empty());
    fs::create_directories(file.path());  // a folder where the file should be
    tv::RegFileStore store(file.path());
    EXPECT_TRUE(store.empty());
    store.createKey("Software");
    EXPECT_FALSE(store.commit());
    // The failed commit leaves no temporary file behind.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(fs::path(file.path()).parent_path())) {
        (void)e;
        ++entries;
    }
    // The one entry is the folder made above; nothing else was left in the parent directory.
    EXPECT_EQ(entries, 1);
}

// The second constructor argument caps how much the store reads and writes. At a cap of 200 the
// 600-character value is cut off on reading. In the second case the new 200-character value pushes
// the text past the cap. In both, commit must fail with an error saying the file was left as it
// is, and the file must be unchanged.
TEST(RegFileStore, CommitNeverWritesWhatWouldNotBeReadBackWhole)
{
    const std::string key = "Software\\BRL\\TarvexV";
    const std::string original = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" + key +
                                 "]\n\"A\"=dword:00000001\n\"Long\"=\"" + std::string(600, 'x') + "\"\n";
    struct Case {
        const char* what;
        std::size_t cap;
        std::size_t added;  // characters of a new value
    } cases[] = {
        {"the file was read only in part", 200, 0},
        {"the new text is larger than the cap", original.size() + 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tvtest::ScopedSettingsFile file;
        file.write(original);
        tv::RegFileStore store(file.path(), c.cap);
        // The key already exists in the file; createKey on it still succeeds.
        ASSERT_TRUE(store.createKey(key));
        ASSERT_TRUE(store.write(key, "B", tv::RegValue::String(std::string(c.added, 'y'))));
        EXPECT_FALSE(store.commit());
        EXPECT_NE(store.commitError().find("left as it is"), std::string::npos) << store.commitError();
        EXPECT_EQ(file.read(), original);
    }
    // Within the cap the same store commits.
    tvtest::ScopedSettingsFile file;
    file.write(original);
    tv::RegFileStore store(file.path(), original.size() + 100);
    ASSERT_TRUE(store.write(key, "B", tv::RegValue::String("y")));
    EXPECT_TRUE(store.commit()) << store.commitError();
}
