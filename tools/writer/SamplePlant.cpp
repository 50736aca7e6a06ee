/*
 * Builds the bytes of the bundled sample plant in two passes. A builder made from the discharge
 * line alone supplies the positions of nodes 80, 150 and 110, where the drain, the vent and the
 * rack steel start. Those branches are then appended and a second builder is made from the whole
 * plant. Its labels, positions, direction table and entries are copied into a SampleLayout, and
 * the support and result writers work only from that layout. Their sections are added to the full
 * builder, supports first, before its bytes are returned.
 */
#include "tools/writer/SamplePlant.h"

#include "tools/writer/PlantBuilder.h"
#include "tools/writer/SamplePlantLayout.h"

#include <cmath>
#include <stdexcept>

namespace tvw {
namespace {

const Triple kUp{0, 0, 1}, kDown{0, 0, -1}, kEast{1, 0, 0}, kNorth{0, 1, 0};

const char kDN150[] = "DN150 168.3x7.1";
const char kDN200[] = "DN200 219.1x8.2";
const char kDN50[] = "DN50 60.3x3.9";
const char kDN25[] = "DN25 33.7x3.4";
const char kJacket[] = "DN80 jacket 88.9x3.2";

// Holds everything except the side branches, whose start points must first be read from a builder
// of this layout.
PlantLayout plantWithoutStartsOfSideBranches()
{
    PlantLayout p;
    p.systems = {"PUMP-DISCH", "DRAIN"};
    p.materials = {"P265GH", "X6CrNiMoTi17-12-2", "S235JR"};
    p.sections = {
        {kDN150, 168.3f, 7.1f, "P265GH", false},
        {kDN200, 219.1f, 8.2f, "P265GH", false},
        {kDN50, 60.3f, 3.9f, "P265GH", false},
        {kDN25, 33.7f, 3.4f, "X6CrNiMoTi17-12-2", false},
        {kJacket, 88.9f, 3.2f, "P265GH", true},
    };
    p.beamSections = {{"HEB200", 7810.f, 5.696e7f, 2.003e7f, 200.f, 200.f, "S235JR", 1}};
    p.modes = {"Operating", "Sustained"};
    p.loadGroups = {"PIPING", "STEEL"};

    // The pump discharge: up from the pump nozzle through the check and gate
    // valves, over the pipe rack with an expansion joint and a cold spring, and
    // down into the tank nozzle through a hose and a flange pair.
    PlantBranch main;
    main.startNode = "10";
    main.start = {0, 0, 0};
    main.system = 0;
    PlantElement gate = plantValve("50", kUp, 292, kDN200, "GV-102 gate");
    gate.actuator = {1, 0, 0};
    PlantElement check = plantValve("40", kUp, 356, kDN200, "CV-101 check");
    check.flangeEnds = 0;
    main.elements = {
        plantPipe("20", kUp, 400, kDN150),
        plantReducer("30", kUp, 178, kDN150, kDN200),
        check,
        gate,
        plantPipe("60", kUp, 1200, kDN200),
        plantBend("70", kUp, kEast, 304.8, kDN200),
        plantPipe("80", kEast, 2000, kDN200),
        plantPipe("90", kEast, 1500, kDN200),
        plantExpansionJoint("100", kEast, 450, kDN200, "EJ-201"),
        plantPipe("110", kEast, 1500, kDN200),
        plantBend("120", kEast, kNorth, 400, kDN200, 1, 3),
        plantPipe("130", kNorth, 2500, kDN200),
        plantColdSpring("140", kNorth, 25, kDN200),
        plantPipe("150", kNorth, 2000, kDN200),
        plantBend("160", kNorth, kDown, 304.8, kDN200),
        plantPipe("170", kDown, 800, kDN200),
        plantFlexible("180", kDown, 300, "HOSE-1"),
        plantRigid("190", kDown, 150, kDN200, 1),
    };
    // Tags only the discharge line's elements; the two steel beams get their group separately
    // below.
    for (auto& e : main.elements)
        e.loadGroup = "PIPING";
    p.branches = {main};
    p.tees = {"80"};
    p.extraTees = {"150"};
    return p;
}

// Copies the builder's tables into plain arrays and converts entry nodes to 0-based. The branch
// counter starts at -1 and each code-0 entry (a branch start) raises it, so codes 0, x, x, 0, x
// give branches 0, 0, 0, 1, 1.
SampleLayout layoutOf(const PlantBuilder& builder)
{
    SampleLayout layout;
    layout.labels = builder.labels();
    for (const auto& label : layout.labels) {
        Triple t = builder.nodePosition(label);
        layout.positions.push_back({t.x, t.y, t.z});
    }
    for (const Triple& d : builder.directions())
        layout.directions.push_back({d.x, d.y, d.z});
    std::int32_t branch = -1;
    for (const BranchFileEntry& e : builder.entries()) {
        if (e.code == 0)
            ++branch;
        layout.entries.push_back({e.node - 1, e.code, branch});
    }
    return layout;
}

} // namespace

std::int32_t SampleLayout::node(const std::string& label) const
{
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == label)
            return static_cast<std::int32_t>(i);
    throw std::invalid_argument("unknown node: " + label);
}

// Compares each component within 1e-9 and returns the first matching row, so a rounded direction
// still matches a computed one.
std::int32_t SampleLayout::direction(const SamplePoint& d) const
{
    for (std::size_t i = 0; i < directions.size(); ++i)
        if (std::fabs(directions[i][0] - d[0]) < 1e-9 && std::fabs(directions[i][1] - d[1]) < 1e-9 &&
            std::fabs(directions[i][2] - d[2]) < 1e-9)
            return static_cast<std::int32_t>(i);
    throw std::invalid_argument("direction not in the direction table");
}

// Skips code-0 entries, because a branch start makes no element. A tee label such as "80"
// therefore returns the main-line element ending there, not the drain's start.
const SampleEntry& SampleLayout::entryEndingAt(const std::string& label) const
{
    const std::int32_t n = node(label);
    for (const SampleEntry& e : entries)
        if (e.code != 0 && e.node == n)
            return e;
    throw std::invalid_argument("no element ends at " + label);
}

std::vector<std::uint8_t> samplePlantBytes()
{
    PlantLayout p = plantWithoutStartsOfSideBranches();
    // Built only to read node positions; the final builder below is made from the extended layout.
    const PlantBuilder mainOnly(p);

    // The drain leaves the rack at the tee at 80: down through a valve and a
    // heated (jacketed) stretch, then along the floor.
    PlantBranch drain;
    drain.startNode = "80";
    drain.start = mainOnly.nodePosition("80");
    drain.system = 1;
    PlantElement drainValve = plantValve("210", kDown, 180, kDN50, "DV-301");
    drainValve.flangeEnds = 1;
    drainValve.actuator = {0, 1, 0};
    drain.elements = {
        plantPipe("200", kDown, 600, kDN50),
        drainValve,
        plantPipe("220", kDown, 500, kJacket),
        plantBend("230", kDown, kNorth, 76.2, kDN50, 3),
        plantPipe("240", kNorth, 700, kDN50),
    };

    // A vent on top of the line at 150.
    PlantBranch vent;
    vent.startNode = "150";
    vent.start = mainOnly.nodePosition("150");
    vent.system = 0;
    vent.elements = {plantPipe("300", kUp, 300, kDN25), plantValve("310", kUp, 120, kDN25, "VV-401")};

    // The rack steel under node 110: a post and a cross beam.
    Triple under = mainOnly.nodePosition("110");
    PlantBranch steel;
    steel.startNode = "B1";
    // The post's foot sits at height 0, directly below node 110, and the post rises to 250 below
    // that node's height.
    steel.start = {under.x, under.y, 0};
    steel.system = 0;
    PlantElement post = plantBeam("B2", kUp, under.z - 250, "HEB200");
    PlantElement cross = plantBeam("B3", kNorth, 1000, "HEB200");
    post.loadGroup = cross.loadGroup = "STEEL";
    steel.elements = {post, cross};

    // The push order fixes the branch indices: 0 discharge, 1 drain, 2 vent, 3 steel. The seismic
    // categories use index 3 for the steel, and the results take the last entry's branch as the
    // steel.
    p.branches.push_back(drain);
    p.branches.push_back(vent);
    p.branches.push_back(steel);

    // Rebuilt from scratch so that the labels, directions and entries cover all four branches.
    PlantBuilder builder(p);
    const SampleLayout layout = layoutOf(builder);
    for (auto& [tag, body] : sampleSupportSections(layout))
        builder.addSection(tag, std::move(body));
    for (auto& [tag, body] : sampleResultSections(layout))
        builder.addSection(tag, std::move(body));
    return builder.bytes();
}

} // namespace tvw
