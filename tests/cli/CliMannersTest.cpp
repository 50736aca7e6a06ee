// The batch tool's command-line manners: --help after every command, --version,
// "--key value" and "--key=value", options before or after the files, and "-"
// for standard output.

#include "app/cli/RenderOptions.h"
#include "tests/cli/CliRun.h"
#include "tests/support/TestFiles.h"
#include "tools/writer/SamplePlant.h"

#include "TarvexVVersion.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

using tvtest::CliRun;

// Binary mode keeps CR LF pairs as they are, so a DXF drawing or the version line can be compared
// byte for byte with what the tool printed.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

#ifndef _WIN32
// A shell command's exit status and what it wrote to standard error.
std::pair<int, std::string> shell(const std::string& command, const std::string& errFile)
{
    // On POSIX, std::system returns a wait status, not the exit code. WIFEXITED and WEXITSTATUS
    // turn it into the code, and a program ended by a signal gives -1, which matches no expected 0
    // or 1. Standard error goes to errFile, which '2>' empties first, and the file is read back
    // only after the command has finished.
    const int status = std::system((command + " 2>'" + errFile + "'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(errFile)};
}
#endif

// Single quotes make the shell take a path with spaces as one word.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Each test gets a temporary folder of its own, removed with all its contents in TearDown, and the
// sample plant's bytes in a temporary file whose path is passed to the tool.
class CliManners : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::u8path(tvtest::makeTempFolder("tarvexv-climanners-"));
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Names a file inside this test's folder.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
    tvtest::TempFile sample_{tvw::samplePlantBytes()};
};

} // namespace

TEST_F(CliManners, EveryFormOfACommandLineGivesTheSameOutput)
{
    const std::string file = sample_.path();
    // The first command line of each group is the plain form; it must differ from
    // the output without its options, so that an option dropped is noticed.
    const struct {
        // withoutOptions is the same command with its options left out. Every line in forms spells
        // one choice in a different way: "--key value" or "--key=value", options before or after
        // the file, an explicit "-", or "--" before the file name.
        std::vector<std::string> withoutOptions;
        std::vector<std::vector<std::string>> forms;
    } groups[] = {
        {{"dump", file},
         {{"dump", file, "--load-case", "2"},
          {"dump", file, "--load-case=2"},
          {"dump", "--load-case", "2", file},
          {"dump", "--load-case=2", file},
          {"dump", file, "-", "--load-case", "2"},
          {"dump", "--load-case=2", file, "-"},
          {"dump", "--load-case", "2", "--", file}}},
        {{"table", file, "--kind", "displacements"},
         {{"table", file, "--kind", "displacements", "--load-case", "2", "--precision", "large"},
          {"table", file, "--kind=displacements", "--load-case=2", "--precision=large"},
          {"table", "--kind", "displacements", "--load-case=2", file, "--precision", "large"},
          {"table", "--precision=large", "--load-case", "2", "--kind=displacements", file},
          {"table", file, "-", "--kind", "displacements", "--load-case", "2", "--precision", "large"},
          {"table", "--kind=displacements", "--load-case=2", "--precision=large", file, "-"}}},
        {{"table", file, "--kind", "stresses"},
         {{"table", file, "--kind", "stresses", "--form", "Expansion (T1)", "--language", "ru"},
          {"table", file, "--kind=stresses", "--form=Expansion (T1)", "--language=ru"},
          {"table", "--form=Expansion (T1)", "--language", "ru", "--kind", "stresses", file}}},
    };
    // The baseline and the reference run first and must succeed. Then every spelling must exit
    // with 0, say nothing on standard error and print the reference's bytes exactly.
    for (const auto& g : groups) {
        const CliRun plain = tvtest::runCli(g.withoutOptions);
        ASSERT_EQ(plain.status, 0) << plain.err;
        const CliRun reference = tvtest::runCli(g.forms.front());
        ASSERT_EQ(reference.status, 0) << reference.err;
        ASSERT_FALSE(reference.out.empty());
        // If the options were ignored, the reference would equal the output without them and every
        // form would still agree. This line is what catches that.
        EXPECT_NE(reference.out, plain.out) << ::testing::PrintToString(g.forms.front());
        for (const auto& args : g.forms) {
            SCOPED_TRACE(::testing::PrintToString(args));
            const CliRun r = tvtest::runCli(args);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err, "");
            // EXPECT_TRUE on == fails without printing both outputs, which can be long.
            // SCOPED_TRACE names the form that differed.
            EXPECT_TRUE(r.out == reference.out);
        }
    }
    // Equal outputs alone do not show that the option took effect, so the JSON dump is checked to
    // name load case 2.
    const auto doc = nlohmann::json::parse(tvtest::runCli({"dump", "--load-case=2", file}).out);
    EXPECT_EQ(doc["selectedLoadCase"], 2);
}

TEST_F(CliManners, HelpVersionAndUsageErrors)
{
    const std::string file = sample_.path();
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out;  // what standard output begins with
        std::string err;  // what standard error holds
    } cases[] = {
        {{"--version"}, 0, std::string("tarvexv-cli ") + tv::kVersion + "\n", ""},
        {{"--help"}, 0, "usage: tarvexv-cli info FILE\n", ""},
        {{"-h"}, 0, "usage: tarvexv-cli info FILE\n", ""},
        {{"info", "--help"}, 0, "usage: tarvexv-cli info FILE\n", ""},
        {{"dump", "--help"}, 0, "usage: tarvexv-cli dump FILE [-] [--load-case N]\n", ""},
        {{"dxf", "--help"}, 0, "usage: tarvexv-cli dxf FILE OUT.dxf|-\n", ""},
        {{"table", "--help"}, 0, "usage: tarvexv-cli table FILE [-] --kind KIND [options]\n", ""},
        {{"render", "--help"}, 0, "usage: tarvexv-cli render FILE OUT.png|OUT.jpg [options]\n", ""},
        // --help wins over whatever else is on the line, right or wrong.
        {{"dump", file, "--load-case", "2", "--help"}, 0, "usage: tarvexv-cli dump", ""},
        {{"table", "--kind=nothing", "-h", file}, 0, "usage: tarvexv-cli table", ""},
        {{"dxf", "--bogus", "--help"}, 0, "usage: tarvexv-cli dxf", ""},
        // After "--" it is a file name.
        {{"info", "--", "--help"}, 1, "", "--help"},
        {{"frobnicate", "--help"}, 2, "", "unknown command frobnicate"},
        {{"--bogus"}, 2, "", "unknown option --bogus"},
        {{"dump", file, "--lc=1"}, 2, "", "unknown option --lc"},
        {{"dump", file, "--load-case="}, 2, "", "--load-case must be a number from 1"},
        {{"dump", file, "--load-case=0"}, 2, "", "--load-case must be a number from 1"},
        {{"dump", file, "--load-case=1", "--load-case", "2"}, 2, "", "--load-case is given twice"},
        {{"dump", file, "out.json"}, 2, "", "writes to standard output only"},
        {{"table", file, "out.csv", "--kind", "stresses"}, 2, "", "writes to standard output only"},
        {{"info", file, "extra"}, 2, "", "unexpected argument extra"},
        {{"info", "-x", file}, 2, "", "unknown option -x"},
        {{"dxf", file}, 2, "", "a results file and an output are needed"},
        {{"dxf", "--", file}, 2, "", "a results file and an output are needed"},
        {{"table", "--kind=stresses"}, 2, "", "a results file is needed"},
        {{"render", "--size=640", file, path("a.png")}, 2, "", "bad size \"640\""},
        {{"render", file, "--view=sideways", path("a.png")}, 2, "", "bad view \"sideways\""},
    };
    // The expected output is only a prefix. For example, "usage: tarvexv-cli dump" matches the
    // whole help text of dump, while the version line must match completely.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CliRun r = tvtest::runCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
        // An empty prefix would match any output, so an empty expected value instead means
        // standard output must be empty.
        if (c.out.empty()) {
            EXPECT_EQ(r.out, "");
        }
        if (c.err.empty()) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        }
        // Exit status 2 marks a usage error, and then the usage text must follow the reason on
        // standard error.
        if (c.status == 2) {
            EXPECT_NE(r.err.find("usage: tarvexv-cli"), std::string::npos) << r.err;
        }
    }
    // Each command's help names its own options.
    for (const auto& [command, options] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"dump", {"--load-case"}},
             {"table", {"--kind", "--load-case", "--form", "--precision", "--language"}},
             {"dxf", {"standard output"}}}) {
        // Each command's own help, not the general one, must list that command's options and an
        // exit status section.
        const CliRun r = tvtest::runCli({command, "--help"});
        for (const std::string& o : options)
            EXPECT_NE(r.out.find(o), std::string::npos) << command << " " << o;
        EXPECT_NE(r.out.find("Exit status"), std::string::npos) << command;
    }
}

// Calls the render option parser directly, without running the program, so no renderer is needed.
TEST_F(CliManners, RenderOptionsReadAlikeInEveryForm)
{
    // The same choices in three orders. The last form ends the options with "--" and gives both
    // file names after it.
    const std::vector<std::string> forms[] = {
        {"plant.bin", "out.png", "--size", "320x200", "--view", "top", "--display", "stresses:2"},
        {"--size=320x200", "plant.bin", "--view=top", "out.png", "--display=stresses:2"},
        {"--display", "stresses:2", "--size=320x200", "--view", "top", "--", "plant.bin", "out.png"},
    };
    for (const auto& args : forms) {
        SCOPED_TRACE(::testing::PrintToString(args));
        tv::RenderOptions o;
        std::string why;
        ASSERT_TRUE(tv::ParseRenderOptions(args, o, why)) << why;
        EXPECT_EQ(o.resultsFile, "plant.bin");
        EXPECT_EQ(o.imageFile, "out.png");
        EXPECT_EQ(o.width, 320);
        EXPECT_EQ(o.height, 200);
        // The "top" view is read as phi 180 and theta 90.
        EXPECT_EQ(o.phi, 180);
        EXPECT_EQ(o.theta, 90);
        EXPECT_EQ(o.display, tv::RenderDisplay::Stresses);
        // The part after the colon in "stresses:2" is kept as text, "2", not as a number.
        EXPECT_EQ(o.item, "2");
    }
}

TEST_F(CliManners, DxfToStandardOutputIsTheDrawingOfTheFile)
{
    // The drawing written to a named file is the reference that standard output must reproduce.
    const CliRun toFile = tvtest::runCli({"dxf", sample_.path(), path("plant.dxf")});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    const std::string drawing = readText(path("plant.dxf"));
    // Requiring more than 1000 bytes keeps an empty or cut-short drawing from making the
    // comparison below trivially true.
    ASSERT_GT(drawing.size(), 1000u);
    // "-" as the output name means standard output, also when "--" comes before the file names.
    for (const auto& args : std::vector<std::vector<std::string>>{{"dxf", sample_.path(), "-"},
                                                                  {"dxf", "--", sample_.path(), "-"}}) {
        const CliRun r = tvtest::runCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.out == drawing) << r.out.size() << " bytes, not " << drawing.size();
    }
    // A file that does not load writes nothing there.
    tvtest::TempFile notResults(std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'});
    // The five bytes "hello" do not load as a results file. That is a failure with status 1, not a
    // usage error, and no part of a drawing may reach standard output.
    const CliRun failed = tvtest::runCli({"dxf", notResults.path(), "-"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
}

TEST_F(CliManners, TheProgramWritesToStandardOutputAndSaysWhenItCannot)
{
#ifdef _WIN32
    GTEST_SKIP() << "runs the program through a POSIX shell into /dev/full";
#else
    // TARVEXV_CLI is the built program's path. Here it is run through a real shell, so its real
    // standard output is tested, not the in-process streams used by runCli.
    const std::string cli = quoted(TARVEXV_CLI);
    const std::string file = quoted(sample_.path());
    // From a folder of its own: "-" must not become a file there.
    const std::string in = "cd " + quoted(dir_.string()) + " && ";
    {
        // "--version" written to a file through the shell must produce exactly the line the
        // in-process run gives.
        const auto [status, err] = shell(in + cli + " --version >" + quoted(path("version")), path("err"));
        EXPECT_EQ(status, 0) << err;
        EXPECT_EQ(readText(path("version")), std::string("tarvexv-cli ") + tv::kVersion + "\n");
    }
    {
        // The shell runs from the test folder, so a "-" taken as a file name would show up there
        // as a file named "-". The drawing instead goes to the redirected standard output, and the
        // file starts with the DXF header section in CR LF lines.
        const auto [status, err] = shell(in + cli + " dxf " + file + " - >" + quoted(path("out.dxf")), path("err"));
        EXPECT_EQ(status, 0) << err;
        const std::string start = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n";
        EXPECT_EQ(readText(path("out.dxf")).substr(0, start.size()), start);
        EXPECT_FALSE(std::filesystem::exists(dir_ / "-"));
    }
    // Writes to /dev/full always fail. Each command must then exit with 1 and say on standard
    // error that standard output failed. The message for dxf differs from the one for dump and
    // table.
    const struct {
        std::string args;
        std::string said;
    } full[] = {
        {"dxf " + file + " -", "standard output: Create DXF file - error."},
        {"dump " + file, "standard output could not be written"},
        {"table " + file + " --kind=stresses -", "standard output could not be written"},
    };
    for (const auto& c : full) {
        const auto [status, err] = shell(in + cli + " " + c.args + " >/dev/full", path("err"));
        EXPECT_EQ(status, 1) << c.args;
        EXPECT_NE(err.find(c.said), std::string::npos) << c.args << ": " << err;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "-"));
    }
#endif
}
