// The programs under a file-size limit (`ulimit -f`) with SIGXFSZ at its
// default, as a login shell leaves it: a write past the limit fails, the
// program says so and exits with 1, and no file or temporary file is left.

#include "settings/RegFileStore.h"
#include "model/SavedStateStore.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kSample = TARVEXV_SOURCE_DIR "/samples/sample-plant.bin";

// Runs `argv` (the program's path first, then the name it is started by)
// with SIGXFSZ at its default and at most `limit` bytes per file; standard
// error goes to `errFile`. Returns the wait status.
int runLimited(const std::vector<std::string>& argv, rlim_t limit, const std::string& errFile)
{
    std::vector<char*> args;
    for (std::size_t k = 1; k < argv.size(); ++k)
        args.push_back(const_cast<char*>(argv[k].c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit r{limit, limit};
        const int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0 || ::setrlimit(RLIMIT_FSIZE, &r) != 0)
            ::_exit(125);
        ::execv(argv[0].c_str(), args.data());
        ::_exit(126);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(FileSizeLimit, AWritePastTheLimitFailsAndLeavesNothing)
{
    char folder[] = "/tmp/tarvexv-limit-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const fs::path dir = folder;
    const fs::path out = dir / "out";
    fs::create_directory(out);
    // The renderer's settings and show/hide files are not the user's; no display.
    tvtest::ScopedEnv settings(tv::kSettingsFileVariable, (dir / "settings.reg").c_str());
    tvtest::ScopedEnv state(tv::kStateFileVariable, (dir / "state.ssd").c_str());
    tvtest::ScopedEnv noDisplay("DISPLAY", nullptr);
    tvtest::ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    tvtest::ScopedEnv renderer("TARVEXV_RENDERER", nullptr);
    const std::string render = TARVEXV_RENDER;
    struct Case {
        const char* what;
        std::vector<std::string> argv;
        const char* said;
    };
    std::vector<Case> cases = {
        {"dxf", {TARVEXV_CLI, "tarvexv-cli", "dxf", kSample, (out / "plant.dxf").string()},
         "Create DXF file - error."},
    };
    if (!render.empty()) {
        cases.push_back({"render", {TARVEXV_CLI, "tarvexv-cli", "render", kSample, (out / "plant.png").string()},
                         "plant.png: the picture could not be written"});
        cases.push_back({"the renderer itself",
                         {render, "tarvexv-cli", kSample, (out / "plant.jpg").string(), "--size", "800x600"},
                         "plant.jpg: the picture could not be written"});
    }
    const std::string errFile = (dir / "said").string();
    for (const Case& c : cases) {
        const int status = runLimited(c.argv, 8192, errFile);
        std::ifstream in(errFile);
        std::stringstream said;
        said << in.rdbuf();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
            << c.what << ": " << (WIFEXITED(status) ? "exit status " : "ended by signal ")
            << (WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status)) << "\n" << said.str();
        EXPECT_NE(said.str().find(c.said), std::string::npos) << c.what << "\n" << said.str();
        EXPECT_NE(said.str().find("File too large"), std::string::npos) << c.what << "\n" << said.str();
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(out))
            left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{}) << c.what;
        for (const std::string& name : left)
            fs::remove(out / name);
    }
    fs::remove_all(dir);
}

} // namespace
