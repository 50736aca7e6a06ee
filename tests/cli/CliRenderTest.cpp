// The batch tool's pictures: usage errors are told without the renderer; the
// renderer, found beside the batch tool and run without a display, writes PNG
// and JPEG files an independent reader takes, under the names given whether
// they are UTF-8 or not, and a load case, stress case or form the file lacks
// is told with the list of those it has.

#include "app/cli/RendererProcess.h"
#include "settings/RegFileStore.h"
#include "model/SavedStateStore.h"
#include "tests/cli/CliRun.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

const std::string kSample = TARVEXV_SOURCE_DIR "/samples/sample-plant.bin";

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a shell command printed (standard error too) and its exit status.
std::pair<int, std::string> shell(const std::string& command)
{
    std::FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p)
        return {-1, ""};
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    const int status = ::pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A folder of its own, and settings and show/hide files there, so that the
// renderer neither reads nor writes the user's own; no display either.
class CliRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() / ("tarvexv-clirender-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        settings_ = std::make_unique<tvtest::ScopedEnv>(tv::kSettingsFileVariable, path("settings.reg").c_str());
        state_ = std::make_unique<tvtest::ScopedEnv>(tv::kStateFileVariable, path("state.ssd").c_str());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
    std::unique_ptr<tvtest::ScopedEnv> settings_, state_;
    tvtest::ScopedEnv noDisplay_{"DISPLAY", nullptr};
    tvtest::ScopedEnv noWayland_{"WAYLAND_DISPLAY", nullptr};
};

// Tests that need the renderer skip in a build without the viewer.
bool rendererBuilt() { return std::string(TARVEXV_RENDER).size() > 0; }

} // namespace

TEST_F(CliRender, BadArgumentsExitWithTwoAndSayWhat)
{
    // A renderer that cannot run: every case must be stopped before it is needed.
    tvtest::ScopedEnv renderer(tv::kRendererVariable, path("no-renderer").c_str());
    const std::string out = path("plant.png");
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"render"}, "a results file and a picture name are needed"},
        {{"render", kSample}, "a results file and a picture name are needed"},
        {{"render", kSample, path("plant.bmp")}, "must end in .png, .jpg or .jpeg"},
        {{"render", kSample, path("plant")}, "must end in .png, .jpg or .jpeg"},
        {{"render", kSample, out, "--colour", "red"}, "unknown option --colour"},
        {{"render", kSample, out, "--view"}, "--view needs a value"},
        {{"render", kSample, out, "--view", "top", "--view", "iso"}, "--view is given twice"},
        {{"render", kSample, out, "--display", "colours"}, "unknown display \"colours\""},
        {{"render", kSample, out, "--display", "piping:1"}, "unknown display \"piping:1\""},
        {{"render", kSample, out, "--view", "sideways"}, "bad view \"sideways\""},
        {{"render", kSample, out, "--view", "360,0"}, "bad view"},
        {{"render", kSample, out, "--view", "45,91"}, "bad view"},
        {{"render", kSample, out, "--view", "45.5,20"}, "bad view"},
        {{"render", kSample, out, "--size", "0x100"}, "bad size \"0x100\""},
        {{"render", kSample, out, "--size", "640"}, "bad size"},
        {{"render", kSample, out, "--size", "640x9000"}, "bad size"},
        {{"render", kSample, out, "--size", "640x-480"}, "bad size"},
        {{"render", kSample, out, "--style", "shaded"}, "bad style \"shaded\""},
        {{"render", kSample, out, "--language", "de"}, "--language must be en or ru"},
        {{"render", kSample, out, "--load-case", "0"}, "--load-case must be a number from 1"},
    };
    for (const auto& c : cases) {
        const tvtest::CliRun r = tvtest::runCli(c.args);
        const std::string shown = c.args.size() > 3 ? c.args[3] : c.args.back();
        EXPECT_EQ(r.status, 2) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << shown << "\n" << r.err;
        // The usage text follows the reason.
        EXPECT_NE(r.err.find("tarvexv-cli render FILE OUT.png|OUT.jpg"), std::string::npos) << shown;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(CliRender, HelpListsEveryChoiceWithoutTheRenderer)
{
    tvtest::ScopedEnv renderer(tv::kRendererVariable, path("no-renderer").c_str());
    const tvtest::CliRun r = tvtest::runCli({"render", "--help"});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* word : {"--load-case", "--display", "piping", "stresses", "displacements", "accelerations",
                             "eigen", "--view", "iso", "front", "back", "left", "right", "top", "bottom",
                             "PHI,THETA", "--style", "solid", "lines", "wireframe", "--size", "--language",
                             "Exit status"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    const tvtest::CliRun all = tvtest::runCli({"--help"});
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.out.find("tarvexv-cli table"), std::string::npos);
    EXPECT_NE(all.out.find("tarvexv-cli render"), std::string::npos);
}

TEST_F(CliRender, AMissingRendererIsTold)
{
    const std::string missing = path("no-renderer");
    tvtest::ScopedEnv renderer(tv::kRendererVariable, missing.c_str());
    const tvtest::CliRun r = tvtest::runCli({"render", kSample, path("plant.png")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the picture renderer " + missing + " cannot be run"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(path("plant.png")));
}

TEST_F(CliRender, PicturesAreWrittenBesideTheBatchToolWithoutADisplay)
{
    if (!rendererBuilt())
        GTEST_SKIP() << "built without the viewer: there is no renderer";
    // The real batch tool, which finds the renderer in its own folder.
    tvtest::ScopedEnv renderer(tv::kRendererVariable, nullptr);
    const struct {
        const char* name;
        std::vector<std::string> options;
        const char* identified;   // ImageMagick's format and size
    } cases[] = {
        {"piping.png", {"--size", "320x200"}, "PNG 320x200"},
        {"stresses.jpg", {"--display", "stresses:2", "--view", "top", "--size", "400x300"}, "JPEG 400x300"},
        {"modes.jpeg", {"--load-case", "2", "--display", "eigen:Mode 2  5.12 Hz", "--style", "lines",
                        "--language", "ru", "--size", "300x300"}, "JPEG 300x300"},
        {"default.png", {"--display", "displacements"}, "PNG 1024x768"},
    };
    for (const auto& c : cases) {
        std::string command = std::string("'") + TARVEXV_CLI + "' render '" + kSample + "' '" + path(c.name) + "'";
        for (const std::string& o : c.options)
            command += " '" + o + "'";
        const auto [status, said] = shell(command);
        ASSERT_EQ(status, 0) << c.name << ": " << said;
        // Nothing is said: the tube library too has nothing to warn of, as it did
        // when an upright beam of a deformed shape came with an up vector along it.
        EXPECT_EQ(said, "") << c.name;
        const auto [identifyStatus, identified] =
            shell(std::string("'") + TARVEXV_IDENTIFY + "' -format '%m %wx%h %k' '" + path(c.name) + "'");
        ASSERT_EQ(identifyStatus, 0) << identified;
        EXPECT_EQ(identified.substr(0, identified.rfind(' ')), c.identified) << c.name;
        // More than background and a few edges: the model, its colours and texts are there.
        EXPECT_GT(std::stoi(identified.substr(identified.rfind(' ') + 1)), 20) << c.name;
    }
}

TEST_F(CliRender, WhatTheFileLacksIsToldAndTheOldPictureStays)
{
    if (!rendererBuilt())
        GTEST_SKIP() << "built without the viewer: there is no renderer";
    tvtest::ScopedEnv renderer(tv::kRendererVariable, TARVEXV_RENDER);
    const std::string out = path("kept.png");
    const struct {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> said;
    } cases[] = {
        {{"render", path("missing.bin"), out}, 1, {"tarvexv-cli: ", "missing.bin", "cannot be read"}},
        {{"render", kSample, out, "--display", "stresses:Hoop"},
         2,
         {"load case 1 has no stress case \"Hoop\"; its stress cases are:", "  1  Sustained (W+P1)",
          "  2  Expansion (T1)"}},
        {{"render", kSample, out, "--display", "stresses:3"}, 2, {"has no stress case \"3\"", "Expansion (T1)"}},
        {{"render", kSample, out, "--load-case", "2", "--display", "eigen:Mode 9"},
         2,
         {"load case 2 has no eigen form \"Mode 9\"", "  4  Mode 4  11.96 Hz"}},
        {{"render", kSample, out, "--load-case", "9"},
         2,
         {"the file has no load case 9; its load cases are:", "Seismic SSE", "Water hammer"}},
        {{"render", kSample, path("no-folder/plant.png")}, 1, {"no-folder/plant.png: the picture could not be written"}},
    };
    for (const auto& c : cases) {
        std::ofstream(out) << "an older picture";
        const tvtest::CliRun r = tvtest::runCli(c.args);
        const std::string shown = c.args.back();
        EXPECT_EQ(r.status, c.status) << shown << "\n" << r.err;
        for (const std::string& s : c.said)
            EXPECT_NE(r.err.find(s), std::string::npos) << shown << ": " << s << "\n" << r.err;
        EXPECT_EQ(readText(out), "an older picture") << shown;
    }
}

TEST_F(CliRender, NamesThatAreNotUtf8AreUsedAsGiven)
{
    if (!rendererBuilt())
        GTEST_SKIP() << "built without the viewer: there is no renderer";
    tvtest::ScopedEnv renderer(tv::kRendererVariable, nullptr);
    // Latin-1 names, as an older system or an archive leaves them.
    const std::filesystem::path folder = dir_ / "latin1";
    std::filesystem::create_directories(folder);
    const std::string input = (folder / "lat\xe9.bin").string();
    const std::string picture = (folder / "out\xe9.png").string();
    std::filesystem::copy_file(kSample, input);
    const auto [status, said] = shell(std::string("'") + TARVEXV_CLI + "' render '" + input + "' '" + picture +
                                      "' --size 320x200 --load-case 2");
    EXPECT_EQ(status, 0) << said;
    // Nor is the file taken for one changed on disk when load case 2 is read.
    EXPECT_EQ(said, "");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lat\xe9.bin", "out\xe9.png"}));
}
