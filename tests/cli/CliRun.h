#pragma once
// Runs the batch tool's commands in the test process and keeps what they said.

#include "app/cli/CliCommands.h"

#include <sstream>
#include <string>
#include <vector>

namespace tvtest {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun runCli(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = tv::runCli(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace tvtest
