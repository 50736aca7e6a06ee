// The file a plant is loaded from: what a failed open or load says and keeps,
// and that other load cases come from the bytes of the load even when the
// file has been written again since.

#include "model/PlantFile.h"
#include "tests/support/TestFiles.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

void Overwrite(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The sample plant, loaded from a file of its own.
class LoadedSample : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(file.Open(on.path()));
        ASSERT_TRUE(file.Load(model, {}, "sample.bin")) << file.Problem();
        ASSERT_GE(model.LoadCases().size(), 2u);
    }

    const std::vector<std::uint8_t> sample = tvw::samplePlantBytes();
    tvtest::TempFile on{sample};
    Plant model;
    PlantFile file;
};

TEST_F(LoadedSample, FailuresSayWhyAndKeepTheLoadedBytes)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;   // none: the file does not exist
        const char* problem;               // the start of Problem()
    } const cases[] = {
        {"missing file", {}, "The results file cannot be read."},
        {"not a results file", std::vector<std::uint8_t>(64, 'x'), "Cannot load other.bin:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = tvtest::uniqueTempPath("plantfile-", ".bin");
        if (!c.bytes.empty())
            Overwrite(path, c.bytes);
        const bool opened = file.Open(path);
        const bool loaded = opened && file.Load(model, {}, "other.bin");
        EXPECT_FALSE(loaded);
        EXPECT_EQ(file.Problem().rfind(c.problem, 0), 0u) << file.Problem();
        std::remove(path.c_str());
        // The plant and the bytes it was built of are still there.
        ASSERT_GT(model.ElementCount(), 0);
        EXPECT_TRUE(file.ReadLoadCase(model, 2)) << file.Problem();
    }
}

TEST_F(LoadedSample, LoadCasesComeFromTheBytesOfTheLoad)
{
    EXPECT_TRUE(file.Unchanged(on.path()));

    // The analysis writes the file again, here with bytes that are no results file.
    Overwrite(on.path(), std::vector<std::uint8_t>(sample.size() / 2, 0));
    EXPECT_FALSE(file.Unchanged(on.path()));
    for (int loadCase : {2, 1}) {
        ASSERT_TRUE(file.ReadLoadCase(model, loadCase)) << file.Problem();
        EXPECT_GT(model.StressTableCount(), 0) << loadCase;
    }
}

} // namespace
