// The results part of the batch tool's JSON document.

#include "app/cli/ModelJson.h"
#include "tests/model/ResultFixture.h"

#include <gtest/gtest.h>

using tvtest::ResultPlant;
using tvtest::readForms;
namespace wr = tvw::results;

TEST(ResultJson, ResultsOfTheSelectedLoadCase)
{
    // The fixture's element list gives six positions for the five nodes.
    ResultPlant plant;
    Plant model;
    model.SetResultElements(&plant.elements);
    auto w = plant.file();
    wr::beginLoadCase(w, 1);
    wr::DisplacementForms d;
    d.itemCount = 5;
    d.namePieces = {0};
    // Node n has x = 0.1 n, so the largest displacement is 0.4, at node 4.
    for (int n = 0; n < 5; ++n)
        d.values.insert(d.values.end(), {0.1f * n, 0, 0, 0, 0, 0});
    d.names = {"Deadweight"};
    w.section("DSPL", wr::dsplBody(d));
    // Five nodes of six values each: 30 floats.
    w.section("CFRE", wr::vectorFormsBody(1, 5, std::vector<float>(30, 2.0f), {"c"}));
    w.section("STRS", wr::strsBody({{{1, 2, 3, 4}}, {}, {}, {}, "Sustained"}));
    // Node 2 carries label "20", whose first element is position 1, starting at (1, 0, 0).
    w.section("HELB", wr::helbBody({{2, 2, 1}}, {"B1"}, "Breaks"));
    ASSERT_TRUE(readForms(model, w.bytes(), 1));

    auto doc = tv::modelToJson(model, true);
    // The names come from the fixture's two load cases, each prefixed with its 1-based number.
    EXPECT_EQ(doc["loadCases"], nlohmann::ordered_json({"1.  Sustained", "2.  Thermal"}));
    EXPECT_EQ(doc["selectedLoadCase"], 1);
    const auto& r = doc["results"];
    const auto& form = r["displacements"]["forms"][0];
    EXPECT_EQ(form["name"], "Deadweight");
    EXPECT_EQ(form["largest"].get<double>(), 0.4);  // the float 0.4 printed to read back the same
    ASSERT_EQ(form["values"].size(), 6u);
    // Position 4 is node 2, so x is 0.2.
    EXPECT_EQ(form["values"][4], nlohmann::ordered_json({0.2, 0, 0}));  // position 4 is node 2
    EXPECT_EQ(r["accelerations"], nlohmann::ordered_json({{"forms", nlohmann::ordered_json::array()}}));
    EXPECT_EQ(r["complex"]["forms"][0]["values"][0].size(), 6u);
    const auto& table = r["stressTables"][0];
    EXPECT_EQ(table["title"], "Sustained");
    // The four values of the file's pipe record, padded with zeros to seven slots.
    EXPECT_EQ(table["records"][0], nlohmann::ordered_json({1, 2, 3, 4, 0, 0, 0}));
    EXPECT_TRUE(table["records"][3].is_null());  // a branch-end point
    const auto& item = r["breaks"][0]["items"][0];
    EXPECT_EQ(item["element"], 1);
    EXPECT_EQ(item["kind"], 2);
    EXPECT_EQ(item["name"], "B1");
    EXPECT_EQ(item["position"], nlohmann::ordered_json({1, 0, 0}));

    // A load case without a block: no results, and the selection is -1.
    ASSERT_TRUE(readForms(model, w.bytes(), 3));
    // The fixture writes blocks only for load case 1, and only two load cases exist, so case 3
    // reads no results.
    doc = tv::modelToJson(model, true);
    EXPECT_EQ(doc["selectedLoadCase"], -1);
    EXPECT_TRUE(doc["results"]["displacements"]["forms"].empty());
    EXPECT_TRUE(doc["results"]["stressTables"].empty());
}
