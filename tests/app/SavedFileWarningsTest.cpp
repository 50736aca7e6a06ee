// What the user is told when the settings or the saved show/hide state cannot
// be written or read: once per run, in the chosen language.

#include "document/Document.h"
#include "widgets/SettingsSaveReport.h"
#include "settings/RegFileStore.h"
#include "settings/AppSettings.h"
#include "text/TextLanguage.h"
#include "tests/support/ScopedEnv.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>

namespace {

// Reads the whole file as raw bytes so the content before and after a failed save can be compared
// exactly; a file that cannot be opened gives an empty string.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Captures the warnings instead of showing boxes, and puts the language back.
class SavedFileWarnings : public ::testing::Test {
protected:
    // Replaces the process-wide warning hook with one that appends each text to `shown`, keeping
    // the previous hook so TearDown can put it back; without this the code under test would open
    // message boxes.
    void SetUp() override
    {
        saved = SavedFileWarningHook();
        SavedFileWarningHook() = [this](QWidget*, const QString& text) { shown << text; };
    }
    // Restores the hook and switches texts back to English, so a failed case cannot leak Russian
    // texts or the capturing hook into later tests.
    void TearDown() override
    {
        SavedFileWarningHook() = saved;
        tv::setRussianTexts(false);
    }
    std::function<void(QWidget*, const QString&)> saved;
    QStringList shown;
    QTemporaryDir dir;
};

} // namespace

TEST_F(SavedFileWarnings, SettingsThatCannotBeSavedAreToldOnce)
{
    struct Case {
        const char* what;
        bool russian;
        std::function<std::string(const std::string& folder)> make;  // the settings file
        const char* expected;
        bool contentKept;
    };
    // Writes a file holding only the header line, then makes it read-only with mode 0444, so a
    // save cannot replace it and its content must stay as written.
    const auto readOnly = [](const std::string& folder) {
        const std::string path = folder + "/settings.reg";
        std::ofstream(path) << "Windows Registry Editor Version 5.00\n";
        ::chmod(path.c_str(), 0444);
        return path;
    };
    // Creates a regular file named plain and puts the settings path beneath it, so the folder the
    // file needs can never exist.
    const auto underAFile = [](const std::string& folder) {
        std::ofstream(folder + "/plain") << "x";
        return folder + "/plain/settings.reg";
    };
    const Case cases[] = {
        {"read-only file", false, readOnly, "is read-only, so it was not replaced", true},
        {"read-only file", true, readOnly, "доступен только для чтения", true},
        {"no folder", false, underAFile, "The settings could not be saved (", false},
        {"no folder", true, underAFile, "Не удалось сохранить настройки (", false},
    };
    for (const Case& c : cases) {
        shown.clear();
        tv::setRussianTexts(c.russian);
        QTemporaryDir folder;
        // The content is read before the save so the read-only cases can prove the file was not
        // touched.
        const std::string path = c.make(folder.path().toStdString());
        const std::string before = readAll(path);
        tvtest::ScopedEnv file(tv::kSettingsFileVariable, path.c_str());
        tv::AppSettings settings;
        settings.Record().rotateAngle = 3;
        // Two stores with different values, where each one fails, must give exactly one warning:
        // the report is given once per run, not once per failure.
        StoreSettingsAndReport(nullptr, settings);
        settings.Record().rotateAngle = 4;
        StoreSettingsAndReport(nullptr, settings);
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.expected))) << shown[0].toStdString();
        if (c.contentKept) {
            EXPECT_EQ(readAll(path), before) << c.what;
        }
        // The in-memory record keeps the second value, 4, although nothing reached the file.
        EXPECT_EQ(settings.Record().rotateAngle, 4) << "the change stays for the run";
    }
}

// A saved view too large for the settings file is not saved, and the warning
// names its results file every time, since each time a view is lost.
TEST_F(SavedFileWarnings, ASavedViewThatDoesNotFitNamesItsResultsFile)
{
    // Appends numbered lines until the text is longer than kSavedItemBudget; the loop stops at the
    // first line that takes the size past the budget, so the text is always over it.
    std::string huge;
    for (int i = 0; huge.size() <= tv::kSavedItemBudget; ++i)
        huge += "0 0 10 10 20 50 \"" + std::to_string(i) + "\" \"r\" \"r\" \"r\" \"r\" 0 1 1\n";
    struct Case {
        bool russian;
        const char* expected;
    } cases[] = {
        {false, "The saved view of /plants/unit 7.bin would take "},
        {true, "Сохранённый вид файла /plants/unit 7.bin занял бы "},
    };
    for (const Case& c : cases) {
        shown.clear();
        tv::setRussianTexts(c.russian);
        QTemporaryDir folder;
        const std::string path = folder.filePath("settings.reg").toStdString();
        tv::AppSettings settings(path);
        // A small view is saved first, and no warning may be shown; this also creates the file
        // whose content is then captured as the baseline.
        SaveItemAndReport(nullptr, settings, ModelSaveItem("/plants/unit 6.bin", "small", "01.02.2026 03:04:05"));
        EXPECT_TRUE(shown.isEmpty());
        const std::string before = readAll(path);
        // The same oversized view is saved twice, and unlike the settings warning each attempt
        // must be reported, giving two messages.
        for (int attempt = 0; attempt < 2; ++attempt)
            SaveItemAndReport(nullptr, settings, ModelSaveItem("/plants/unit 7.bin", huge, "01.02.2026 03:04:05"));
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(c.expected))) << shown[0].toStdString();
        // Neither the file nor the record may hold the oversized view afterwards.
        EXPECT_EQ(readAll(path), before);
        EXPECT_EQ(settings.Record().FindItem("/plants/unit 7.bin"), nullptr);
    }
}

TEST_F(SavedFileWarnings, StateThatCannotBeSavedIsToldOnce)
{
    // Runs once in English and once in Russian; in both the state file lies under a regular file
    // named plain, so it cannot be created.
    for (const bool russian : {false, true}) {
        tv::setRussianTexts(russian);
        QTemporaryDir folder;
        std::ofstream(folder.filePath("plain").toStdString()) << "x";
        const std::string state = folder.filePath("plain/state.ssd").toStdString();
        tvtest::ScopedEnv file(tv::kStateFileVariable, state.c_str());
        Document doc;
        QStringList told;
        QObject::connect(&doc, &Document::stateSaveFailed, [&](const QString& text) { told << text; });
        tv::ShowHideRecord choice;
        choice.categoryCount = 2;
        choice.category = 1;
        choice.shownFlags = {1};
        // Two stores for different results files must raise stateSaveFailed exactly once.
        doc.StateStore().Store("/p/a.bin", choice);
        doc.StateStore().Store("/p/b.bin", choice);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(russian ? QString::fromUtf8("Не удалось сохранить выбор видимости")
                                             : QString("The show/hide choice could not be saved")))
            << told[0].toStdString();
    }
}

TEST_F(SavedFileWarnings, StateFileNotReadAtStartHasANote)
{
    QTemporaryDir folder;
    const std::string state = folder.filePath("state.ssd").toStdString();
    std::ofstream(state) << "x";
    // Pads the one-byte file to one byte more than kMaxStateFileSize, so it is rejected when the
    // Document is constructed and read at start.
    std::filesystem::resize_file(state, tv::kMaxStateFileSize + 1);
    tvtest::ScopedEnv file(tv::kStateFileVariable, state.c_str());
    Document doc;
    EXPECT_TRUE(doc.StateLoadNote().contains("larger than any real state")) << doc.StateLoadNote().toStdString();
    // The language is switched after the Document was built, yet the note is then Russian, so the
    // note follows the language at the time it is read.
    tv::setRussianTexts(true);
    EXPECT_TRUE(doc.StateLoadNote().contains(QString::fromUtf8("больше любого настоящего")));
}
