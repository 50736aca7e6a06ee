// The pictures the batch tool draws, compared with stored ones: the sample and
// a generated plant in each style and in the stress, displacement, acceleration
// and eigen displays, with legends in both languages. A picture may differ from
// its baseline in a few pixels (rounding at an edge), not in what it shows. The
// comparison is ImageMagick's `compare`, a reader independent of the program.
// With TARVEXV_UPDATE_BASELINES=1 the pictures drawn become the new baselines;
// look at them before committing them.

#include "app/cli/RendererProcess.h"
#include "settings/RegFileStore.h"
#include "model/SavedStateStore.h"
#include "tests/cli/CliRun.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestFiles.h"
#include "tools/writer/LargePlant.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

const std::string kBaselines = TARVEXV_SOURCE_DIR "/tests/baselines";
const std::string kSample = TARVEXV_SOURCE_DIR "/samples/sample-plant.bin";
constexpr int kWidth = 400;
constexpr int kHeight = 300;
// Pixels farther than the fuzz from the baseline's that a picture may have:
// 0.3 % of it.
constexpr long kAllowedPixels = kWidth * kHeight * 3 / 1000;

// How many pixels of `picture` differ from `baseline` by more than the fuzz;
// -1, with ImageMagick's words in `said`, when it could not compare them.
long differingPixels(const std::string& picture, const std::string& baseline, std::string& said)
{
    const std::string command = std::string("'") + TARVEXV_COMPARE + "' -metric AE -fuzz 8% '" + picture + "' '" +
                                baseline + "' null: 2>&1";
    std::FILE* p = popen(command.c_str(), "r");
    if (!p)
        return -1;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
        said.append(buffer, n);
    const int status = pclose(p);
    char* end = nullptr;
    const long count = std::strtol(said.c_str(), &end, 10);
    // Exit status 0: alike, 1: different; anything else is a failure to compare.
    if (status == -1 || end == said.c_str() || (status != 0 && WEXITSTATUS(status) != 1))
        return -1;
    return count;
}

} // namespace

TEST(BaselinePictures, EachStyleAndDisplayLooksAsItsBaseline)
{
    if (std::string(TARVEXV_RENDER).empty() || std::string(TARVEXV_COMPARE).empty())
        GTEST_SKIP() << "the picture renderer is built with the viewer, and ImageMagick compares the pictures";
    const std::string folder = tvtest::makeTempFolder("tarvexv-baselines-");
    // Settings and show/hide choices of the test's own, no display.
    tvtest::ScopedEnv settings(tv::kSettingsFileVariable, (folder + "/settings.reg").c_str());
    tvtest::ScopedEnv state(tv::kStateFileVariable, (folder + "/state.ssd").c_str());
    tvtest::ScopedEnv renderer(tv::kRendererVariable, TARVEXV_RENDER);
    tvtest::ScopedEnv noDisplay("DISPLAY", nullptr);
    tvtest::ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);

    tvw::LargePlantOptions options;
    options.elements = 300;
    options.branches = 6;
    options.seed = 3;
    const std::string plant = folder + "/plant.bin";
    ASSERT_TRUE(tvw::saveLargePlant(plant, options));

    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> options;
    };
    const std::vector<Case> cases = {
        {"sample-solid", kSample, {}},
        {"sample-lines", kSample, {"--style", "lines"}},
        {"sample-wireframe-top", kSample, {"--style", "wireframe", "--view", "top"}},
        {"sample-stresses-en", kSample, {"--display", "stresses"}},
        {"sample-stresses-ru", kSample, {"--display", "stresses", "--language", "ru"}},
        {"sample-displacements", kSample, {"--display", "displacements", "--view", "front"}},
        {"sample-accelerations-ru", kSample, {"--display", "accelerations", "--language", "ru"}},
        {"sample-eigen", kSample, {"--display", "eigen:2"}},
        {"plant-solid", plant, {}},
        {"plant-stresses-ru", plant, {"--display", "stresses", "--language", "ru", "--view", "top"}},
        {"plant-eigen", plant, {"--display", "eigen"}},
    };
    const bool update = std::getenv("TARVEXV_UPDATE_BASELINES") != nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = folder + "/" + c.name + ".png";
        std::vector<std::string> args = {"render", c.file, picture, "--size",
                                         std::to_string(kWidth) + "x" + std::to_string(kHeight)};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const tvtest::CliRun run = tvtest::runCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string baseline = kBaselines + "/" + c.name + ".png";
        if (update) {
            fs::create_directories(kBaselines);
            fs::copy_file(picture, baseline, fs::copy_options::overwrite_existing);
            continue;
        }
        ASSERT_TRUE(fs::exists(baseline)) << "no baseline " << baseline;
        std::string said;
        const long differing = differingPixels(picture, baseline, said);
        ASSERT_GE(differing, 0) << said;
        EXPECT_LE(differing, kAllowedPixels) << "pixels unlike the baseline's; the picture drawn is " << picture;
    }
    if (!HasFailure())
        fs::remove_all(folder);
}
