#include "process/HugePageHeap.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace tv {

namespace {

constexpr const char* kVariable = "GLIBC_TUNABLES";
constexpr std::string_view kHugePages = "glibc.malloc.hugetlb=1";

} // namespace

HeapStart HugePageHeapStep(const char* tunables, std::string_view thpModes)
{
    if (tunables)
        return std::string_view(tunables) == kHugePages ? HeapStart::Restarted : HeapStart::Leave;
    // The file lists the modes with the one in force in brackets. Under
    // "always" the kernel backs large areas with huge pages by itself, under
    // "never" not at all; a restart pays only under "madvise".
    return thpModes.find("[madvise]") != std::string_view::npos ? HeapStart::Restart : HeapStart::Leave;
}

void UseHugePageHeap(char** argv)
{
    std::string modes;
    const char* tunables = std::getenv(kVariable);
    if (!tunables) {
        std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
        modes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    switch (HugePageHeapStep(tunables, modes)) {
    case HeapStart::Restart:
        if (::setenv(kVariable, std::string(kHugePages).c_str(), 1) == 0) {
            ::execv("/proc/self/exe", argv);
            // Not restarted: this start goes on as it is.
            ::unsetenv(kVariable);
        }
        break;
    case HeapStart::Restarted:
        ::unsetenv(kVariable);
        break;
    case HeapStart::Leave:
        break;
    }
}

} // namespace tv
