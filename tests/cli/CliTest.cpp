// The batch tool: exit codes, messages and the JSON document.

#include "tests/cli/CliRun.h"
#include "tests/support/TestFiles.h"
#include "tools/writer/ResultsFileWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using tvtest::CliRun;

// Each case reads as a plain argument list; the returned CliRun carries the exit status and the
// captured standard output and error.
CliRun run(const std::vector<std::string>& args) { return tvtest::runCli(args); }

} // namespace

TEST(Cli, UsageErrorsExitWithTwo)
{
    // None of these command lines names a readable file, since x.bin does not exist, so a status
    // of 2 rather than 1 shows the arguments are rejected before any open: no command, an unknown
    // one, a missing file, and --load-case without a number, with a word, with 0 or misspelt.
    std::vector<std::vector<std::string>> cases = {
        {}, {"frobnicate", "x.bin"}, {"info"}, {"dump"}, {"dump", "x.bin", "--load-case"},
        {"dump", "x.bin", "--load-case", "zero"}, {"dump", "x.bin", "--load-case", "0"},
        {"dump", "x.bin", "--lc", "1"},
    };
    for (const auto& args : cases) {
        auto r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
    }
}

TEST(Cli, LoadFailuresExitWithOneAndSayWhy)
{
    // An empty writer's bytes pass as a results file but fail when the model is built, as the
    // expected reason shows.
    tvtest::TempFile headerOnly(tvw::ResultsFileWriter().bytes());
    tvtest::TempFile notResults(std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'});
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {headerOnly.path(), "Create Model - failed"},
        {notResults.path(), "not a results file"},
        {"/nonexistent/dir/model.bin", "cannot open"},
    };
    // Both commands are held to the same status and reason for every case.
    for (const char* cmd : {"info", "dump"}) {
        for (const auto& c : cases) {
            auto r = run({cmd, c.path});
            EXPECT_EQ(r.status, 1) << cmd << " " << c.path;
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        }
    }
}

TEST(Cli, DumpOfAFailedLoadIsValidJsonWithItsMessage)
{
    tvtest::TempFile headerOnly(tvw::ResultsFileWriter().bytes());
    // The exit status is not checked here; only the JSON written to standard output is.
    auto r = run({"dump", headerOnly.path()});
    auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["ok"], false);
    EXPECT_EQ(doc["message"], "Create Model - failed");
    EXPECT_TRUE(doc["elements"].is_array());
    // A failed load selects no load case, shown as -1.
    EXPECT_EQ(doc["selectedLoadCase"], -1);
}
