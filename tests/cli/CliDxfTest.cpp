// The batch tool's dxf command: a drawing dxflib reads, and clean failures.

#include "app/cli/CliCommands.h"
#include "tests/support/TestFiles.h"
#include "tools/writer/SamplePlant.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

struct CliResult {
    int status;
    std::string err;
};

CliResult run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = tv::runCli(args, out, err);
    EXPECT_TRUE(out.str().empty());
    return {status, err.str()};
}

struct Counter : DL_CreationAdapter {
    void addPoint(const DL_PointData&) override { ++points; }
    void addText(const DL_TextData&) override { ++texts; }
    int points = 0, texts = 0;
};

class CliDxf : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() / ("tarvexv-clidxf-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    tvtest::TempFile sample_{tvw::samplePlantBytes()};
};

} // namespace

TEST_F(CliDxf, WritesTheSampleDrawing)
{
    const std::string out = (dir_ / "sample.dxf").string();
    const CliResult r = run({"dxf", sample_.path(), out});
    EXPECT_EQ(r.status, 0) << r.err;
    Counter c;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(out, &c));
    EXPECT_GT(c.points, 0);
    EXPECT_GT(c.texts, c.points - 1);
}

TEST_F(CliDxf, FailuresExitWithOneAndWriteNothing)
{
    const std::string blocked = (dir_ / "taken.dxf").string();
    std::filesystem::create_directories(blocked);
    const std::string outs[] = {(dir_ / "missing" / "out.dxf").string(), blocked};
    for (const auto& out : outs) {
        const CliResult r = run({"dxf", sample_.path(), out});
        EXPECT_EQ(r.status, 1) << out;
        EXPECT_NE(r.err.find("Create DXF file - error."), std::string::npos) << r.err;
    }
    // A file that is not a results file: the load fails, nothing is written.
    tvtest::TempFile junk(std::vector<std::uint8_t>(64, 'x'));
    const std::string out = (dir_ / "junk.dxf").string();
    EXPECT_EQ(run({"dxf", junk.path(), out}).status, 1);
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);  // only the folder in the way

    EXPECT_EQ(run({"dxf", sample_.path()}).status, 2);
    EXPECT_EQ(run({"dxf", sample_.path(), out, "extra"}).status, 2);
}
