#pragma once
// Raw tables of the support and load sections, as the readers fill them.
//
// Conventions of every table below:
// - `node` is the 0-based node index into the NLAB labels (the file's 1-based
//   value minus 1, so a 0 in the file is -1). Not checked here.
// - `namePos` is the 0-based byte offset of the record's name in the section's
//   name text (the file's value minus 1; -1 = no name). An older record layout
//   without the field gives -1. Look names up with `names.nameAt(namePos)`.
// - Direction fields named `direction` are 0-based DIRV indices (file value minus
//   1), except `RestraintTable::direction`, which is kept as read (signed).
// - Every table is replaced whole when its section occurs again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The names of one section's records: a counted text in which every name ends
// at a NUL and is found by its byte offset.
struct SupportNameText {
    bool present = false;  // the section carried the text
    std::string text;      // 8-bit text as in the file

    // The name at byte offset `pos`: up to the next NUL, at most 80 bytes. Empty
    // for a negative offset or one outside the text.
    std::string nameAt(std::int32_t pos) const;
};

// Fields shared by the tables of records attached to a node.
struct NodeRecordTable {
    std::int32_t count = 0;
    std::int32_t recordSize = 0;  // S as given in the section header
    std::vector<std::int32_t> node;
};

// Tables of the supports that carry a seismic value and a name.
struct SeismicRecordTable : NodeRecordTable {
    // Second integer of each record, as read: a value v < 0 means seismic group -v.
    std::vector<std::int32_t> seismic;
    std::vector<std::int32_t> namePos;
    SupportNameText names;
    // Some record of this table has a seismic value below -1.
    bool seismicMark = false;
};

// TOUT: movement indicators; only records of type 1 become supports.
struct MovementIndicatorTable : NodeRecordTable {
    std::vector<std::int32_t> type;  // as read
    std::vector<std::int32_t> namePos;
    SupportNameText names;           // present only when S > 12
    std::int32_t typeOneCount = 0;
};

// WGHT: local weights; FORC: forces. Three values per record for the support.
struct ValueLoadTable : NodeRecordTable {
    std::vector<std::array<float, 3>> values;
};

// ANCH: anchors.
struct AnchorTable : SeismicRecordTable {
    // As read: non-zero = a support acting as anchor, zero = an anchor.
    std::vector<std::int32_t> supportAsAnchor;
};

// RSTR: restraints, guides and slidings.
struct RestraintTable : SeismicRecordTable {
    std::vector<std::int32_t> type;       // as read: 1..6 axis types, 7 guide
    std::vector<std::int32_t> direction;  // as read: 0 none, k > 0 local axis DIRV k, k < 0 DIRV -k as is (1-based)
    std::vector<std::int32_t> sense;      // as read: 0 or 3 both, 2 one sense, other the other sense
};

// SPRH: spring hangers and supports.
struct SpringTable : SeismicRecordTable {
    // As read: > 0 hanger (1 single, 2+ double), < 0 support (-1 single, -2- double).
    std::vector<std::int32_t> countSide;
    // The five spring values; [1] non-zero = variable spring, zero = constant.
    std::vector<std::array<float, 5>> springData;
};

// RODH: rod hangers.
struct RodHangerTable : SeismicRecordTable {
    std::vector<std::int32_t> rodCount;  // as read: 1 single, 2+ double, <= 0 default
};

// STRT: rigid struts; SNUB: snubbers. A DIRV direction and three values.
struct DirectedValueTable : SeismicRecordTable {
    std::vector<std::int32_t> direction;  // 0-based DIRV index
    // STRT: the last three of its five values; SNUB: the three values of the
    // 56-byte record, all 0 in the older 44-byte record.
    std::vector<std::array<float, 3>> values;
};

// DAMP: dampers.
struct DamperTable : SeismicRecordTable {
    // As read: 1 = the record's seismic value applies, anything else = none.
    std::vector<std::int32_t> seismicSwitch;
};

// DGAP: gaps.
struct GapTable : SeismicRecordTable {
    std::vector<std::int32_t> direction;  // 0-based DIRV index
};

// WLDS: welds.
struct WeldTable : NodeRecordTable {
    std::vector<std::int32_t> namePos;  // -1 for records shorter than 24 bytes
    SupportNameText names;              // present when the body is longer than the records
};

// DFRC: forces of the second force table.
struct MassForceTable : NodeRecordTable {
    std::vector<std::int32_t> direction;  // 0-based DIRV index
    std::vector<std::int32_t> namePos;
    SupportNameText names;
};

// The seismic-group section: names of the seismic support groups.
struct SeismicGroupTable {
    bool present = false;
    std::int32_t groupCount = 0;
    std::int32_t nameWidth = 0;
    std::vector<char> names;  // groupCount x nameWidth bytes and a NUL

    // Name of 0-based group k; empty outside the table.
    std::string nameAt(std::int32_t k) const;
};

// Kinds of SUP_RES blocks, selected by the first four characters of the block name.
enum class SupportResultKind { ANCH, RSTR, SPRH, RODH, STRT, DAMP, SNUB, DGAP, VALV };
constexpr std::size_t kSupportResultKinds = 9;

// One SUP_RES block: entry k belongs to record k of its kind's section.
struct SupportResultBlock {
    bool present = false;
    std::vector<std::int32_t> status;
    std::vector<std::int32_t> textPos;  // 1-based offset into the result texts, 0 = no text
};

// SUP_RES: the support results.
struct SupportResultTable {
    bool present = false;
    std::array<SupportResultBlock, kSupportResultKinds> blocks;
    std::string texts;  // 8-bit text as in the file

    const SupportResultBlock& block(SupportResultKind kind) const
    {
        return blocks[static_cast<std::size_t>(kind)];
    }
    // The entry of record `record` of `kind`: false when the block is missing or
    // has no entry for that record (then the record has no result).
    bool entry(SupportResultKind kind, std::int32_t record, std::int32_t& status, std::int32_t& textPos) const;
    // The result text at a 1-based position, up to the next NUL, preceded by CR LF
    // and with every CR turned into CR LF. Empty for 0 or a position outside the texts.
    std::string textAt(std::int32_t textPos) const;
};

struct SupportTables {
    MovementIndicatorTable tout;  // TOUT
    ValueLoadTable weights;       // WGHT
    ValueLoadTable forces;        // FORC
    AnchorTable anchors;          // ANCH
    WeldTable welds;              // WLDS
    SpringTable springs;          // SPRH
    RodHangerTable rodHangers;    // RODH
    DirectedValueTable struts;    // STRT
    DamperTable dampers;          // DAMP
    DirectedValueTable snubbers;  // SNUB
    GapTable gaps;                // DGAP
    MassForceTable massForces;    // DFRC
    RestraintTable restraints;    // RSTR
    SeismicGroupTable seismicGroupNames;  // the seismic-group section
    SupportResultTable results;   // SUP_RES

    // A record of ANCH, RSTR, SPRH, RODH, DAMP, SNUB or DGAP has a seismic value
    // below -1: the seismic support groups category exists.
    bool seismicGroups() const;
    // Records that become supports: all records of every table, counting only
    // the type-1 records of TOUT.
    std::int64_t supportRecordCount() const;
};
