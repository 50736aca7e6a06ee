// Running another program: its arguments arrive as they were given, whatever
// they hold, its standard error and exit status come back, and a program that
// is not there is told apart from one that failed.

#include "process/ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

std::string batchTool() { return std::filesystem::absolute(std::filesystem::u8path(TARVEXV_CLI)).u8string(); }

} // namespace

TEST(ChildProcess, ArgumentsArriveWholeAndTheStatusAndMessagesComeBack)
{
    // Blanks, quotes, backslashes before a quote and at the end, non-ASCII letters.
    const std::vector<std::string> names = {
        "plain.bin", "dir with space/plant.bin", "quote\"inside.bin", "back\\\\\"slashes.bin", "trailing\\",
        "\xD0\xBF\xD0\xBB\xD0\xB0\xD0\xBD.bin", "",
    };
    for (const std::string& name : names) {
        std::ostringstream errors;
        const std::string missing = "missing-" + name;
        const tv::ChildOutcome run =
            tv::runProgram(batchTool(), {"tarvexv-cli", "info", missing}, errors, std::chrono::seconds(60));
        ASSERT_EQ(run.kind, tv::ChildOutcome::Exited) << name << ": " << run.detail;
        EXPECT_EQ(run.exitStatus, 1) << name;
        EXPECT_NE(errors.str().find("cannot open " + missing + ":"), std::string::npos) << name << ": " << errors.str();
    }
}

TEST(ChildProcess, AProgramThatIsNotThereIsNotStarted)
{
    const std::string nowhere = (std::filesystem::temp_directory_path() / "tarvexv-no-such-program").u8string();
    std::string why;
    EXPECT_FALSE(tv::isRunnableFile(nowhere, why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(tv::isRunnableFile(batchTool(), why)) << why;

    std::ostringstream errors;
    const tv::ChildOutcome run = tv::runProgram(nowhere, {"x"}, errors, std::chrono::seconds(10));
    EXPECT_EQ(run.kind, tv::ChildOutcome::NotStarted);
    EXPECT_FALSE(run.detail.empty());
}
