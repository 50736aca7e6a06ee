#include "app/cli/CliCommands.h"
#include "process/FileSizeSignal.h"
#include "process/HugePageHeap.h"

#include <iostream>

int main(int argc, char** argv)
{
    tv::IgnoreFileSizeSignal();
    tv::UseHugePageHeap(argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    return tv::runCli(args, std::cout, std::cerr);
}
