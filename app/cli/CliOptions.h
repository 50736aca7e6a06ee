#pragma once
// The batch tool's command arguments: the files, and "--key value" or
// "--key=value" options before, between or after them, and the whole numbers
// the options carry.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tv {

struct CliArguments {
    // The arguments that are not options, in their order ("-" among them).
    std::vector<std::string> files;
    std::map<std::string, std::string> options;
};

// Splits args[first..] into files and the options named in `known`. "--"
// makes every later argument a file (for a file whose name begins with '-');
// "-" alone is a file. False with `why` for an unknown option, one without
// its value, or one given twice.
bool ParseCliArguments(const std::vector<std::string>& args, std::size_t first, const std::set<std::string>& known,
                       CliArguments& parsed, std::string& why);

// "--help" or "-h" among args[first..], before any "--".
bool AsksForHelp(const std::vector<std::string>& args, std::size_t first);

// A whole decimal number within [low, high] with nothing before or after it.
bool ParseWholeNumber(const std::string& text, long low, long high, long& value);

} // namespace tv
