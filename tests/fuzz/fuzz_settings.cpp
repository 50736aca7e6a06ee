// Reads arbitrary bytes as the settings text and loads them into the record.
#include "tests/fuzz/FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tvtest::readArbitrarySettings(data, size);
    return 0;
}
