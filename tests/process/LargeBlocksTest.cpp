// Large blocks: mapped from the threshold on and given back the way they came,
// zero-filled, and usable to their last byte; arrays keep their contents as
// they grow across the threshold.

#include "process/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory_resource>

namespace {

TEST(LargeBlocks, MappedBlocksAreZeroFilledAndWholeToTheirLastByte)
{
    // Sizes that are not whole pages, small or huge, as arrays ask for them.
    for (std::size_t bytes : {std::size_t(1), std::size_t(4097), tv::kLargeBlockThreshold + 3,
                              tv::kHugePageSize * 3 + 12345}) {
        SCOPED_TRACE(bytes);
        auto* block = static_cast<unsigned char*>(tv::MapLargeBlock(bytes));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block[0], 0);
        EXPECT_EQ(block[bytes - 1], 0);
        std::memset(block, 0xab, bytes);
        EXPECT_EQ(block[bytes - 1], 0xab);
#ifndef _WIN32
        // Starting on a huge page lets every whole 2 MiB of it be one.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % tv::kHugePageSize, 0u);
#endif
        tv::UnmapLargeBlock(block, bytes);
    }
    EXPECT_EQ(tv::MapLargeBlock(0), nullptr);
}

TEST(LargeBlocks, ArraysKeepTheirValuesAcrossTheThreshold)
{
    // Growing one value at a time moves the array from the heap into mappings
    // and between mappings; each block goes back by the size it was taken
    // with, which the sanitizer build checks.
    tv::LargeVector<std::uint32_t> values;
    const std::size_t count = tv::kLargeBlockThreshold / sizeof(std::uint32_t) * 3;
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(static_cast<std::uint32_t>(i * 2654435761u));
    for (std::size_t i = 0; i < count; i += 4099)
        ASSERT_EQ(values[i], static_cast<std::uint32_t>(i * 2654435761u)) << i;
    values.resize(10);
    values.shrink_to_fit();
    EXPECT_EQ(values[9], 9u * 2654435761u);

    // A block the allocator cannot have is reported as such.
    tv::LargeBlockAllocator<double> allocator;
    EXPECT_THROW(static_cast<void>(allocator.allocate(SIZE_MAX / 4)), std::bad_alloc);
}

TEST(LargeBlocks, AnArenaOnLargeBlocksHandsOutAlignedObjects)
{
    tv::LargeBlockResource blocks;
    std::pmr::monotonic_buffer_resource arena(tv::kLargeBlockThreshold, &blocks);
    // More than the first block holds, so the arena takes a second one.
    for (int i = 0; i < 20000; ++i) {
        void* p = arena.allocate(120, 16);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
        std::memset(p, i & 0xff, 120);
    }
    struct alignas(64) Wide {
        char bytes[64];
    };
    void* wide = blocks.allocate(sizeof(Wide), alignof(Wide));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % alignof(Wide), 0u);
    blocks.deallocate(wide, sizeof(Wide), alignof(Wide));
}

} // namespace
