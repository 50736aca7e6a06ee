#pragma once
// Memory for the large arrays of a loaded plant, straight from the system.
//
// A freshly loaded plant touches tens of megabytes that nobody touched before,
// and on a kernel that gives transparent huge pages only to memory that asks
// for them each 4 KiB page costs a page fault of its own. Blocks from here are
// mappings of whole huge pages that ask for them, so the same bytes cost one
// fault per 2 MiB. Small blocks still come from the C++ heap: a mapping per
// small array would waste most of its huge page.

#include <cstddef>
#include <limits>
#include <memory_resource>
#include <new>
#include <vector>

namespace tv {

// Blocks of this size or more are mapped; smaller ones come from operator new.
constexpr std::size_t kLargeBlockThreshold = std::size_t(1) << 20;
// What a mapping is aligned on.
constexpr std::size_t kHugePageSize = std::size_t(2) << 20;

// A mapping of at least `bytes`, zero-filled, starting on a huge page; null
// when the system refuses. Each whole huge page of it can be one; the rest
// stays in small pages.
void* MapLargeBlock(std::size_t bytes);
// Gives back a block of MapLargeBlock with the size it was asked for.
void UnmapLargeBlock(void* block, std::size_t bytes) noexcept;

// The block a large array of `bytes` lives in: mapped from `kLargeBlockThreshold`
// on, from operator new below it. Throws std::bad_alloc when there is no memory.
inline void* AllocateArrayBlock(std::size_t bytes)
{
    if (bytes < kLargeBlockThreshold)
        return ::operator new(bytes);
    if (void* block = MapLargeBlock(bytes))
        return block;
    throw std::bad_alloc();
}
inline void FreeArrayBlock(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes < kLargeBlockThreshold)
        ::operator delete(block);
    else
        UnmapLargeBlock(block, bytes);
}

// Gives a block of AllocateArrayBlock back with the size it was taken with (the
// deleter of a unique_ptr to such a block).
struct ArrayBlockRelease {
    std::size_t bytes = 0;
    void operator()(void* block) const noexcept { FreeArrayBlock(block, bytes); }
};

// The allocator of arrays that may grow large (a standard allocator: the
// size a block was asked with chooses where it came from and goes back to).
template <class T> struct LargeBlockAllocator {
    using value_type = T;
    LargeBlockAllocator() noexcept = default;
    template <class U> LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned element type");
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateArrayBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeArrayBlock(p, n * sizeof(T)); }

    template <class U> bool operator==(const LargeBlockAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const LargeBlockAllocator<U>&) const noexcept { return false; }
};

// An array that may grow large.
template <class T> using LargeVector = std::vector<T, LargeBlockAllocator<T>>;

// The same blocks as a memory resource, the upstream of an arena that hands
// out many small objects from a few large blocks.
class LargeBlockResource final : public std::pmr::memory_resource {
private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__ && bytes < kLargeBlockThreshold)
            return ::operator new(bytes, std::align_val_t(alignment));
        return AllocateArrayBlock(bytes);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override
    {
        if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__ && bytes < kLargeBlockThreshold)
            ::operator delete(p, std::align_val_t(alignment));
        else
            FreeArrayBlock(p, bytes);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

} // namespace tv
