/*
 * Gives a test its own settings file inside a fresh temporary folder by pointing the settings-file
 * environment variable at it for the object's lifetime, then restoring the earlier value. write
 * and read move whole files as raw bytes, so tests can set up and compare exact contents.
 */
#include "tests/settings/SettingsTestSupport.h"

#include "settings/RegFileStore.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tvtest {

ScopedSettingsFile::ScopedSettingsFile()
{
    folder_ = makeTempFolder("tarvexv-settings-");
    path_ = folder_ + "/conf/settings.reg";
    // Keep any earlier value so the destructor can put it back rather than drop it.
    if (const char* old = std::getenv(tv::kSettingsFileVariable)) {
        previous_ = old;
        hadPrevious_ = true;
    }
    setEnvironment(tv::kSettingsFileVariable, path_.c_str());
}

ScopedSettingsFile::~ScopedSettingsFile()
{
    // Passes the saved value back, or nullptr when there was none before.
    setEnvironment(tv::kSettingsFileVariable, hadPrevious_ ? previous_.c_str() : nullptr);
    std::error_code ec;
    // The error_code form keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(std::filesystem::u8path(folder_), ec);
}

void ScopedSettingsFile::write(const std::string& text) const
{
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    // Creates the conf folder first, since a test may write before any store has.
    std::ofstream(path_, std::ios::binary) << text;
}

std::string ScopedSettingsFile::read() const
{
    std::ifstream in(path_, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace tvtest
