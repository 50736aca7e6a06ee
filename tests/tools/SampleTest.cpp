// The bundled sample model is what the generator writes today.

#include "tests/support/TestFiles.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

TEST(Sample, CommittedFileMatchesTheGenerator)
{
#ifdef _WIN32
    // The generated bytes depend on how the platform's math library rounds sines and cosines, so
    // only a Linux build can match the committed file.
    GTEST_SKIP() << "the sample is generated on Linux: Windows' math library rounds some of the generator's "
                    "sines and cosines differently in the last bit";
#endif
    auto committed = tvtest::readFileBytes(TARVEXV_SOURCE_DIR "/samples/sample-plant.bin");
    // Whole-buffer equality: one differing or missing byte fails the test.
    EXPECT_TRUE(committed == tvw::samplePlantBytes())
        << "samples/sample-plant.bin is stale: run tarvexv-gensample samples/sample-plant.bin";
}
