#pragma once
// The small result plant of the model tests with stress tables, displacement
// and acceleration forms, read into a model for the results table's rows.

#include "model/tables/ResultTableRows.h"
#include "tests/model/ResultFixture.h"

#include <set>

namespace tvtest {

// Positions 0..5: pipe(10) pipe(20) bend(30) end(40) pipe(30) end(50); one tee
// at "30". Stress table 0 "Sustained" gives the ratios
//   pipe 0: 1.0   pipe 1: 0.4   bend 2: 0.95   pipe 4: 0.9   tee: 0.75
// table 1 has no title and low values. Displacement form 0 moves node n by
// (n + 1, 0, 0) mm and turns it by 0.01 (n + 1) rad about x; form 1 is zero.
// Acceleration form 0 is node n: (0, n + 1, 0) g.
class TableModel {
public:
    TableModel()
    {
        auto& e = plant.elements.elements;
        e[1].teeCode = 0x3002;
        e[2].teeCode = 0x3001;
        e[4].teeCode = 0x3001;
        model.TeeNodes().push_back({"30", "30", {}});
        model.SetResultElements(&plant.elements);
        namespace wr = tvw::results;
        auto w = plant.file();
        wr::beginLoadCase(w, 1);
        wr::StressTableData t;
        t.pipes = {{100, 200, 150, 200}, {50, 120, 60, 300}, {180, 80, 90, 200}};
        t.bends = {{190, 10, 20, 200}};
        t.tees = {{150, 7, 8, 200}};
        t.title = "Sustained";
        w.section("STRS", wr::strsBody(t));
        const wr::StressValues low = {10, 10, 10, 200};
        wr::StressTableData quiet;
        quiet.pipes = {low, low, low};
        quiet.bends = {low};
        quiet.tees = {low};
        w.section("STRS", wr::strsBody(quiet));

        wr::DisplacementForms d;
        d.itemCount = plant.nodeCount();
        d.namePieces = {0, 1};
        d.names = {"Weight", ""};
        for (int f = 0; f < 2; ++f)
            for (int n = 0; n < d.itemCount; ++n) {
                const float k = f == 0 ? static_cast<float>(n + 1) : 0.0f;
                const float item[6] = {k, 0, 0, 0.01f * k, 0, 0};
                d.values.insert(d.values.end(), item, item + 6);
            }
        w.section("DSPL", wr::dsplBody(d));

        wr::DisplacementForms a;
        a.itemCount = plant.nodeCount();
        a.namePieces = {0};
        a.names = {"Seismic"};
        for (int n = 0; n < a.itemCount; ++n) {
            const float item[3] = {0, static_cast<float>(n + 1), 0};
            a.values.insert(a.values.end(), item, item + 3);
        }
        w.section("ACCE", wr::acceBody(a));
        loaded = readForms(model, w.bytes(), 1);
    }

    tv::TableSource source()
    {
        return {model, plant.elements, [this](std::int32_t i) { return mitred.count(i) > 0; },
                [this](std::int32_t i) { return selected.count(i) > 0; }};
    }

    ResultPlant plant;
    Plant model;
    bool loaded = false;
    std::set<std::int32_t> mitred;
    std::set<std::int32_t> selected;
};

} // namespace tvtest
