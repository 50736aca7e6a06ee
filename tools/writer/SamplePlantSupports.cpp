// The supports and loads of the sample plant, with their results. The pump
// nozzle at 10 and the tank nozzle at 190 are anchors; the riser and the rack
// carry springs, rod hangers and restraints; the drain and the vent are small
// bore. Seismic groups: 1 pump area, 2 pipe rack, 3 tank area (a record holds
// the group as a negative value).

#include "tools/writer/SamplePlantLayout.h"
#include "tools/writer/SupportWriter.h"
#include "resultsfile/SectionTags.h"

namespace tvw {
namespace {

constexpr std::int32_t kPumpArea = -1, kRack = -2, kTankArea = -3;

const SamplePoint kUp{0, 0, 1}, kDown{0, 0, -1}, kEast{1, 0, 0}, kNorth{0, 1, 0};

// Result texts of one SUP_RES section; a CR separates the lines of a text.
class ResultTexts {
public:
    SupportResultEntryData entry(std::int32_t status, const std::string& text)
    {
        return {status, names_.add(text)};
    }
    const std::string& text() const { return names_.text(); }

private:
    NameText names_;
};

} // namespace

SampleSections sampleSupportSections(const SampleLayout& l)
{
    auto n = [&](const char* label) { return l.node(label); };
    auto dir = [&](const SamplePoint& d) { return l.direction(d); };
    SampleSections out;

    // Movement indicators on the rack and at the cold spring; the type-2 record
    // is an output point of another kind that draws nothing.
    out.emplace_back("TOUT", toutBody({{1, n("90"), "MI-1"}, {2, n("120"), "OUT-2"}, {1, n("140"), "MI-3"}}));

    // Local weights (N): the two valve bodies and the drain valve.
    out.emplace_back("WGHT", weightBody({{n("30"), {0, 0, -1850}},
                                         {n("40"), {0, 0, -2420}},
                                         {n("200"), {0, 0, -160}}}));
    // Forces (N): the hose reaction at the tank and the vent valve's discharge.
    out.emplace_back("FORC", forceBody({{n("170"), {0, 0, -2500}}, {n("300"), {0, 0, -900}}}));

    // Anchors: the two nozzles, and the base plate of the rack post, which acts
    // as a support.
    out.emplace_back("ANCH", anchorBody({{n("10"), kPumpArea, 0, "A-1 pump nozzle"},
                                         {n("190"), kTankArea, 0, "A-2 tank nozzle"},
                                         {n("B1"), kRack, 1, "BP-1 base plate"}}));

    out.emplace_back("WLDS", weldBody({{n("20"), "W-01"}, {n("60"), "W-02"}, {n("110"), "W-03"}, {n("160"), "W-04"}}));

    // Springs: data[1] is the spring rate (N/mm), 0 for a constant spring;
    // data[0] the load (N), data[2..4] cold load, travel, range (mm).
    out.emplace_back("SPRH",
                     springBody({
                         {n("60"), kPumpArea, 1, {6800, 45.f, 7100, 12, 50}, "VH-101"},    // variable hanger
                         {n("150"), kTankArea, 2, {9400, 60.f, 9900, 18, 50}, "VH-102"},   // double variable hanger
                         {n("120"), kRack, 1, {7300, 0.f, 7300, 31, 100}, "CH-103"},       // constant hanger
                         {n("140"), kRack, 2, {11200, 0.f, 11200, 24, 100}, "CH-104"},     // double constant hanger
                         {n("20"), kPumpArea, -1, {5100, 80.f, 4700, -5, 25}, "VS-105"},   // variable support
                         {n("230"), 0, -2, {1400, 20.f, 1500, -4, 25}, "VS-106"},          // double variable support
                         {n("220"), 0, -1, {900, 0.f, 900, 9, 50}, "CS-107"},              // constant support
                     }));

    out.emplace_back("RODH", rodHangerBody({{n("90"), kRack, 1, "RH-201"}, {n("100"), kRack, 2, "RH-202"}}));

    // Struts: length, stiffness (N/mm), pin clearance (mm).
    out.emplace_back("STRT", strutBody({{n("50"), kPumpArea, dir(kNorth), {850, 2.5e5f, 0.5f}, "ST-301"},
                                        {n("130"), kRack, dir(kEast), {600, 2.5e5f, 0.5f}, "ST-302"}}));

    // Dampers; the second has no seismic value (its switch is not 1).
    out.emplace_back("DAMP", damperBody({{n("150"), kTankArea, 1, "VD-401"}, {n("30"), kPumpArea, 0, "VD-402"}}));

    // Snubbers: stroke, load rating (kN), setting (mm).
    out.emplace_back("SNUB", snubberBody({{n("70"), kRack, dir(kNorth), {100, 50, 50}, "SN-501"},
                                          {n("160"), kTankArea, dir(kEast), {100, 30, 40}, "SN-502"}}));

    out.emplace_back("DGAP", gapBody({{n("100"), kRack, dir(kNorth), "GP-601"}, {n("200"), 0, dir(kEast), "GP-602"}}));

    // Second force table: the vent valve's reaction and the hose's pull.
    out.emplace_back("DFRC", massForceBody({{n("310"), dir(kDown), "RV thrust"}, {n("180"), dir(kDown), "Hose pull"}}));

    // Restraints of several types and direction forms. `direction` is the file
    // value: 0 a global axis, k > 0 DIRV k as the local axis, k < 0 DIRV -k as is.
    const std::int32_t up = dir(kUp) + 1, down = dir(kDown) + 1, east = dir(kEast) + 1;
    out.emplace_back("RSTR", restraintBody({
                                 {n("110"), kRack, 3, 0, 1, "SL-701"},     // sliding shoe on the rack steel
                                 {n("80"), kRack, 7, east, 0, "GD-702"},   // guide along the rack
                                 {n("130"), kRack, 2, 0, 0, "LS-703"},     // line stop (global Y)
                                 {n("50"), kPumpArea, 2, up, 0, "RS-704"}, // lateral, about the riser's axis
                                 {n("240"), 0, 3, -down, 2, "RS-705"},     // one-sided, resting on the floor
                                 {n("300"), kTankArea, 4, 0, 3, "RR-706"}, // rotational about X
                                 {n("210"), 0, 1, 0, 0, "RS-707"},         // lateral (global X)
                             }));

    out.emplace_back(tv::kSeismicGroupsTag, seismicGroupBody({"Pump area", "Pipe rack", "Tank area"}));

    // Support and valve results, one entry per record of each section above.
    ResultTexts t;
    const char ok[] = "Load within rating";
    std::vector<SupportResultBlockData> blocks = {
        {"ANCH", {t.entry(0, "Nozzle loads within allowable\rFx 3.1 kN  Fy 0.8 kN  Fz -7.9 kN"),
                  t.entry(0, "Nozzle loads within allowable"), t.entry(0, "")}},
        {"SPRH", {t.entry(0, ok), t.entry(1, "Travel exceeds spring range\rTravel 18 mm, range 50 mm\rLoad variation 31 %"),
                  t.entry(0, ok), t.entry(0, ok), t.entry(0, ok), t.entry(0, ok), t.entry(0, ok)}},
        {"RODH", {t.entry(0, ok), t.entry(0, ok)}},
        {"STRT", {t.entry(0, ok), t.entry(0, ok)}},
        {"DAMP", {t.entry(0, ok), t.entry(0, ok)}},
        {"SNUB", {t.entry(0, ok), t.entry(0, "Load 21 kN of 30 kN rated\rSetting 40 mm, travel 12 mm")}},
        {"DGAP", {t.entry(0, "Gap closed in operation"), t.entry(0, "Gap open")}},
        {"RSTR", {t.entry(0, "Lift-off in operation"), t.entry(0, ok), t.entry(0, ok), t.entry(0, ok), t.entry(0, ok),
                  t.entry(0, ok), t.entry(0, ok)}},
        {"VALV", {t.entry(0, "Acceleration 0.4 g"), t.entry(2, "Actuator acceleration 3.2 g above 3.0 g"),
                  t.entry(0, "Acceleration 0.2 g"), t.entry(0, "")}},
    };
    out.emplace_back("SUP_RES", supportResultBody(blocks, t.text()));

    // Small bore: the drain and the vent with their valves.
    std::vector<std::int32_t> marks;
    for (const char* label : {"200", "210", "300", "310"}) {
        std::int32_t code = l.entryEndingAt(label).code;
        marks.push_back(smallBoreMark(code >> 16, code & 0xffff));
    }
    out.emplace_back("SBPS", smallBoreBody(marks));

    // Seismic category per entry: I for the discharge line, II for the drain and
    // the vent, none for the steel.
    std::vector<std::int32_t> categories;
    for (const SampleEntry& e : l.entries)
        categories.push_back(e.branch == 0 ? 1 : e.branch == 3 ? 0 : 2);
    out.emplace_back("SCTG", seismicCategoryBody(categories));
    return out;
}

} // namespace tvw
