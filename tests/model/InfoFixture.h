#pragma once
// A small plant for the information texts, written with the plant builder:
//
//   10 (0,0,0) -pipe x 2000- 20 -mitred bend x->y, R 300- 30 -valve y 500-
//   LONGLAB1 -pipe y 1000- " 40" (a label with a leading space)
//   positions: 0 pipe@10, 1 bend@20, 2 valve@30, 3 pipe@LONGLAB1, 4 end@40
//
// A named anchor and an unnamed weld stand on node 20. Load case 1 holds two
// displacement forms, one acceleration form, two stress tables (the bend exactly
// at its allowable in the first, above it in the second) and one break at 20.

#include "model/Plant.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/ResultsWriter.h"
#include "tools/writer/SupportWriter.h"

#include <memory>
#include <string>

namespace tvtest {

struct InfoPlant {
    tvw::PlantBuilder builder{plant()};

    static tvw::PlantLayout plant()
    {
        tvw::PlantLayout p;
        p.systems = {"SYS"};
        p.materials = {"STEEL"};
        p.sections = {{"P", 200.0f, 10.0f, "STEEL", false}};
        tvw::PlantBranch b;
        b.startNode = "10";
        b.elements = {tvw::plantPipe("20", {1, 0, 0}, 2000.0, "P"),
                      tvw::plantBend("30", {1, 0, 0}, {0, 1, 0}, 300.0, "P", 1, 3),
                      tvw::plantValve("LONGLAB1", {0, 1, 0}, 500.0, "P", "GATE V1"),
                      tvw::plantPipe(" 40", {0, 1, 0}, 1000.0, "P")};
        p.branches = {b};
        return p;
    }

    // Result item of each NLAB node: its 0-based place in the label list.
    std::int32_t item(const std::string& label) const { return builder.nodeIndex(label) - 1; }

    std::vector<std::uint8_t> bytes() const
    {
        namespace wr = tvw::results;
        tvw::PlantBuilder b = builder;
        const std::int32_t n20 = item("20");
        b.addSection("ANCH", tvw::anchorBody({{n20, 0, 0, "A1"}}));
        b.addSection("WLDS", tvw::weldBody({{n20}}));
        tvw::ResultsFileWriter w = b.write();
        w.section("RESL", wr::reslBody({{"Operating"}}));
        wr::beginLoadCase(w, 1);

        const auto items = static_cast<std::int32_t>(builder.labels().size());
        wr::DisplacementForms d;
        d.itemCount = items;
        d.names = {"Thermal", "Weight"};
        d.namePieces = {0, 1};
        for (int form = 0; form < 2; ++form)
            for (std::int32_t n = 0; n < items; ++n) {
                const bool at20 = n == n20;
                const float t[3] = {form == 0 && at20 ? 1.5f : 0.0f, form == 0 && at20 ? -2.25f : 0.0f,
                                    form == 1 && at20 ? -3.25f : 0.0f};
                d.values.insert(d.values.end(), {t[0], t[1], t[2], 0.0f, 0.0f, 0.0f});
            }
        w.section("DSPL", wr::dsplBody(d));

        wr::DisplacementForms a;
        a.itemCount = items;
        a.names = {"Seismic X"};
        a.namePieces = {0};
        for (std::int32_t n = 0; n < items; ++n)
            a.values.insert(a.values.end(), {n == n20 ? 0.5f : 0.0f, n == n20 ? 0.25f : 0.0f, 0.0f});
        w.section("ACCE", wr::acceBody(a));

        wr::StressTableData sustained;
        sustained.title = "Sustained";
        sustained.pipes = {{50, 60, 55, 100}, {10, 20, 15, 40}};
        sustained.bends = {{100, 150, 120, 150}};
        w.section("STRS", wr::strsBody(sustained));
        wr::StressTableData expansion;
        expansion.title = "Expansion";
        expansion.pipes = {{1, 2, 3, 4}, {5, 6, 7, 8}};
        expansion.bends = {{300, 200, 250, 200}};
        w.section("STRS", wr::strsBody(expansion));

        w.section("HELB", wr::helbBody({{n20 + 1, 2, 1}}, {"Break at 20"}, "Breaks"));
        return w.bytes();
    }

    std::unique_ptr<Plant> load() const
    {
        auto model = std::make_unique<Plant>();
        tv::BinFile file(bytes());
        if (!model->Load(file))
            return nullptr;
        return model;
    }
};

} // namespace tvtest
