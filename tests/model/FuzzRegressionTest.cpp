// Inputs the fuzzer once found harmful, loaded again on every test run (the
// sanitizer build turns any relapse into a failure).

#include "tests/fuzz/FuzzLoad.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(FuzzRegressions, EveryKeptInputLoadsAndIsUsedWithoutHarm)
{
    namespace fs = std::filesystem;
    fs::path dir = TARVEXV_SOURCE_DIR "/tests/fuzz/regressions";
    int loaded = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README")
            continue;
        auto bytes = tvtest::readFileBytes(entry.path().string());
        tvtest::loadArbitraryBytes(bytes.data(), bytes.size());
        ++loaded;
    }
    // An empty folder means the inputs were lost, not that all is well.
    EXPECT_GT(loaded, 0) << "no inputs in " << dir;
}
