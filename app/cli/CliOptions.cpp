#include "app/cli/CliOptions.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace tv {

bool CollectCliOptions(const std::vector<std::string>& args, std::size_t first, const std::set<std::string>& known,
                       std::map<std::string, std::string>& options, std::string& why)
{
    for (std::size_t k = first; k < args.size(); k += 2) {
        const std::string& key = args[k];
        if (!known.count(key)) {
            why = "unknown option " + key;
            return false;
        }
        if (k + 1 >= args.size()) {
            why = key + " needs a value";
            return false;
        }
        if (!options.emplace(key, args[k + 1]).second) {
            why = key + " is given twice";
            return false;
        }
    }
    return true;
}

bool ParseWholeNumber(const std::string& text, long low, long high, long& value)
{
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
