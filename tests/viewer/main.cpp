// Viewer tests run inside one QApplication.
#include "app/QtTranslations.h"
#include "settings/RegFileStore.h"
#include "model/SavedStateStore.h"
#include "text/TextLanguage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A main window copies the stored language into the program-wide language
// flag and Qt's own texts; every test starts from English again, whatever ran
// before it.
class ProgramWideDefaults : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        tv::setRussianTexts(false);
        tv::UseQtRussianTexts(false);
        // A key press a test sends leaves its modifiers as the application's
        // keyboard state (a Shift left held stops picking). A press of a plain
        // key without modifiers sets it back.
        QWidget keyboard;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F35, Qt::NoModifier);
        QApplication::sendEvent(&keyboard, &press);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The user's own settings are never read or written by a test.
    QTemporaryDir settingsFolder;
    setenv(tv::kSettingsFileVariable, QFile::encodeName(settingsFolder.filePath("settings.reg")).constData(), 1);
    // Nor the show/hide choices remembered per results file.
    setenv(tv::kStateFileVariable, QFile::encodeName(settingsFolder.filePath("state.ssd")).constData(), 1);

    // Nor what Qt itself keeps (its file dialogs' history): Qt keeps a test copy apart.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramWideDefaults);
    return RUN_ALL_TESTS();
}
