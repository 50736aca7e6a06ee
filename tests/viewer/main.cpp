// Viewer tests run inside one QApplication.
#include "app/settings/RegFileStore.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The user's own settings are never read or written by a test.
    QTemporaryDir settingsFolder;
    setenv(tv::kSettingsFileVariable, QFile::encodeName(settingsFolder.filePath("settings.reg")).constData(), 1);

    // Nor the framework's profile (recent files): Qt keeps a test copy apart.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
