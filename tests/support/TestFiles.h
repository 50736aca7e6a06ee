#pragma once
// Helpers for tests: temporary files and loading bytes as a results file.

#include "resultsfile/BinFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvtest {

// A file in the temporary folder, removed when the object goes.
// A name in the temporary folder that nothing has now: prefix, random letters, suffix.
std::string uniqueTempPath(const std::string& prefix, const std::string& suffix = "");
// A new, empty folder in the temporary folder.
std::string makeTempFolder(const std::string& prefix);

class TempFile {
public:
    explicit TempFile(const std::vector<std::uint8_t>& bytes, const std::string& suffix = ".bin");
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::vector<std::uint8_t> readFileBytes(const std::string& path);

} // namespace tvtest
