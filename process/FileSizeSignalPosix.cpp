#include "process/FileSizeSignal.h"

#include <csignal>

namespace tv {

void IgnoreFileSizeSignal()
{
    // An ignored signal stays ignored over the huge-page restart's exec.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tv
