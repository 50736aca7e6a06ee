// Inputs the settings and saved-state fuzzers keep, read again on every test
// run (the sanitizer build turns any relapse into a failure).

#include "tests/fuzz/FuzzReaders.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

int replayFolder(const char* folder, void (*read)(const std::uint8_t*, std::size_t))
{
    namespace fs = std::filesystem;
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TARVEXV_SOURCE_DIR "/tests/fuzz/regressions") / folder)) {
        if (!entry.is_regular_file())
            continue;
        const auto bytes = tvtest::readFileBytes(entry.path().string());
        read(bytes.data(), bytes.size());
        ++replayed;
    }
    return replayed;
}

} // namespace

TEST(FuzzRegressions, KeptSettingsStateAndSavedViewInputsReadWithoutHarm)
{
    EXPECT_GT(replayFolder("settings", tvtest::readArbitrarySettings), 0) << "no settings inputs kept";
    EXPECT_GT(replayFolder("state", tvtest::readArbitraryState), 0) << "no saved-state inputs kept";
    EXPECT_GT(replayFolder("saved", tvtest::readArbitrarySavedView), 0) << "no saved-view inputs kept";
}
