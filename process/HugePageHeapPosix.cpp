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
// Huge pages, and blocks below 32 MiB from the heap. With huge pages alone the
// allocator still gives every block of a huge page (2 MiB) or more a mapping
// of its own, and such mappings faulted in mostly 4 KiB at a time: the file's
// buffer and the large result arrays took most of a load's page faults. From
// the heap, which grows in one piece, they get huge pages too.
constexpr std::string_view kHeapTunables = "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432";

} // namespace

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
        if (::setenv(kVariable, std::string(kHeapTunables).c_str(), 1) == 0 && ::setenv(kMark, "1", 1) == 0)
            ::execv("/proc/self/exe", argv);
        // Not restarted: this start goes on as it is.
        ::unsetenv(kVariable);
        ::unsetenv(kMark);
        break;
    case HeapStart::Restarted:
        ::unsetenv(kMark);
        if (tunables && std::string_view(tunables) == kHeapTunables)
            ::unsetenv(kVariable);
        break;
    case HeapStart::Leave:
        break;
    }
}

} // namespace tv
