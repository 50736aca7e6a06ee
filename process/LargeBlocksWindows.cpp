#include "process/LargeBlocks.h"

#include <windows.h>

namespace tv {

// Windows gives large pages only to a user holding the lock-pages right, so
// the blocks are plain committed memory, zero-filled like the mappings of
// other systems.
void* MapLargeBlock(std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    return ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void UnmapLargeBlock(void* block, std::size_t) noexcept
{
    if (block)
        ::VirtualFree(block, 0, MEM_RELEASE);
}

} // namespace tv
