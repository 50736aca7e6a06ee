#pragma once
// The batch tool's subcommands. Each returns the process exit status:
// 0 done, 1 the results file could not be loaded or written, 2 bad usage.

#include <iosfwd>
#include <string>
#include <vector>

namespace tv {

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tv
