#pragma once
// The viewer's command line: the results file to open and the language option
// (" -l " or " --language " followed by a culture name such as en-US or ru-RU).

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The framework's command-line record: what the shell is asked to do.
class CommandLineOptions {
public:
    enum ShellCommand { FileNew, FileOpen };

    virtual ~CommandLineOptions() = default;
    // One parameter; flags come without their leading '-' or '/'.
    virtual void ParseParam(const std::string& param, bool isFlag, bool isLast);

    ShellCommand shellCommand = FileNew;
    std::string fileName;
};

// Adds the language option, whose value is never taken as a file name.
class CommandLineOptionsWithLanguage : public CommandLineOptions {
public:
    void ParseParam(const std::string& param, bool isFlag, bool isLast) override;

private:
    bool valueFollows = false;
};

// A parameter that starts with '-' is a flag; one that starts with '/' is a
// flag unless it is a path (it holds another '/' or names an existing file).
bool IsFlagParameter(const std::string& p);

// Splits the parameters (argv without the program) into flags and others and
// hands each to info.ParseParam.
void ParseCommandLine(const std::vector<std::string>& params, CommandLineOptions& info);

// Rebuilds the raw command-line text from the program and its parameters, with
// double quotes around parameters that hold spaces.
std::string RawCommandLine(const std::string& program, const std::vector<std::string>& params);

// The language value from the raw command line; empty without the option.
std::string GetLanguageArgument(const std::string& commandLine);

// 1 for a value containing "en-", else 2 for one containing "ru-", else `stored`.
int LanguageFromArgument(const std::string& value, int stored);

// What start-up does with the command line: the language and the file to open
// (empty for a new, empty document).
struct StartupRequest {
    int language = 1;
    std::string fileToOpen;
};
StartupRequest ParseStartup(const std::string& program, const std::vector<std::string>& params,
                            int storedLanguage);

// What `tarvexv --help` prints.
extern const char kViewerHelp[];

// Where the running viewer found its user guide and its video module, as
// --help ends: a broken or moved installation shows at once.
std::string ViewerFilesText();

// Answers --help (-h) and --version on `out` before anything else starts, so
// that they need no display: the exit status, or nothing when neither is
// among the parameters (the value of the language option does not count).
// --help prints kViewerHelp, then what `files` gives when there is one.
std::optional<int> AnswerInformationOptions(const std::vector<std::string>& params, std::ostream& out,
                                            const std::function<std::string()>& files = {});
