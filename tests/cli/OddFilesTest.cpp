// The batch tool on files that are not ordinary results files: folders,
// devices, FIFOs, cut-short and unbuildable files. Each ends with an exit
// status and a message, never a signal or a wait.

#include "tests/cli/CliRun.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/TestFiles.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using tvtest::CliRun;

CliRun run(const std::vector<std::string>& args) { return tvtest::runCli(args); }

} // namespace

TEST(OddFiles, OnlyRegularFilesAreOpened)
{
    // The folder itself is one of the cases, and it also holds the FIFO so one removal at the end
    // clears both.
    const std::string folder = tvtest::makeTempFolder("tarvexv-odd-");
    struct Case {
        std::string path;
        const char* reason;
    };
#ifdef _WIN32
    const std::vector<Case> cases = {{folder, "folder"}, {"NUL", "not a regular file"}};
#else
    const std::string fifo = folder + "/pipe.bin";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<Case> cases = {
        {folder, "folder"},
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},  // opening it must not wait for a writer
    };
#endif
    // Every odd path must give status 1 and its reason under both commands, never a hang or a
    // signal.
    for (const char* cmd : {"info", "dump"})
        for (const auto& c : cases) {
            auto r = run({cmd, c.path});
            EXPECT_EQ(r.status, 1) << cmd << " " << c.path;
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        }
    std::filesystem::remove_all(folder);
}

TEST(OddFiles, ACutShortFileLoadsWithWarnings)
{
    // Cutting the sample at this fixed length still leaves a model that loads, with exactly one
    // warning that the file is incomplete.
    auto bytes = tvw::samplePlantBytes();
    bytes.resize(3478);
    tvtest::TempFile cut(bytes);
    auto r = run({"dump", cut.path()});
    ASSERT_EQ(r.status, 0) << r.err;
    auto doc = nlohmann::json::parse(r.out);
    EXPECT_TRUE(doc["ok"].get<bool>());
    ASSERT_EQ(doc["warnings"].size(), 1u);
    EXPECT_NE(doc["warnings"][0].get<std::string>().find("incomplete"), std::string::npos);
    // The warning goes to standard error as well as into the JSON document.
    EXPECT_NE(r.err.find("warning:"), std::string::npos);

    // The info command loads the same cut file and must report the same warning while still
    // exiting with 0.
    auto info = run({"info", cut.path()});
    EXPECT_EQ(info.status, 0);
    EXPECT_NE(info.err.find("incomplete"), std::string::npos) << info.err;

    // The whole sample dumps with no warnings, so the one above comes from the cut alone.
    tvtest::TempFile whole(tvw::samplePlantBytes());
    auto clean = nlohmann::json::parse(run({"dump", whole.path()}).out);
    EXPECT_TRUE(clean["warnings"].empty());
}

TEST(OddFiles, AnUnbuildableFileIsAFailedLoadNotACrash)
{
    auto bytes = tvw::samplePlantBytes();
    // The helper reports whether it could change the bytes; without that change the test would
    // prove nothing.
    ASSERT_TRUE(tvtest::giveFirstElementAnUnknownType(bytes));
    tvtest::TempFile file(bytes);
    auto r = run({"dump", file.path()});
    // A model that cannot be built still yields parsable JSON: ok is false, no elements are listed
    // and the failure text is set.
    EXPECT_EQ(r.status, 1) << r.err;
    auto doc = nlohmann::json::parse(r.out);
    EXPECT_FALSE(doc["ok"].get<bool>());
    EXPECT_TRUE(doc["elements"].empty());
    EXPECT_FALSE(doc["failure"].get<std::string>().empty());
}

TEST(OddFiles, AFileNameThatIsNotUtf8IsNamedInTheDumpsFailure)
{
#ifdef _WIN32
    // The test is skipped before any file is made.
    GTEST_SKIP() << "Windows file names are UTF-16: every one is valid text";
#endif
    const std::string folder = tvtest::makeTempFolder("tarvexv-odd-");
    // A lone 0xFF byte is never valid UTF-8, so the path cannot be copied into the JSON as it
    // stands.
    const std::string path = folder + "/plant\xff.bin";
    {
        // The braces close the stream, so the text is on disk before the tool reads it.
        std::ofstream out(path, std::ios::binary);
        // The content is not a results file, so the load fails and the failure text names the
        // path.
        out << "not a results file";
    }
    auto r = run({"dump", path});
    EXPECT_EQ(r.status, 1) << r.err;
    auto doc = nlohmann::json::parse(r.out);
    EXPECT_FALSE(doc["ok"].get<bool>());
    // The byte that is not UTF-8 stands as U+FFFD.
    EXPECT_NE(doc["failure"].get<std::string>().find("plant\xEF\xBF\xBD.bin"), std::string::npos)
        << doc["failure"];
    std::filesystem::remove_all(folder);
}
