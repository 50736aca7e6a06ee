#pragma once
// Plants with supports for the support-building tests: files made with the
// plant builder, loaded through Plant::Load.

#include "app/cli/SupportJson.h"
#include "model/Plant.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/SupportWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tvtest {

// One branch along x, then y, then z, pipes of radius 0.1:
//   10 (0,0,0) -x- 20 (2,0,0) -y- 30 (2,2,0) -z- 40 (2,2,2)
// elements: 0 pipe@10, 1 pipe@20, 2 pipe@30, 3 branch end@40.
// DIRV: 1 = (1,0,0), 2 = (0,1,0), 3 = (0,0,1) (1-based as in the file).
inline tvw::PlantLayout axesPlant()
{
    tvw::PlantLayout p;
    p.systems = {"SYS"};
    p.materials = {"STEEL"};
    p.sections = {{"P", 0.2f, 0.01f, "STEEL", false}};
    tvw::PlantBranch b;
    b.startNode = "10";
    b.elements = {tvw::plantPipe("20", {1, 0, 0}, 2.0, "P"), tvw::plantPipe("30", {0, 1, 0}, 2.0, "P"),
                  tvw::plantPipe("40", {0, 0, 1}, 2.0, "P")};
    p.branches = {b};
    return p;
}

// The 0-based NLAB index of a label, as the support writer takes it.
inline std::int32_t nodeOf(const tvw::PlantBuilder& b, const std::string& label) { return b.nodeIndex(label) - 1; }

// Loads the builder's file; the model must build.
inline std::unique_ptr<Plant> loadPlant(const tvw::PlantBuilder& b)
{
    auto model = std::make_unique<Plant>();
    tv::BinFile file(b.bytes());
    EXPECT_TRUE(model->Load(file)) << model->LastFailureDetail();
    return model;
}

inline std::vector<std::string> classesOf(const Plant& m)
{
    std::vector<std::string> out;
    for (const auto& s : m.Supports())
        out.push_back(tv::supportClassName(*s));
    return out;
}

} // namespace tvtest

// Vectors compare component-wise with a small tolerance.
#define EXPECT_SVEC_NEAR(v, ex, ey, ez)                  \
    do {                                                 \
        const tv::SVec3 v_ = (v);                        \
        EXPECT_NEAR(v_.x, (ex), 1e-5f) << #v;            \
        EXPECT_NEAR(v_.y, (ey), 1e-5f) << #v;            \
        EXPECT_NEAR(v_.z, (ez), 1e-5f) << #v;            \
    } while (0)
