// Running the picture renderer: it is run only by an absolute path (beside the
// batch tool, in an installed tree's helpers' folder, or as the variable names
// it), a hung one is killed at its time limit, and an exit status of 0 counts
// only with a whole picture file at the picture's name.

#include "app/cli/RendererProcess.h"
#include "tests/cli/CliRun.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kSample = TARVEXV_SOURCE_DIR "/samples/sample-plant.bin";

// A folder of its own for each test, removed after it.
class RendererRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/tarvexv-renderer-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        dir_ = folder;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // An executable shell script at `name` (folders made as needed).
    std::string script(const std::string& name, const std::string& body) const
    {
        const fs::path file = dir_ / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(file, fs::perms::owner_all);
        return file.string();
    }

    fs::path dir_;
};

TEST_F(RendererRun, OnlyAnAbsolutePathIsRun)
{
    // An installed tree: the batch tool in bin, helpers in lib/tarvexv.
    const std::string self = path("tree/bin/tarvexv-cli");
    const std::string besideTool = path("tree/bin/tarvexv-render");
    const std::string installed = path("tree/lib/tarvexv/tarvexv-render");
    const std::string other = path("elsewhere/renderer");
    const struct {
        const char* what;
        std::vector<std::string> renderers;  // the executables there are
        bool plainFileBeside;                // a file of the name beside the tool, not executable
        const char* variable;
        std::string self;
        std::string found;
        const char* said;   // part of the reason when none is found
    } cases[] = {
        {"beside the batch tool", {besideTool, installed}, false, nullptr, self, besideTool, ""},
        {"in the installed helpers' folder", {installed}, false, nullptr, self, installed, ""},
        {"an empty variable counts as unset", {installed}, false, "", self, installed, ""},
        {"the variable's absolute path", {besideTool}, false, other.c_str(), self, other, ""},
        {"a file that cannot be run is passed over", {installed}, true, nullptr, self, installed, ""},
        {"none there", {}, false, nullptr, self, "", "is neither in "},
        {"a bare name in the variable", {besideTool}, false, "tarvexv-render", self, "",
         "TARVEXV_RENDERER must name the picture renderer by an absolute path, not \"tarvexv-render\""},
        {"a relative path in the variable", {besideTool}, false, "./bin/tarvexv-render", self, "", "by an absolute path"},
        {"the batch tool's own path unknown", {besideTool}, false, nullptr, "", "",
         "the batch tool's own path cannot be read (No such file or directory)"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir_ / "tree");
        for (const std::string& r : c.renderers)
            script(fs::relative(r, dir_).string(), "exit 0");
        if (c.plainFileBeside)
            std::ofstream(besideTool) << "not a program";
        std::string why;
        const std::string found = tv::findRenderer(c.variable, c.self, "No such file or directory", why);
        EXPECT_EQ(found, c.found) << c.what;
        if (c.found.empty()) {
            EXPECT_NE(why.find(c.said), std::string::npos) << c.what << ": " << why;
        }
    }
}

TEST_F(RendererRun, ARendererInTheCurrentFolderIsNeverRun)
{
    // A program of the renderer's name planted where the batch tool is started.
    const std::string planted = script("tarvexv-render", "touch '" + path("planted-ran") + "'\nexit 0");
    for (const char* variable : {"tarvexv-render", "./tarvexv-render"}) {
        const std::string command = "cd '" + dir_.string() + "' && TARVEXV_RENDERER='" + variable + "' exec '" +
                                    TARVEXV_CLI + "' render '" + kSample + "' out.png 2>'" + path("said") + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(path("said"));
        std::stringstream said;
        said << in.rdbuf();
        ASSERT_TRUE(WIFEXITED(status)) << variable;
        EXPECT_EQ(WEXITSTATUS(status), 1) << variable;
        EXPECT_NE(said.str().find("must name the picture renderer by an absolute path"), std::string::npos)
            << variable << ": " << said.str();
        EXPECT_FALSE(fs::exists(path("planted-ran"))) << variable;
    }
}

TEST_F(RendererRun, AHungRendererIsKilledAtItsTimeLimit)
{
    const std::string pidFile = path("renderer.pid");
    const std::string hung = script("hung", "echo $$ > '" + pidFile + "'\necho drawing >&2\nexec sleep 60");
    tvtest::ScopedEnv renderer(tv::kRendererVariable, hung.c_str());
    std::ostringstream err;
    const int status = tv::runRenderer("tarvexv-cli", {kSample, path("plant.png")}, err, std::chrono::seconds(1));
    EXPECT_EQ(status, 1);
    // What it said before it hung is passed on, then why it was stopped.
    EXPECT_NE(err.str().find("drawing\n"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("tarvexv-cli: render: the picture renderer did not finish within 1 s and was stopped"),
              std::string::npos)
        << err.str();
    // Killed and reaped: no process of that number is left, not even a zombie.
    std::ifstream in(pidFile);
    pid_t pid = 0;
    ASSERT_TRUE(in >> pid);
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(RendererRun, SuccessNeedsAWholePictureAtItsName)
{
    // printf's octal escapes: a PNG of a header chunk, image data and the end chunk.
    const std::string pngHead = "\\211PNG\\r\\n\\032\\n\\0\\0\\0\\rIHDR0123456789abc____";
    const std::string png = pngHead + "\\0\\0\\0\\001IDATx____\\0\\0\\0\\0IEND____";
    const struct {
        const char* what;
        std::string body;  // the fake renderer; $2 is the picture's name
        const char* picture;
        int status;
        const char* said;
    } cases[] = {
        {"whole", "printf '" + png + "' > \"$2\"", "plant.png", 0, ""},
        {"nothing written", "exit 0", "plant.png",
         1, "plant.png: the picture renderer reported the picture written, but there is no such file"},
        {"cut short", "printf '" + pngHead + "\\0\\0\\0\\377IDATxy' > \"$2\"", "plant.png", 1,
         "the PNG file is cut short in its IDAT chunk"},
        {"another format", "printf '" + png + "' > \"$2\"", "plant.jpg", 1, "it is not a JPEG file"},
        {"a folder", "mkdir \"$2\"", "plant.png", 1, "it is not a regular file"},
        // A failure is passed on as the renderer said it.
        {"failed", "echo 'tarvexv-cli: no picture' >&2; exit 2", "plant.png", 2, "tarvexv-cli: no picture\n"},
        {"killed", "kill -9 $$", "plant.png", 1, "the picture renderer stopped by signal 9"},
    };
    for (const auto& c : cases) {
        const std::string fake = script("fake", c.body);
        tvtest::ScopedEnv renderer(tv::kRendererVariable, fake.c_str());
        const tvtest::CliRun r = tvtest::runCli({"render", kSample, path(c.picture)});
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << "\n" << r.err;
        fs::remove_all(path(c.picture));
    }
}

} // namespace
