#include "app/cli/CliCommands.h"
#include "process/BinaryOutput.h"
#include "process/FileSizeSignal.h"
#include "process/ProgramArguments.h"

#include <iostream>

int main(int argc, char** argv)
{
    tv::IgnoreFileSizeSignal();
    tv::UseBinaryStandardOutput();
    const std::vector<std::string> args = tv::programArguments(argc, argv);
    int status = tv::runCli(args, std::cout, std::cerr);
    // A script must not take a JSON or CSV cut short (a full disk) for the whole.
    if (!std::cout.flush() && status == 0) {
        std::cerr << "tarvexv-cli: standard output could not be written\n";
        status = 1;
    }
    return status;
}
