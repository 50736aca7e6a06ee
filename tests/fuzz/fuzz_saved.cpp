// Reads arbitrary bytes as a results file's saved annotations and view.
#include "tests/fuzz/FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tvtest::readArbitrarySavedView(data, size);
    return 0;
}
