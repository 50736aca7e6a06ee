// The main window's remembered state in the settings file: it comes back as
// stored through the file's text, a damaged value keeps its default without
// spoiling the others, the recent files are a short list newest first, and two
// running copies saving at once keep each other's changes.

#include "settings/RegText.h"
#include "settings/RegTree.h"
#include "settings/SettingsSession.h"
#include "settings/WorkspaceSetting.h"
#include "tests/settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using tv::WorkspaceSetting;

namespace {

// `workspace` stored, written as the file's text, and read back from that text.
WorkspaceSetting throughText(const WorkspaceSetting& workspace)
{
    // The workspace goes through two separate trees with the file text between them, so a part
    // reaches `back` only if it survives both formatting and parsing.
    tv::RegTree stored;
    workspace.Store(stored);
    tv::RegTree read;
    tv::parseRegText(tv::formatRegText(stored), read);
    WorkspaceSetting back;
    back.Load(read);
    return back;
}

} // namespace

TEST(WorkspaceSetting, EveryPartComesBackThroughTheFileText)
{
    WorkspaceSetting workspace;
    // A non-ASCII path, and a path with backslashes, spaces and double quotes, must come back
    // unchanged through the text.
    workspace.AddRecentFile("/plants/старый блок.bin");
    workspace.AddRecentFile("C:\\Расчёты\\line 7 \"hot\".bin");
    // The negative first coordinate must come back as stored, so the place is not clamped anywhere
    // on the way through.
    workspace.mainWindow = tv::MainWindowPlace{-1200, 40, 1100, 750, true};
    // One toolbar has an empty button list and the other has two ids, so both shapes are checked.
    workspace.toolbars = {{"State main toolbar", true, 4, {}}, {"State edit toolbar", false, 8, {32771, 32790}}};
    // The layout has zero bytes at both ends, a newline, a quote and a backslash, so it must come
    // back byte for byte, including the trailing zero.
    workspace.toolbarLayout = {0x00, 0xff, 0x0a, '"', '\\', 0x00};
    workspace.look = 216;

    const WorkspaceSetting back = throughText(workspace);
    EXPECT_EQ(back.RecentFiles(), workspace.RecentFiles());
    ASSERT_TRUE(back.mainWindow);
    EXPECT_EQ(*back.mainWindow, *workspace.mainWindow);
    EXPECT_EQ(back.toolbars, workspace.toolbars);
    EXPECT_EQ(back.toolbarLayout, workspace.toolbarLayout);
    EXPECT_EQ(back.look, std::optional<std::uint32_t>(216));

    // Nothing remembered stays nothing.
    const WorkspaceSetting empty = throughText(WorkspaceSetting());
    EXPECT_TRUE(empty.RecentFiles().empty());
    // An absent window place and an absent look stay empty optionals and do not turn into zeros.
    EXPECT_FALSE(empty.mainWindow);
    EXPECT_TRUE(empty.toolbars.empty());
    EXPECT_TRUE(empty.toolbarLayout.empty());
    EXPECT_FALSE(empty.look);
}

// Each case stores a full valid workspace and then overwrites one named value with a damaged one.
// Only the part with that name may fall back to empty.
TEST(WorkspaceSetting, ADamagedValueKeepsItsDefaultAndTheOthersStay)
{
    struct Case {
        const char* what;
        const char* name;
        tv::RegValue value;
    };
    // A valid place is stored as five fields, as in "10 20 800 600 0". The cases cover a short or
    // malformed place, out-of-range sizes, and values of the wrong type for their name.
    const std::vector<Case> cases = {
        {"four numbers for a place", "Main window", tv::RegValue::String("10 20 800 600")},
        {"a word in a place", "Main window", tv::RegValue::String("10 20 wide 600 0")},
        {"two spaces", "Main window", tv::RegValue::String("10  20 800 600 0")},
        {"a zero width", "Main window", tv::RegValue::String("10 20 0 600 0")},
        {"a window wider than any screen", "Main window", tv::RegValue::String("0 0 32000000 600 0")},
        {"a number beyond an int", "Main window", tv::RegValue::String("0 0 99999999999 600 0")},
        {"a place as a number", "Main window", tv::RegValue::Dword(7)},
        {"a list as a number", "Recent files", tv::RegValue::Dword(1)},
        {"a layout as text", "Toolbar layout", tv::RegValue::String("state")},
        {"a layout larger than any", "Toolbar layout",
         tv::RegValue::Binary(std::vector<std::uint8_t>(WorkspaceSetting::kLayoutLimit + 1, 1))},
        {"a look as text", "Look", tv::RegValue::String("dark")},
    };
    for (const Case& c : cases) {
        WorkspaceSetting good;
        good.AddRecentFile("/plants/a.bin");
        good.mainWindow = tv::MainWindowPlace{1, 2, 300, 200, false};
        good.toolbarLayout = {1, 2, 3};
        good.look = 215;
        tv::RegTree tree;
        good.Store(tree);
        // Writing after Store puts the damaged value over the good one under kKey and leaves the
        // other values as Store wrote them.
        tree.write(WorkspaceSetting::kKey, c.name, c.value);
        WorkspaceSetting read;
        read.Load(tree);
        const std::string name = c.name;
        // Each part must be empty exactly when the case damaged it. For example, the "a look as
        // text" case expects the place kept, the recent list and layout non-empty, and the look
        // empty.
        EXPECT_EQ(read.mainWindow.has_value(), name != "Main window") << c.what;
        EXPECT_EQ(read.RecentFiles().empty(), name == "Recent files") << c.what;
        EXPECT_EQ(read.toolbarLayout.empty(), name == "Toolbar layout") << c.what;
        EXPECT_EQ(read.look.has_value(), name != "Look") << c.what;
    }
}

TEST(WorkspaceSetting, DamagedToolbarLinesAreSkippedOneByOne)
{
    tv::RegTree tree;
    tree.createKey(WorkspaceSetting::kKey);
    // Fields are tab separated: name, a 0/1 flag, a number, then the button ids separated by
    // spaces. Only the first and the last lines survive. The well-formed repeat of "State main
    // toolbar" is dropped, so the first occurrence wins.
    tree.write(WorkspaceSetting::kKey, "Toolbars",
               tv::RegValue::String("State main toolbar\t0\t4\t32771\n"
                                    "\t1\t4\t\n"                          // no name
                                    "State edit toolbar\t1\t4\n"          // a field short
                                    "State mode toolbar\tyes\t4\t\n"      // not a number
                                    "State results toolbar\t1\t4\t1 x\n"  // a button that is not a number
                                    "State main toolbar\t1\t8\t\n"        // the same bar again
                                    "State dimensions toolbar\t1\t4\t\n"));
    WorkspaceSetting read;
    read.Load(tree);
    ASSERT_EQ(read.toolbars.size(), 2u);
    // The flag 0 reads back as false, and the single button 32771 is kept.
    EXPECT_EQ(read.toolbars[0], (tv::ToolbarState{"State main toolbar", false, 4, {32771}}));
    // An empty last field gives an empty button list, not a failed line.
    EXPECT_EQ(read.toolbars[1], (tv::ToolbarState{"State dimensions toolbar", true, 4, {}}));
}

TEST(WorkspaceSetting, RecentFilesAreTenAtMostNewestFirstWithoutRepeats)
{
    WorkspaceSetting workspace;
    // Twelve names p0 to p11 go in, and the list holds kRecentFileCount of them. The test expects
    // p11 first and p2 last, so p0 and p1 fell off.
    for (int i = 0; i < 12; ++i)
        workspace.AddRecentFile("/plants/p" + std::to_string(i) + ".bin");
    ASSERT_EQ(workspace.RecentFiles().size(), WorkspaceSetting::kRecentFileCount);
    EXPECT_EQ(workspace.RecentFiles().front(), "/plants/p11.bin");
    EXPECT_EQ(workspace.RecentFiles().back(), "/plants/p2.bin");
    // Adding p5 again moves it to the front instead of adding a second copy, as the count check
    // confirms.
    workspace.AddRecentFile("/plants/p5.bin");
    EXPECT_EQ(workspace.RecentFiles().front(), "/plants/p5.bin");
    EXPECT_EQ(std::count(workspace.RecentFiles().begin(), workspace.RecentFiles().end(), "/plants/p5.bin"), 1);
    // Removing shortens the list by one, and nothing comes back to fill the gap.
    workspace.RemoveRecentFile("/plants/p11.bin");
    EXPECT_EQ(workspace.RecentFiles().size(), WorkspaceSetting::kRecentFileCount - 1);

    // A name with a line break could not be read back as one name: it is not listed.
    const auto before = workspace.RecentFiles();
    workspace.AddRecentFile("/plants/two\nlines.bin");
    // An empty name is refused too, so the list stays as it was.
    workspace.AddRecentFile("");
    EXPECT_EQ(workspace.RecentFiles(), before);

    // A hand-edited list: blank lines, repeats and more than ten names.
    tv::RegTree tree;
    tree.createKey(WorkspaceSetting::kKey);
    // The hand-edited text has a blank line, "/a.bin" twice and twenty more names. Reading skips
    // the blank line and keeps the first "/a.bin" in its place, so index 2 is "/more0.bin".
    std::string text = "/a.bin\n\n/b.bin\n/a.bin";
    for (int i = 0; i < 20; ++i)
        text += "\n/more" + std::to_string(i) + ".bin";
    tree.write(WorkspaceSetting::kKey, "Recent files", tv::RegValue::String(text));
    WorkspaceSetting read;
    read.Load(tree);
    ASSERT_EQ(read.RecentFiles().size(), WorkspaceSetting::kRecentFileCount);
    EXPECT_EQ(read.RecentFiles()[0], "/a.bin");
    EXPECT_EQ(read.RecentFiles()[1], "/b.bin");
    EXPECT_EQ(read.RecentFiles()[2], "/more0.bin");
}

TEST(WorkspaceSetting, TwoRunningCopiesKeepEachOthersChanges)
{
    tvtest::ScopedSettingsFile file;
    // Each Copy opens its own session on the same file and loads in its constructor. Both copies
    // load before either stores, so the second copy's list stays empty in memory.
    struct Copy {
        explicit Copy(const std::string& path) : session(path) { session.Load(setting, fonts, nullptr); }
        TarvexVSetting setting;
        TarvexVFonts fonts;
        tv::SettingsSession session;
    };
    Copy first(file.path());
    Copy second(file.path());
    first.setting.workspace.AddRecentFile("/plants/one.bin");
    first.setting.workspace.AddRecentFile("/plants/two.bin");
    ASSERT_EQ(first.session.Store(first.setting, first.fonts).status, tv::SettingsSaveResult::Saved);
    // The second copy closes later: its window and look, not its (unchanged) empty list.
    second.setting.workspace.mainWindow = tv::MainWindowPlace{5, 6, 640, 480, false};
    second.setting.workspace.look = 216;
    ASSERT_EQ(second.session.Store(second.setting, second.fonts).status, tv::SettingsSaveResult::Saved);

    // A third copy loading last must see the first copy's list, newest first, together with the
    // window and look stored by the second copy.
    Copy next(file.path());
    EXPECT_EQ(next.setting.workspace.RecentFiles(), (std::vector<std::string>{"/plants/two.bin", "/plants/one.bin"}));
    ASSERT_TRUE(next.setting.workspace.mainWindow);
    EXPECT_EQ(next.setting.workspace.mainWindow->width, 640);
    EXPECT_EQ(next.setting.workspace.look, std::optional<std::uint32_t>(216));
}
