#pragma once
// The batch tool's command options: "--key value" pairs after a command's
// fixed arguments, and the whole numbers they carry.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tv {

// Collects args[first..] into `options`; false with `why` for an option not in
// `known`, one without its value, or one given twice.
bool CollectCliOptions(const std::vector<std::string>& args, std::size_t first, const std::set<std::string>& known,
                       std::map<std::string, std::string>& options, std::string& why);

// A whole decimal number within [low, high] with nothing before or after it.
bool ParseWholeNumber(const std::string& text, long low, long high, long& value);

} // namespace tv
