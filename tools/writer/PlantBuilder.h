#pragma once
// Writes a whole results file from a plant described as data: piping systems,
// branches of elements between labelled nodes, cross-sections, materials and
// load groups, tees. The builder numbers the nodes, collects the distinct
// direction vectors, fills the element tables and the element list, and writes
// every section through ResultsFileWriter.
//
// Sections that the builder does not make itself (supports, loads, results) are
// added with addSection(); they follow the geometry in the order given. write()
// also returns the writer, so a caller may append further sections by hand.

#include "tools/writer/GeometryWriter.h"
#include "tools/writer/ResultsFileWriter.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tvw {

enum class PlantElementKind { Pipe, Bend, Reducer, Valve, ExpansionJoint, Rigid, Flexible, Beam, ColdSpring };

// One element of a branch, from the node before it to `node`. Names of sections,
// materials and load groups refer to the plant's tables; an empty name is none.
struct PlantElement {
    PlantElementKind kind = PlantElementKind::Pipe;
    std::string node;       // label of the node where the element ends
    Triple direction;       // any length; written normalised (the incoming one for a bend)
    double length = 0;      // bends have none: they end at the tangent point
    std::string section;    // cross-section; the inlet one of a reducer; a beam section for `onBeamSection`
    std::string loadGroup;
    std::string material;   // reducers and valves: empty takes the section's material

    // Bends
    Triple outDirection;
    double bendRadius = 0;
    std::int32_t bendKind = 0;       // 1, 5, 6 mitred; 2 single mitre; 7..9 and 0, 3, 4 other shapes
    std::int32_t mitreSegments = 0;

    // Valves, expansion joints, flexible elements
    std::string name;
    std::int32_t flangeEnds = 0;     // valves: 0 both, 1 inlet, 2 outlet
    std::array<float, 3> actuator{}; // valves

    // Reducers
    std::string outletSection;
    bool eccentric = false;
    float eccentricity = 0;
    Triple eccentricityDirection;

    std::int32_t rigidKind = 0;
    std::string ownSection;          // flexible elements
    bool onBeamSection = false;      // beams
    std::int32_t beamHanded = 0;     // beams: the value handed to the element with its sizes
};

PlantElement plantPipe(std::string node, Triple direction, double length, std::string section);
PlantElement plantBend(std::string node, Triple in, Triple out, double radius, std::string section,
                       std::int32_t kind = 0, std::int32_t mitreSegments = 0);
PlantElement plantReducer(std::string node, Triple direction, double length, std::string inlet,
                          std::string outlet);
PlantElement plantValve(std::string node, Triple direction, double length, std::string section,
                        std::string name);
PlantElement plantExpansionJoint(std::string node, Triple direction, double length, std::string section,
                                 std::string name);
PlantElement plantRigid(std::string node, Triple direction, double length, std::string section,
                        std::int32_t kind = 0);
PlantElement plantFlexible(std::string node, Triple direction, double length, std::string name,
                           std::string ownSection = {});
PlantElement plantBeam(std::string node, Triple direction, double length, std::string beamSection);
PlantElement plantColdSpring(std::string node, Triple direction, double length, std::string section);

struct PlantBranch {
    std::string startNode;
    Triple start;
    std::int32_t system = 0;  // 0-based into the plant's systems
    std::vector<PlantElement> elements;
};

struct PlantSection {
    std::string name;
    float outsideDiameter = 0;
    float wallThickness = 0;
    std::string material;
    bool jacket = false;
};

struct PlantBeamSection {
    std::string name;
    float area = 0, i1 = 0, i2 = 0, height = 0, width = 0;
    std::string material;
    std::int32_t shape = 0;
};

struct PlantLayout {
    std::vector<std::string> systems;
    std::vector<std::string> materials;
    std::vector<PlantSection> sections;
    std::vector<PlantBeamSection> beamSections;
    std::vector<std::string> modes;
    std::vector<std::string> loadGroups;
    std::vector<PlantBranch> branches;
    std::vector<std::string> tees;       // nodes of the TEES table
    std::vector<std::string> extraTees;  // nodes of the TEE$ table
};

class PlantBuilder {
public:
    // Numbers the nodes and directions and lays out the element tables. Throws
    // std::invalid_argument for a name that is not in its table.
    explicit PlantBuilder(PlantLayout plant);

    const PlantLayout& plant() const { return plant_; }

    // Node labels in NLAB order; nodeIndex gives the 1-based index the file uses
    // (0 for an unknown label).
    const std::vector<std::string>& labels() const { return labels_; }
    std::int32_t nodeIndex(const std::string& label) const;
    // The element list as written: one entry per branch start and per element.
    const std::vector<BranchFileEntry>& entries() const { return entries_; }
    // Where every node lies, walking each branch from its start point.
    Triple nodePosition(const std::string& label) const;
    // The distinct direction vectors in DIRV order (index + 1 is the file's index).
    const std::vector<Triple>& directions() const { return directions_; }
    // The 1-based DIRV index of a direction the plant uses (any length), 0 for
    // one it does not use.
    std::int32_t directionIndex(const Triple& v) const;

    // Appends a section after the geometry sections.
    PlantBuilder& addSection(std::string tag, ByteWriter body);

    // The whole file: HEAD, the property and geometry sections, then the added ones.
    ResultsFileWriter write() const;
    std::vector<std::uint8_t> bytes() const { return write().bytes(); }

private:
    std::int32_t direction(const Triple& v);
    std::int32_t node(const std::string& label);
    void layOut();
    void writeTables(ResultsFileWriter& w) const;

    PlantLayout plant_;
    std::vector<std::string> labels_;
    std::map<std::string, std::int32_t> nodeIndex_;
    std::map<std::string, Triple> positions_;
    std::vector<Triple> directions_;
    std::vector<Triple> starts_;
    std::vector<BranchFileEntry> entries_;
    std::vector<std::int32_t> branchStarts_;

    std::vector<PipeFileRecord> pipes_;
    std::vector<BendFileRecord> bends_;
    std::vector<ReducerFileRecord> reducers_;
    std::vector<ValveFileRecord> valves_;
    std::vector<ExpansionJointFileRecord> joints_;
    std::vector<RigidFileRecord> rigids_;
    std::vector<FlexibleFileRecord> flexibles_;
    std::vector<BeamFileRecord> beams_;
    std::vector<ColdSpringFileRecord> coldSprings_;
    NameText valveNames_, jointNames_, flexibleNames_;

    std::vector<std::pair<std::string, ByteWriter>> extra_;
};

} // namespace tvw
