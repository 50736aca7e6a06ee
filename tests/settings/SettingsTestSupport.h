#pragma once
// A private settings file for one test: TARVEXV_SETTINGS_FILE points into a
// fresh temporary folder while the object lives.

#include <string>

namespace tvtest {

class ScopedSettingsFile {
public:
    ScopedSettingsFile();
    ~ScopedSettingsFile();
    ScopedSettingsFile(const ScopedSettingsFile&) = delete;
    ScopedSettingsFile& operator=(const ScopedSettingsFile&) = delete;

    const std::string& folder() const { return folder_; }
    const std::string& path() const { return path_; }
    void write(const std::string& text) const;
    std::string read() const;

private:
    std::string folder_;
    std::string path_;
    std::string previous_;
    bool hadPrevious_ = false;
};

} // namespace tvtest
