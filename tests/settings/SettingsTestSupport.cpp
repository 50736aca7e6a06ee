#include "tests/settings/SettingsTestSupport.h"

#include "app/settings/RegFileStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tvtest {

ScopedSettingsFile::ScopedSettingsFile()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvexv-settings-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    path_ = folder_ + "/conf/settings.reg";
    if (const char* old = std::getenv(tv::kSettingsFileVariable)) {
        previous_ = old;
        hadPrevious_ = true;
    }
    setenv(tv::kSettingsFileVariable, path_.c_str(), 1);
}

ScopedSettingsFile::~ScopedSettingsFile()
{
    if (hadPrevious_)
        setenv(tv::kSettingsFileVariable, previous_.c_str(), 1);
    else
        unsetenv(tv::kSettingsFileVariable);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void ScopedSettingsFile::write(const std::string& text) const
{
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    std::ofstream(path_, std::ios::binary) << text;
}

std::string ScopedSettingsFile::read() const
{
    std::ifstream in(path_, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace tvtest
