/*
 * Argument parsing shared by the batch commands: it splits files from --key value options, spots
 * --help and reads a bounded whole number.
 */
#include "app/cli/CliOptions.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace tv {

bool ParseCliArguments(const std::vector<std::string>& args, std::size_t first, const std::set<std::string>& known,
                       CliArguments& parsed, std::string& why)
{
    parsed = CliArguments();
    bool optionsEnded = false;
    for (std::size_t k = first; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // "-", an empty argument and anything after "--" count as files, so "-" can name standard
        // output.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            parsed.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        // For --form=A=B the key is --form and the value A=B, since only the first '=' splits.
        const std::string key = arg.substr(0, equals);
        if (!known.count(key)) {
            why = "unknown option " + key;
            return false;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (k + 1 < args.size()) {
            // The next argument is taken as the value even when it begins with '-'.
            value = args[++k];
        } else {
            why = key + " needs a value";
            return false;
        }
        // A repeated key fails, whether it is given as --key value or --key=value.
        if (!parsed.options.emplace(key, value).second) {
            why = key + " is given twice";
            return false;
        }
    }
    return true;
}

bool AsksForHelp(const std::vector<std::string>& args, std::size_t first)
{
    // Stops at "--", so a file named --help after it is not a request for help.
    for (std::size_t k = first; k < args.size() && args[k] != "--"; ++k)
        if (args[k] == "--help" || args[k] == "-h")
            return true;
    return false;
}

bool ParseWholeNumber(const std::string& text, long low, long high, long& value)
{
    // strtol would skip leading blanks, so they are refused here; errno catches overflow, and *end
    // catches trailing text such as "12x".
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || n < low || n > high)
        return false;
    value = n;
    return true;
}

} // namespace tv
