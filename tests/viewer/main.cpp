// Viewer tests run inside one QApplication.
#include "app/settings/RegFileStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The user's own settings are never read or written by a test.
    QTemporaryDir settingsFolder;
    setenv(tv::kSettingsFileVariable, QFile::encodeName(settingsFolder.filePath("settings.reg")).constData(), 1);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
