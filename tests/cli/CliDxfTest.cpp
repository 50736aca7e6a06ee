// The batch tool's dxf command: a drawing dxflib reads, and clean failures.

#include "app/cli/CliCommands.h"
#include "tests/support/TestFiles.h"
#include "tools/writer/SamplePlant.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The exit status and stderr text of one in-process run.
struct CliResult {
    int status;
    std::string err;
};

// Runs the command in-process. The dxf command must never write to stdout, in success or failure.
CliResult run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = tv::runCli(args, out, err);
    EXPECT_TRUE(out.str().empty());
    return {status, err.str()};
}

// A dxflib adapter that counts only point and text entities, leaving every other entity to the
// base class.
struct Counter : DL_CreationAdapter {
    void addPoint(const DL_PointData&) override { ++points; }
    void addText(const DL_TextData&) override { ++texts; }
    int points = 0, texts = 0;
};

class CliDxf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name carries the process id, so concurrent runs of the test binary get
        // separate folders. TearDown removes it.
        dir_ = std::filesystem::temp_directory_path() / ("tarvexv-clidxf-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    tvtest::TempFile sample_{tvw::samplePlantBytes()};
};

} // namespace

TEST_F(CliDxf, WritesTheSampleDrawing)
{
    const std::string out = (dir_ / "sample.dxf").string();
    const CliResult r = run({"dxf", sample_.path(), out});
    EXPECT_EQ(r.status, 0) << r.err;
    Counter c;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(out, &c));
    EXPECT_GT(c.points, 0);
    // The drawing must hold at least as many texts as points.
    EXPECT_GT(c.texts, c.points - 1);
}

TEST_F(CliDxf, WriteFailuresKeepTheOldFileAndSayWhy)
{
    // The real program, so that a file-size limit hits it and not the tests:
    // the shell ignores SIGXFSZ and sets the limit, and both pass over exec.
    struct Case {
        const char* what;
        std::string target;
        const char* limit;   // shell commands run before the program
        const char* reason;  // expected on stderr
        bool oldFile;        // the target is an existing file to keep
    };
    // These three targets are created inside dir_, and they are exactly what the final listing
    // expects to find.
    const std::string readOnly = (dir_ / "readonly.dxf").string();
    const std::string limited = (dir_ / "limited.dxf").string();
    const std::string folder = (dir_ / "folder.dxf").string();
    std::filesystem::create_directories(folder);
    const Case cases[] = {
        {"read-only file", readOnly, "", "Permission denied", true},
        {"missing folder", (dir_ / "missing" / "out.dxf").string(), "", "No such file or directory", false},
        {"folder", folder, "", "Is a directory", false},
        {"file-size limit", limited, "trap '' XFSZ; ulimit -f 8;", "File too large", true},
    };
    const std::string old = "  0\r\nEOF an old drawing";
    for (const Case& c : cases) {
        if (c.oldFile) {
            // The old content is written first, so the test can check that a failed write leaves
            // it byte for byte.
            std::ofstream(c.target, std::ios::binary) << old;
            if (c.target == readOnly)
                std::filesystem::permissions(c.target, std::filesystem::perms(0444));
        }
        // The stderr capture is kept outside dir_, so it never shows in the final listing of dir_.
        const std::string err = (dir_.parent_path() / ("tarvexv-clidxf-err-" + std::to_string(::getpid()))).string();
        // exec replaces the shell with the program, so std::system returns the program's own
        // status while the shell's ulimit and trap carry over.
        const std::string command = std::string(c.limit) + " exec '" + TARVEXV_CLI + "' dxf '" + sample_.path() +
                                    "' '" + c.target + "' 2>'" + err + "'";
        const int status = std::system(command.c_str());
        std::ifstream errIn(err);
        std::stringstream errText;
        errText << errIn.rdbuf();
        std::remove(err.c_str());
        // Ending by a signal, such as an unignored SIGXFSZ, fails here before the exit code is
        // read.
        ASSERT_TRUE(WIFEXITED(status)) << c.what << ": ended by a signal";
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.what;
        // stderr must carry both the general message and the system's reason for the failure.
        EXPECT_NE(errText.str().find("Create DXF file - error."), std::string::npos) << c.what << ": " << errText.str();
        EXPECT_NE(errText.str().find(c.reason), std::string::npos) << c.what << ": " << errText.str();
        if (c.oldFile) {
            std::ifstream in(c.target, std::ios::binary);
            std::stringstream kept;
            kept << in.rdbuf();
            EXPECT_EQ(kept.str(), old) << c.what;
        }
    }
    // Nothing but what was there before: no temporary file, no new file.
    std::vector<std::string> left;
    // Anything besides the three prepared names, such as a leftover temporary file, fails the
    // comparison.
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder.dxf", "limited.dxf", "readonly.dxf"}));
}

TEST_F(CliDxf, UnloadableInputOrWrongArgumentsWriteNothing)
{
    // A file that is not a results file: the load fails, nothing is written.
    tvtest::TempFile junk(std::vector<std::uint8_t>(64, 'x'));
    const std::string out = (dir_ / "junk.dxf").string();
    // A load failure gives status 1 and must leave no output file.
    EXPECT_EQ(run({"dxf", junk.path(), out}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(out));

    // Wrong argument counts give status 2, and nothing at all may appear in dir_.
    EXPECT_EQ(run({"dxf", sample_.path()}).status, 2);
    EXPECT_EQ(run({"dxf", sample_.path(), out, "extra"}).status, 2);
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}
