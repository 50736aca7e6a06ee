// Runs the whole load on arbitrary bytes: the model pass, the build and the
// forms pass of the first load cases.
#include "tests/fuzz/FuzzLoad.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tvtest::loadArbitraryBytes(data, size);
    return 0;
}
