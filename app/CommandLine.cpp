/*
 * Turns the program's parameters into a start-up request. The language value is found in the
 * command line rebuilt as text, while the file is the first parameter that is neither a flag nor
 * the language option's value. --help and --version are answered separately, before the window
 * exists.
 */
#include "app/CommandLine.h"

#include "app/HelpGuide.h"
#include "export/animation/AviAnimationWriter.h"

#include "TarvexVVersion.h"

#include <filesystem>
#include <ostream>

// Every flag, and every plain parameter after the first, is dropped.
void CommandLineOptions::ParseParam(const std::string& param, bool isFlag, bool /*isLast*/)
{
    // Flags the framework knows (print, DDE, embedding, ...) have no meaning
    // here; unknown ones are ignored. The first plain parameter is the file.
    if (!isFlag && fileName.empty()) {
        fileName = param;
        shellCommand = FileOpen;
    }
}

// Flag names arrive without their first character, so "--language" is seen as "-language". For
// {"-l", "ru-RU", "x.bin"}: "l" sets valueFollows, "ru-RU" is skipped and "x.bin" becomes the
// file.
void CommandLineOptionsWithLanguage::ParseParam(const std::string& param, bool isFlag, bool isLast)
{
    if (valueFollows)
        valueFollows = false;
    else
        CommandLineOptions::ParseParam(param, isFlag, isLast);
    if (isFlag && (param == "l" || param == "-language"))
        valueFollows = true;
}

// "/l" has no second slash and names no existing file, so it is a flag; "/home/x.bin" holds a
// second slash and is a file.
bool IsFlagParameter(const std::string& p)
{
    if (p.empty())
        return false;
    if (p[0] == '-')
        return true;
    // "/l" and the like are flags; an absolute path such as "/home/x.bin" is a
    // file, and so is "/x.bin" when it exists.
    if (p[0] == '/')
        return p.find('/', 1) == std::string::npos && !std::filesystem::exists(p);
    return false;
}

void ParseCommandLine(const std::vector<std::string>& params, CommandLineOptions& info)
{
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string& p = params[i];
        bool isFlag = IsFlagParameter(p);
        // Only the first character of a flag is stripped.
        info.ParseParam(isFlag ? p.substr(1) : p, isFlag, i + 1 == params.size());
    }
}

std::string RawCommandLine(const std::string& program, const std::vector<std::string>& params)
{
    auto quoted = [](const std::string& s) {
        return s.find(' ') != std::string::npos ? "\"" + s + "\"" : s;
    };
    std::string line = quoted(program);
    for (const auto& p : params)
        line += " " + quoted(p);
    return line;
}

// `skip` is the pattern's length, and both patterns need spaces around them, so an option at the
// very end has no value. For "tarvexv -l ru-RU x.bin": at=7, start=11, end=16, value "ru-RU". A
// quoted value ends at its closing quote, and the trim removes the opening one.
std::string GetLanguageArgument(const std::string& commandLine)
{
    std::size_t at = commandLine.find(" -l ");
    std::size_t skip = 4;
    if (at == std::string::npos) {
        at = commandLine.find(" --language ");
        skip = 12;
    }
    if (at == std::string::npos)
        return {};
    std::size_t start = at + skip;
    std::size_t end;
    if (start < commandLine.size() && commandLine[start] == '"')
        end = commandLine.find('"', start + 1);
    else
        end = commandLine.find(' ', start);
    std::string value = commandLine.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::size_t first = value.find_first_not_of(" \"");
    if (first == std::string::npos)
        return {};
    std::size_t last = value.find_last_not_of(" \"");
    return value.substr(first, last - first + 1);
}

// "en-" is checked first, so a value holding both gives 1.
int LanguageFromArgument(const std::string& value, int stored)
{
    if (value.find("en-") != std::string::npos)
        return 1;
    if (value.find("ru-") != std::string::npos)
        return 2;
    return stored;
}

StartupRequest ParseStartup(const std::string& program, const std::vector<std::string>& params,
                            int storedLanguage)
{
    StartupRequest req;
    std::string value = GetLanguageArgument(RawCommandLine(program, params));
    req.language = LanguageFromArgument(value, storedLanguage);
    CommandLineOptionsWithLanguage info;
    ParseCommandLine(params, info);
    // Even a parameter that reached fileName is not opened when it equals the language value.
    if (info.shellCommand == CommandLineOptions::FileOpen && info.fileName != value)
        req.fileToOpen = info.fileName;
    return req;
}

const char kViewerHelp[] =
    "usage: tarvexv [FILE] [-l|--language CULTURE]\n"
    "\n"
    "Shows FILE, the binary results file of a pipe-stress analysis, in a window;\n"
    "without FILE the window opens empty.\n"
    "\n"
    "  -l, --language CULTURE  the language of the program: en-US (English) or ru-RU\n"
    "                          (Russian); without it the one chosen last time\n"
    "  -h, --help              this text\n"
    "      --version           the version\n"
    "\n"
    "tarvexv-cli reads the same files without a window (tarvexv-cli --help).\n";

std::string ViewerFilesText()
{
    const QString guide = tv::ProgramGuidePage(false);
    const std::string module = tv::FindAviModule();
    return "\nFiles:\n  user guide (F1)  " + (guide.isEmpty() ? std::string("not found") : guide.toStdString()) +
           "\n  video module     " + (module.empty() ? std::string("not found") : module) + " (AVI clips)\n";
}

// Parameters are checked in order and the first --help or --version wins with status 0. The word
// after -l or --language is skipped, so {"-l", "--help"} gives nothing.
std::optional<int> AnswerInformationOptions(const std::vector<std::string>& params, std::ostream& out,
                                            const std::function<std::string()>& files)
{
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string& p = params[i];
        if (p == "-l" || p == "--language") {
            ++i;
        } else if (p == "--help" || p == "-h") {
            out << kViewerHelp;
            if (files)
                out << files();
            return 0;
        } else if (p == "--version") {
            out << "tarvexv " << tv::kVersion << "\n";
            return 0;
        }
    }
    return std::nullopt;
}
