// Damaged and cut-short results files: a load either stands whole (and says
// what it could not read) or fails and leaves no half model; whatever consumes
// the model afterwards comes to no harm.

#include "model/Plant.h"
#include "tests/fuzz/FuzzLoad.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

namespace {

struct QuietSink : tv::MessageSink {
    void showMessage(const std::string&, const std::string&) override {}
};

// Where the sections of a well-formed file begin and end, found by walking
// their framing: a cut there leaves whole sections only.
std::set<std::size_t> sectionBoundaries(const std::vector<std::uint8_t>& bytes)
{
    std::set<std::size_t> at = {16};
    std::size_t p = 16;
    while (p + 12 <= bytes.size()) {
        std::int32_t length = 0;
        std::memcpy(&length, bytes.data() + p + 8, 4);
        if (std::memcmp(bytes.data() + p, "SUP_", 4) == 0 && std::memcmp(bytes.data() + p, "SUP_RES", 7) != 0)
            ADD_FAILURE() << "the walk does not know the extra block of SUP_ sections";
        if (std::memcmp(bytes.data() + p, "SUP_RES", 7) == 0)
            return at;  // read by its own structure: the boundaries after it are not known here
        p += 12 + static_cast<std::size_t>(length);
        at.insert(p);
    }
    return at;
}

void expectEmpty(const Plant& m, const std::string& trace)
{
    EXPECT_EQ(m.ElementCount(), 0) << trace;
    EXPECT_EQ(m.GetElement(0), nullptr) << trace;
    EXPECT_TRUE(m.Supports().empty()) << trace;
    EXPECT_TRUE(m.Categories().empty()) << trace;
    EXPECT_TRUE(m.Tees().empty()) << trace;
    EXPECT_TRUE(m.BranchStarts().empty()) << trace;
}

} // namespace

TEST(DamagedFile, ACutShortFileLoadsWhatItHoldsAndSaysSo)
{
    const auto full = tvw::samplePlantBytes();
    const auto boundaries = sectionBoundaries(full);
    ASSERT_GT(boundaries.size(), 10u);
    const std::size_t lastKnown = *boundaries.rbegin();
    int warned = 0, failed = 0;
    for (std::size_t cut = 17; cut < full.size(); cut += 23) {
        const std::string trace = "cut at byte " + std::to_string(cut);
        std::vector<std::uint8_t> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        Plant m;
        QuietSink sink;
        m.SetMessageSink(&sink);
        tv::BinFile file(bytes);
        if (!m.Load(file)) {
            ++failed;
            expectEmpty(m, trace);
            continue;
        }
        if (cut <= lastKnown && boundaries.count(cut) == 0) {
            ++warned;
            ASSERT_FALSE(m.LoadWarnings().empty()) << trace;
            EXPECT_NE(m.LoadWarnings().front().find("incomplete"), std::string::npos)
                << trace << ": " << m.LoadWarnings().front();
        }
    }
    // The cut points cover both outcomes.
    EXPECT_GT(warned, 0);
    EXPECT_GT(failed, 0);

    // The whole file has nothing to warn about.
    Plant whole;
    tv::BinFile file(full);
    ASSERT_TRUE(whole.Load(file));
    EXPECT_TRUE(whole.LoadWarnings().empty()) << whole.LastWarning();
}

TEST(DamagedFile, TheWarningNamesTheSectionInTheTextLanguage)
{
    const auto full = tvw::samplePlantBytes();
    // Cut inside the last section whose start the walk knows, a few bytes into its body.
    const auto boundaries = sectionBoundaries(full);
    const std::size_t start = *std::prev(boundaries.end(), 2);
    std::vector<std::uint8_t> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(start + 12 + 2));
    const std::string tag(reinterpret_cast<const char*>(full.data() + start), 4);

    for (const bool russian : {false, true}) {
        tv::setRussianTexts(russian);
        Plant m;
        tv::BinFile file(bytes);
        const bool loaded = m.Load(file);
        tv::setRussianTexts(false);
        if (!loaded)
            GTEST_SKIP() << "the sample's last known section is needed for the model";
        ASSERT_GE(m.LoadWarnings().size(), 1u);
        const std::string& w = m.LoadWarnings().front();
        EXPECT_NE(w.find("\"" + tag), std::string::npos) << w;
        EXPECT_NE(w.find(russian ? "неполон" : "incomplete"), std::string::npos) << w;
    }
}

TEST(DamagedFile, RandomDamageNeverHarmsALoadOrWhatUsesIt)
{
    const auto full = tvw::samplePlantBytes();
    std::mt19937 random(20261213);
    int builtFailures = 0;
    for (int round = 0; round < 300; ++round) {
        auto bytes = full;
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int k = 0; k < changes; ++k) {
            const std::size_t at = 16 + random() % (bytes.size() - 16);
            // Counts and indices are where damage hurts most: whole int32 values.
            if (random() % 2) {
                const std::int32_t values[] = {-1, 0, 1, 12, 0x7fff, 0x10000, 0x7fffffff, -0x7fffffff - 1};
                const std::int32_t v = values[random() % 8];
                std::memcpy(bytes.data() + std::min(at, bytes.size() - 4), &v, 4);
            } else {
                bytes[at] = static_cast<std::uint8_t>(random());
            }
        }
        // The sanitizer build turns any harm into a failure here.
        tvtest::loadArbitraryBytes(bytes.data(), bytes.size());

        Plant m;
        QuietSink sink;
        m.SetMessageSink(&sink);
        tv::BinFile file(bytes);
        if (!m.Load(file)) {
            if (m.LastFailure() == LoadFailure::BuildFailed)
                ++builtFailures;
            expectEmpty(m, "round " + std::to_string(round));
        }
    }
    EXPECT_GT(builtFailures, 0) << "no damage reached the model build";
}

TEST(DamagedFile, LoadProgressClimbsAndReachesTheEndOnlyForABuiltModel)
{
    const auto whole = tvw::samplePlantBytes();
    auto notResults = whole;
    std::memcpy(notResults.data(), "NotABin!", 8);
    // Cut inside the model sections: the model pass fails.
    const std::vector<std::uint8_t> cutEarly(whole.begin(), whole.begin() + 400);
    struct Case {
        const char* what;
        const std::vector<std::uint8_t>& bytes;
        bool built;
        bool heard;
    };
    const Case cases[] = {
        {"the whole sample", whole, true, true},
        {"not a results file", notResults, false, false},
        {"cut inside the model sections", cutEarly, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> percents;
        ModelLoadOptions options;
        options.progress = [&](int percent) { percents.push_back(percent); };
        Plant m;
        QuietSink sink;
        m.SetMessageSink(&sink);
        tv::BinFile file(c.bytes);
        EXPECT_EQ(m.Load(file, options), c.built);
        EXPECT_EQ(!percents.empty(), c.heard);
        for (std::size_t k = 1; k < percents.size(); ++k)
            EXPECT_GT(percents[k], percents[k - 1]) << k;
        if (!percents.empty()) {
            EXPECT_EQ(percents.front(), 0);
            EXPECT_EQ(percents.back() == 100, c.built);
        }
    }
}
