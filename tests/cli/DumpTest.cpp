// The dump of the bundled sample: a plant whose elements join up, whose
// branches end in end points, and whose results follow the chosen load case.

#include "app/cli/CliCommands.h"
#include "app/cli/ModelJson.h"
#include "resultsfile/BinFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace {

nlohmann::json dumpSample(const std::vector<std::string>& extra = {})
{
    std::vector<std::string> args = {"dump", TARVEXV_SOURCE_DIR "/samples/sample-plant.bin"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(tv::runCli(args, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
}

double distance(const nlohmann::json& a, const nlohmann::json& b)
{
    double s = 0;
    for (int k = 0; k < 3; ++k)
        s += std::pow(a[k].get<double>() - b[k].get<double>(), 2);
    return std::sqrt(s);
}

} // namespace

TEST(Dump, SampleElementsFormConnectedBranches)
{
    auto doc = dumpSample();
    ASSERT_TRUE(doc["ok"].get<bool>());
    const auto& elements = doc["elements"];
    const auto& starts = doc["branchStarts"];
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(starts.back().get<std::size_t>(), elements.size());
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
        std::size_t first = starts[b], end = starts[b + 1];
        // Each branch closes with its end point, at the end of its last element.
        EXPECT_EQ(elements[end - 1]["class"], "Element");
        for (std::size_t i = first; i + 1 < end; ++i) {
            EXPECT_LT(distance(elements[i]["end"], elements[i + 1]["start"]), 1e-3)
                << "element " << i << " does not reach " << i + 1;
            EXPECT_GT(elements[i]["radius"].get<double>(), 0.0) << i;
        }
    }
    // Every tee stands where an element starts with its label.
    for (const auto& tee : doc["tees"]) {
        bool found = false;
        for (const auto& e : elements)
            found = found || (e["label"] == tee["label"] && distance(e["start"], tee["position"]) < 1e-3);
        EXPECT_TRUE(found) << tee.dump();
    }
    // Item numbers lie within their categories.
    const auto& categories = doc["categories"];
    for (const auto& e : elements)
        for (std::size_t c = 0; c < categories.size(); ++c)
            EXPECT_LE(e["categories"][c].get<std::size_t>(), categories[c]["items"].size());
}

TEST(Dump, LoadCaseSelectsItsResults)
{
    auto first = dumpSample();
    auto second = dumpSample({"--load-case", "2"});
    EXPECT_EQ(first["selectedLoadCase"], 1);
    EXPECT_EQ(second["selectedLoadCase"], 2);
    EXPECT_EQ(first["loadCases"], second["loadCases"]);
    EXPECT_NE(first["results"]["displacements"], second["results"]["displacements"]);
    auto none = dumpSample({"--load-case", "99"});
    EXPECT_EQ(none["selectedLoadCase"], -1);
}

// The dump is written a member, an element and a support at a time; what it
// writes is what the library lays out for the same document built whole.
TEST(Dump, TheWrittenDocumentIsTheOneBuiltWhole)
{
    const std::string sample = TARVEXV_SOURCE_DIR "/samples/sample-plant.bin";
    const std::vector<std::uint8_t> bytes = [&] {
        tv::BinFile f = tv::BinFile::open(sample);
        return std::vector<std::uint8_t>(f.data(), f.data() + f.length());
    }();
    const struct {
        const char* name;
        std::size_t keep;        // bytes of the sample the file keeps
        std::int32_t loadCase;   // 0: no load at all
        const char* failure;
    } cases[] = {
        {"the sample", bytes.size(), 1, nullptr},
        {"its load case 2", bytes.size(), 2, nullptr},
        {"a model never loaded", 0, 0, "nothing was read"},
        {"a file cut short", 5000, 1, "the file is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plant model;
        bool loaded = false;
        if (c.loadCase > 0) {
            tv::BinFile file(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + c.keep));
            loaded = model.Load(file) && (c.loadCase == 1 || model.ReadForms(file, c.loadCase));
        }
        nlohmann::ordered_json whole = tv::modelToJson(model, loaded);
        std::string failure;
        if (c.failure) {
            failure = c.failure;
            whole["failure"] = failure;
        }
        std::ostringstream written;
        tv::writeModelJson(model, loaded, c.failure ? &failure : nullptr, written);
        EXPECT_EQ(written.str(), whole.dump(1));
    }
}
