/*
 * Sets SIGXFSZ to be ignored for the whole process.
 */
#include "process/FileSizeSignal.h"

#include <csignal>

namespace tv {

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tv
