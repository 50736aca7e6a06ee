// A write past the file-size limit fails with EFBIG once the programs' start
// has set SIGXFSZ aside; at the signal's default it ends the program.

#include "process/FileSizeSignal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Writes 16 KiB under a limit of 4 KiB at SIGXFSZ's default, with or without
// the start's setting; exits with 0 when the write failed with EFBIG.
void WritePastTheLimit(const std::string& path, bool ignore)
{
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        std::_Exit(3);
    if (ignore)
        tv::IgnoreFileSizeSignal();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        std::_Exit(3);
    const std::string block(4096, 'x');
    for (int k = 0; k < 4; ++k)
        if (::write(fd, block.data(), block.size()) < 0)
            std::_Exit(errno == EFBIG ? 0 : 2);
    std::_Exit(1);
}

TEST(FileSizeSignal, AWritePastTheLimitFailsInsteadOfEndingTheProgram)
{
    const std::string path = "/tmp/tarvexv-filesize-" + std::to_string(::getpid());
    EXPECT_EXIT(WritePastTheLimit(path, true), ::testing::ExitedWithCode(0), "");
    // The default this guards against.
    EXPECT_EXIT(WritePastTheLimit(path, false), ::testing::KilledBySignal(SIGXFSZ), "");
    std::remove(path.c_str());
}

} // namespace
