// The start-up command line: language option and file to open.

#include "app/CommandLine.h"

#include "TarvexVVersion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

TEST(CommandLine, LanguageAndFile)
{
    // Each case gives the parameters, the language stored from before, and the expected language
    // and file. 1 is English and 2 is Russian. An unknown value such as de-DE, or no option at
    // all, keeps the stored language.
    struct Case {
        std::vector<std::string> params;
        int stored;
        int language;
        const char* file;
    } cases[] = {
        {{"-l", "ru-RU", "model.bin"}, 1, 2, "model.bin"},
        {{"--language", "en-US", "model.bin"}, 2, 1, "model.bin"},
        {{"/l", "ru-RU", "model.bin"}, 1, 1, "model.bin"},  // only " -l " counts in the raw text
        {{"-l", "de-DE", "model.bin"}, 2, 2, "model.bin"},
        {{"model.bin"}, 2, 2, "model.bin"},
        {{"en-model.bin"}, 2, 2, "en-model.bin"},
        {{"-l", "ru-RU"}, 1, 2, ""},
        {{"model.bin", "-l", "en-GB"}, 2, 1, "model.bin"},
        {{"-L", "ru-RU", "model.bin"}, 1, 1, "ru-RU"},  // option names are case-sensitive
        {{"-x", "a.bin", "b.bin"}, 1, 1, "a.bin"},
        {{"/home/user/plant.bin"}, 1, 1, "/home/user/plant.bin"},
        {{"-l", "ru-RU", "/srv/models/a.bin"}, 1, 2, "/srv/models/a.bin"},
        {{"/p", "/srv/models/a.bin"}, 1, 1, "/srv/models/a.bin"},
        {{}, 1, 1, ""},
    };
    for (const auto& c : cases) {
        StartupRequest r = ParseStartup("tarvexv", c.params, c.stored);
        // Rebuilds the single command-line text. The language option is read from this text, so
        // "/l" and "-L" set nothing there, and it is also printed with each failure.
        std::string line = RawCommandLine("tarvexv", c.params);
        EXPECT_EQ(r.language, c.language) << line;
        EXPECT_EQ(r.fileToOpen, c.file) << line;
    }
}

TEST(CommandLine, FileNamedLikeTheLanguageValueOpensNothing)
{
    // "-l" given as a flag the framework hands over as "l", but its value is the
    // only plain parameter in "/l ru-RU" too; the value never becomes the file.
    StartupRequest r = ParseStartup("tarvexv", {"--language", "ru-RU"}, 1);
    // The language value is taken by the option and so is never left over as the file to open.
    EXPECT_EQ(r.fileToOpen, "");
    EXPECT_EQ(r.language, 2);
}

TEST(CommandLine, GetLanguageArgument)
{
    struct Case {
        const char* line;
        const char* value;
    } cases[] = {
        {"prog -l ru-RU file.bin", "ru-RU"},
        {"prog --language en-US", "en-US"},
        {"prog -l \"ru-RU\" file.bin", "ru-RU"},
        {"prog -l \" en-US \" x", "en-US"},
        {"prog -l", ""},
        {"prog file.bin", ""},
        {"prog -l  ru-RU", ""},
        {"prog -lru-RU", ""},
        {"prog -l ru-RU --language en-US", "ru-RU"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLanguageArgument(c.line), c.value) << c.line;
}

TEST(CommandLine, HelpAndVersionAreAnsweredFirst)
{
    // The version answer is the program name, a space, the version and a newline.
    const std::string version = std::string("tarvexv ") + tv::kVersion + "\n";
    struct Case {
        std::vector<std::string> params;
        bool answered;
        std::string out;
    } cases[] = {
        {{"--version"}, true, version},
        {{"model.bin", "--version"}, true, version},
        {{"--help"}, true, kViewerHelp},
        {{"-l", "ru-RU", "-h", "model.bin"}, true, kViewerHelp},
        {{"--help", "--version"}, true, kViewerHelp},
        {{"model.bin"}, false, ""},
        {{"-l", "--help"}, false, ""},  // the language value, however odd
        {{"--language", "--version", "model.bin"}, false, ""},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        // An empty result means normal start-up goes on. A value is the exit status, which must be
        // 0 for both answers.
        const std::optional<int> status = AnswerInformationOptions(c.params, out);
        const std::string line = RawCommandLine("tarvexv", c.params);
        EXPECT_EQ(status.has_value(), c.answered) << line;
        if (status) {
            EXPECT_EQ(*status, 0) << line;
        }
        EXPECT_EQ(out.str(), c.out) << line;
    }
}

TEST(CommandLine, HelpEndsWithWhatTheFilesTextSays)
{
    std::ostringstream out;
    // The third argument supplies the text appended after the help. The call's returned value is
    // the status itself.
    ASSERT_EQ(AnswerInformationOptions({"--help"}, out, [] { return std::string("\nFiles:\n  x\n"); }), 0);
    EXPECT_EQ(out.str(), std::string(kViewerHelp) + "\nFiles:\n  x\n");
    std::ostringstream version;
    ASSERT_EQ(AnswerInformationOptions({"--version"}, version, [] { return std::string("files"); }), 0);
    EXPECT_EQ(version.str().find("files"), std::string::npos) << "only --help names the files";
}

TEST(CommandLine, TheViewerAnswersHelpAndVersionWithoutADisplay)
{
    // All display variables are removed, so the program must answer before it opens any window.
    const std::string unset = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
    // The build tree's viewer: the guide of the source tree, the module beside it.
    const std::string viewer = TARVEXV_VIEWER_PROGRAM;
    // The expected files text is the guide in the source tree and the video module in the viewer's
    // own folder, found by cutting the program path at its last slash.
    const std::string files = "\nFiles:\n  user guide (F1)  " TARVEXV_SOURCE_DIR "/doc/guide/en/index.html\n"
                              "  video module     " +
                              viewer.substr(0, viewer.rfind('/')) + "/libtarvexv-avi.so (AVI clips)\n";
    const struct {
        const char* params;
        std::string out;
    } cases[] = {
        {"--version", std::string("tarvexv ") + tv::kVersion + "\n"},
        {"--help", kViewerHelp + files},
        {"-l ru-RU --help model.bin", kViewerHelp + files},
    };
    for (const auto& c : cases) {
        // Standard error is merged in, so any warning printed on the way out makes the output
        // comparison fail.
        const std::string command = unset + "'" + TARVEXV_VIEWER_PROGRAM + "' " + c.params + " 2>&1";
        std::FILE* p = ::popen(command.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[4096];
        // Reads until end of file, so the whole output is compared even when it is longer than one
        // buffer.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        // pclose returns a wait status, so the exit code is read through WIFEXITED and
        // WEXITSTATUS.
        const int status = ::pclose(p);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.params << ": " << status << "\n" << out;
        EXPECT_EQ(out, c.out) << c.params;
    }
}
