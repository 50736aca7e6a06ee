#include "app/cli/CliCommands.h"
#include "process/FileSizeSignal.h"
#include "process/HugePageHeap.h"

#include <iostream>

int main(int argc, char** argv)
{
    tv::IgnoreFileSizeSignal();
    tv::UseHugePageHeap(argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    int status = tv::runCli(args, std::cout, std::cerr);
    // A script must not take a JSON or CSV cut short (a full disk) for the whole.
    if (!std::cout.flush() && status == 0) {
        std::cerr << "tarvexv-cli: standard output could not be written\n";
        status = 1;
    }
    return status;
}
