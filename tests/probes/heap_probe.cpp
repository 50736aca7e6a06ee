// Starts as the programs do and says where the allocator takes a block of
// 8 MiB from: "heap", or "mapping" for a mapping of its own ("unknown" under
// a sanitizer, whose allocator is its own). By default, and with huge pages
// alone, a block that large gets a mapping.

#include "process/HugePageHeap.h"

#include <cstdio>
#include <cstdlib>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define TARVEXV_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVEXV_OWN_ALLOCATOR 1
#endif
#endif

int main(int, char** argv)
{
    tv::UseHugePageHeap(argv);
#ifdef TARVEXV_OWN_ALLOCATOR
    std::puts("unknown");
#else
    const std::size_t mapped = mallinfo2().hblkhd;
    void* volatile block = std::malloc(std::size_t(8) << 20);
    std::puts(mallinfo2().hblkhd > mapped ? "mapping" : "heap");
    std::free(block);
#endif
    return 0;
}
