#pragma once
// Section bodies of the geometry, element and property sections. Every value is
// given as the file holds it: indices are 1-based, 0 where the file means none.
// Each table writer takes the record size S: the records are written in the
// layout the reader picks for that S, padded with zeros up to S (or cut to S
// when S is smaller than the layout, as a careless writer would).

#include "tools/writer/ByteWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvw {

struct Triple {
    double x = 0, y = 0, z = 0;
};

// Names of a counted-text trailer (valves, expansion joints, flexible elements),
// each ended by a NUL. add() returns the name's 1-based position as records hold it.
class NameText {
public:
    std::int32_t add(std::string_view name);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

struct BranchFileEntry {
    std::int32_t node = 0;    // 1-based into NLAB
    std::int32_t code = 0;    // 0 starts a branch; else type << 16 | position, 1-based
    std::int32_t third = 0;
    std::int32_t system = 0;  // 1-based piping system
};

struct PipeFileRecord {
    std::int32_t from = 0, to = 0, field8 = 0, direction = 0;
    double length = 0;
    std::int32_t section = 0, loadGroup = 0, field32 = 0;
};

struct BendFileRecord {
    std::int32_t from = 0, to = 0, inDirection = 0, outDirection = 0;
    double radius = 0;
    std::int32_t section = 0, loadGroup = 0;
    std::array<float, 3> unused{};
    std::int32_t field44 = 0, kind = 0, mitreSegments = 0;
};

struct ReducerFileRecord {
    std::int32_t from = 0, to = 0, kind = 0, direction = 0;
    double length = 0;
    std::int32_t section1 = 0, section2 = 0, material = 0, loadGroup = 0;
    std::array<float, 3> unused{};
    std::int32_t field52 = 0;
    // 72-byte layout only:
    std::int32_t field56 = 0;
    float field60 = 0, eccentricity = 0;
    std::int32_t eccentricityDirection = 0;
};

struct ValveFileRecord {
    std::int32_t from = 0, to = 0, flangeEnds = 0, direction = 0;
    double length = 0;
    std::int32_t section = 0, material = 0, loadGroup = 0;
    std::array<std::uint8_t, 16> discarded{};
    std::array<float, 3> actuator{};
    std::int32_t namePosition = 0;
    std::array<std::int32_t, 2> tail{};
};

struct ExpansionJointFileRecord {
    std::int32_t from = 0, to = 0, field8 = 0, direction = 0;
    double length = 0;
    float field24 = 0;
    std::int32_t section = 0, loadGroup = 0;
    std::array<float, 11> unused{};
    std::int32_t namePosition = 0;  // 84-byte layout only
};

struct RigidFileRecord {
    std::int32_t from = 0, to = 0, kind = 0, direction = 0;
    double length = 0;
    std::int32_t section = 0, loadGroup = 0;
    std::array<float, 5> unused{};
};

struct FlexibleFileRecord {
    std::int32_t from = 0, to = 0, ownSection = 0, direction = 0;
    double length = 0;
    std::array<float, 7> unused{};
    std::int32_t namePosition = 0;  // 56-byte layout only
};

struct BeamFileRecord {
    std::int32_t from = 0, to = 0, sectionKind = 0, direction = 0;
    double length = 0;
    std::int32_t handed = 0, section = 0, loadGroup = 0;
};

struct ColdSpringFileRecord {
    std::int32_t from = 0, to = 0, direction = 0;
    double length = 0;
    std::int32_t field20 = 0, section = 0;
};

struct PipeSectionFileRecord {
    float outsideDiameter = 0, wallThickness = 0;
    std::array<float, 6> discarded{};
    std::int32_t material = 0;
    std::int32_t discarded36 = 0;
    std::int32_t jacket = 0;  // 44-byte layout only
    std::string name;
};

struct BeamSectionFileRecord {
    // A, three values nothing reads, I1, I2, one more, H, W.
    std::array<float, 9> reals{};
    std::int32_t material = 0, shape = 0;
    std::string name;
};

struct MaterialFileRecord {
    std::string name;
    std::vector<float> properties;  // the record: written as float32, padded or cut to S
};

ByteWriter coorBody(const std::vector<Triple>& starts);
ByteWriter dirvBody(const std::vector<Triple>& directions, std::int32_t recordSize = 24);
ByteWriter nlabBody(const std::vector<std::string>& labels, std::int32_t width = 8);
// `starts` holds the B + 1 branch start positions.
ByteWriter brchBody(std::int32_t branchCount, const std::vector<std::int32_t>& starts,
                    const std::vector<BranchFileEntry>& entries, std::int32_t recordSize = 16,
                    const std::vector<std::int32_t>& extra = {});

ByteWriter pipeBody(const std::vector<PipeFileRecord>& records, std::int32_t recordSize = 36);
ByteWriter bendBody(const std::vector<BendFileRecord>& records, std::int32_t recordSize = 56);
// S below 68: the 56-byte layout without the eccentricity.
ByteWriter reduBody(const std::vector<ReducerFileRecord>& records, std::int32_t recordSize = 72);
ByteWriter valvBody(const std::vector<ValveFileRecord>& records, const std::string& names,
                    std::int32_t recordSize = 76);
// S below 84: the 80-byte layout without the name position, and no names.
ByteWriter expjBody(const std::vector<ExpansionJointFileRecord>& records, const std::string& names,
                    std::int32_t recordSize = 84);
ByteWriter rigdBody(const std::vector<RigidFileRecord>& records, std::int32_t recordSize = 52);
// S below 56: the 52-byte layout without the name position, and no names.
ByteWriter flexBody(const std::vector<FlexibleFileRecord>& records, const std::string& names,
                    std::int32_t recordSize = 56);
ByteWriter struBody(const std::vector<BeamFileRecord>& records, std::int32_t recordSize = 36);
ByteWriter csprBody(const std::vector<ColdSpringFileRecord>& records, std::int32_t recordSize = 28);

// S below 44: the 40-byte layout without the jacket flag.
ByteWriter psecBody(const std::vector<PipeSectionFileRecord>& records, std::int32_t nameWidth = 24,
                    std::int32_t recordSize = 44);
ByteWriter bsecBody(const std::vector<BeamSectionFileRecord>& records, std::int32_t nameWidth = 24,
                    std::int32_t recordSize = 44);
ByteWriter mateBody(const std::vector<MaterialFileRecord>& records, std::int32_t recordSize = 16,
                    const std::vector<std::int32_t>& extra = {}, std::int32_t nameWidth = 24);
// `active` is the mode x group table, one int32 per cell, modes major; missing
// cells are 0.
ByteWriter operBody(const std::vector<std::string>& modes, const std::vector<std::string>& groups,
                    const std::vector<std::int32_t>& active = {}, std::int32_t modeWidth = 16,
                    std::int32_t groupWidth = 24);
ByteWriter teesBody(const std::vector<std::int32_t>& nodes, const std::string& text = {},
                    std::int32_t recordSize = 76);
ByteWriter tee2Body(const std::vector<std::int32_t>& nodes, std::int32_t recordSize = 4);

} // namespace tvw
