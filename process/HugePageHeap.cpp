#include "process/HugePageHeap.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace tv {

namespace {

constexpr const char* kVariable = "GLIBC_TUNABLES";
constexpr const char* kMark = "TARVEXV_HEAP_RESTARTED";
constexpr std::string_view kHugePages = "glibc.malloc.hugetlb=1";

} // namespace

HeapStart HugePageHeapStep(const char* tunables, bool restartMark, std::string_view thpModes)
{
    if (restartMark)
        return HeapStart::Restarted;
    if (tunables)
        return HeapStart::Leave;
    // The file lists the modes with the one in force in brackets. Under
    // "always" the kernel backs large areas with huge pages by itself, under
    // "never" not at all; a restart pays only under "madvise".
    return thpModes.find("[madvise]") != std::string_view::npos ? HeapStart::Restart : HeapStart::Leave;
}

void UseHugePageHeap(char** argv)
{
    const char* tunables = std::getenv(kVariable);
    const bool restartMark = std::getenv(kMark) != nullptr;
    std::string modes;
    if (!tunables && !restartMark) {
        std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
        modes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    switch (HugePageHeapStep(tunables, restartMark, modes)) {
    case HeapStart::Restart:
        if (::setenv(kVariable, std::string(kHugePages).c_str(), 1) == 0 && ::setenv(kMark, "1", 1) == 0)
            ::execv("/proc/self/exe", argv);
        // Not restarted: this start goes on as it is.
        ::unsetenv(kVariable);
        ::unsetenv(kMark);
        break;
    case HeapStart::Restarted:
        ::unsetenv(kMark);
        if (tunables && std::string_view(tunables) == kHugePages)
            ::unsetenv(kVariable);
        break;
    case HeapStart::Leave:
        break;
    }
}

} // namespace tv
