#include "process/LargeBlocks.h"

#include <cstdint>

#include <sys/mman.h>

namespace tv {

namespace {

constexpr std::size_t kSmallPage = 4096;

// The mapping covers whole small pages: rounding up to a huge page would make
// the kernel fill the rest of the last one as soon as the array touches it.
std::size_t wholePages(std::size_t bytes) { return (bytes + kSmallPage - 1) / kSmallPage * kSmallPage; }

} // namespace

void* MapLargeBlock(std::size_t bytes)
{
    if (bytes == 0 || bytes > SIZE_MAX - 2 * kHugePageSize)
        return nullptr;
    const std::size_t size = wholePages(bytes);
    // A mapping starts on a small page; one huge page more leaves room to cut
    // a block out of it that starts on a huge page, so that every whole 2 MiB
    // of it can be one.
    const std::size_t mapped = size + kHugePageSize;
    void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    if (aligned > start)
        ::munmap(raw, aligned - start);
    const std::uintptr_t tail = aligned + size;
    if (start + mapped > tail)
        ::munmap(reinterpret_cast<void*>(tail), start + mapped - tail);
    auto* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only a hint: a kernel without transparent huge pages keeps 4 KiB pages.
    ::madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
}

void UnmapLargeBlock(void* block, std::size_t bytes) noexcept
{
    if (block && bytes > 0)
        ::munmap(block, wholePages(bytes));
}

} // namespace tv
