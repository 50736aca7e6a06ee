#pragma once
// A small plant for the result tests: its element list as the result reading sees
// it, and a results file with its labels, element list and load cases, to which a
// test appends its load-case blocks.

#include "model/Plant.h"
#include "model/ResultElements.h"
#include "tools/writer/ResultsWriter.h"

#include <string>
#include <vector>

namespace tvtest {

// Two branches:  10 -pipe- 20 -pipe- 30 -bend- 40 |  30 -pipe- 50 |
// positions:      0        1         2         3     4          5
struct ResultPlant {
    ResultElementTable elements;
    std::vector<std::string> labels{"10", "20", "30", "40", "50"};
    std::vector<std::int32_t> nodes{0, 1, 2, 3, 2, 4};  // node of each position, 0-based

    ResultPlant()
    {
        const std::int32_t types[] = {1, 1, 2, 0, 1, 0};
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            ResultElementFacts f;
            f.type = types[j];
            f.label = labels[nodes[j]];
            f.start = {static_cast<float>(j), 0, 0};
            f.direction = {1, 0, 0};
            f.radius = 0.1f;
            elements.elements.push_back(f);
        }
    }

    // The labels, the element list and one load case per name.
    tvw::ResultsFileWriter file(const std::vector<std::string>& loadCases = {"Sustained", "Thermal"}) const
    {
        tvw::ResultsFileWriter w;
        w.section("NLAB", tvw::results::nlabBody(labels));
        std::vector<tvw::results::BranchEntry> entries;
        for (std::int32_t n : nodes)
            entries.push_back({n + 1, 0, 0, 1});
        w.section("BRCH", tvw::results::brchBody(2, entries));
        std::vector<tvw::results::LoadCaseEntry> cases;
        for (const auto& c : loadCases)
            cases.push_back({c, 0});
        w.section("RESL", tvw::results::reslBody(cases));
        return w;
    }

    std::int32_t positions() const { return static_cast<std::int32_t>(nodes.size()); }
    std::int32_t nodeCount() const { return static_cast<std::int32_t>(labels.size()); }
};

// Runs the forms pass of `model` over the bytes.
inline bool readForms(Plant& model, const std::vector<std::uint8_t>& bytes, std::int32_t loadCase)
{
    tv::BinFile file(bytes);
    return model.ReadForms(file, loadCase);
}

} // namespace tvtest
