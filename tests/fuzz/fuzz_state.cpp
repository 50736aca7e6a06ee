// Reads arbitrary bytes as the saved show/hide state and applies its records.
#include "tests/fuzz/FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tvtest::readArbitraryState(data, size);
    return 0;
}
