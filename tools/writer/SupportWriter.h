#pragma once
// Section bodies of the support and load sections, the support results and the
// per-element category sections.
//
// Nodes are given as 0-based NLAB indices and DIRV directions as 0-based DIRV
// indices; the writer stores them 1-based as the file does (so -1 is written as
// 0). Record names are gathered into the section's counted text; an empty name
// is written as position 0. `namePos`, when given, is written instead of the
// computed position, exactly as the file value (1-based), for damaged files.
//
// Every body function takes the record size S. The record layout is the one a
// reader picks for that S (older, shorter layouts included); a larger S pads
// each record with filler bytes, a smaller S cuts it.

#include "tools/writer/ByteWriter.h"
#include "tools/writer/GeometryWriter.h"  // NameText, shared with the element trailers

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvw {

struct ToutRecord {
    std::int32_t type = 1;
    std::int32_t node = 0;
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
// S = 16 writes names; S = 12 is the older layout without names or trailer.
ByteWriter toutBody(const std::vector<ToutRecord>& records, std::int32_t recordSize = 16);

struct ValueLoadRecord {
    std::int32_t node = 0;
    std::array<float, 3> values{};
};
ByteWriter weightBody(const std::vector<ValueLoadRecord>& records, std::int32_t recordSize = 20);
ByteWriter forceBody(const std::vector<ValueLoadRecord>& records, std::int32_t recordSize = 32);

struct AnchorRecord {
    std::int32_t node = 0;
    std::int32_t seismic = 0;
    std::int32_t supportAsAnchor = 0;
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
ByteWriter anchorBody(const std::vector<AnchorRecord>& records, std::int32_t recordSize = 48);

struct RestraintRecord {
    std::int32_t node = 0;
    std::int32_t seismic = 0;
    std::int32_t type = 1;
    std::int32_t direction = 0;  // the file value: 0, k or -k (1-based DIRV)
    std::int32_t sense = 0;
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
ByteWriter restraintBody(const std::vector<RestraintRecord>& records, std::int32_t recordSize = 36);

struct SpringRecord {
    std::int32_t node = 0;
    std::int32_t seismic = 0;
    std::int32_t countSide = 1;
    std::array<float, 5> data{};
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
ByteWriter springBody(const std::vector<SpringRecord>& records, std::int32_t recordSize = 56);

struct RodHangerRecord {
    std::int32_t node = 0;
    std::int32_t seismic = 0;
    std::int32_t rodCount = 1;
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
ByteWriter rodHangerBody(const std::vector<RodHangerRecord>& records, std::int32_t recordSize = 24);

// STRT and SNUB records: a direction and three values.
struct DirectedRecord {
    std::int32_t node = 0;
    std::int32_t seismic = 0;
    std::int32_t direction = 0;
    std::array<float, 3> values{};
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
ByteWriter strutBody(const std::vector<DirectedRecord>& records, std::int32_t recordSize = 44);
// S = 56 writes the three values; S = 44 is the older layout without them.
ByteWriter snubberBody(const std::vector<DirectedRecord>& records, std::int32_t recordSize = 56);

struct DamperRecord {
    std::int32_t node = 0;
    std::int32_t seismic = 0;
    std::int32_t seismicSwitch = 1;
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
ByteWriter damperBody(const std::vector<DamperRecord>& records, std::int32_t recordSize = 132);

struct GapRecord {
    std::int32_t node = 0;
    std::int32_t seismic = 0;
    std::int32_t direction = 0;
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
ByteWriter gapBody(const std::vector<GapRecord>& records, std::int32_t recordSize = 36);

struct WeldRecord {
    std::int32_t node = 0;
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
// S = 24 writes names; S = 12, 16 or 20 are older layouts without a name field.
// The name text follows the records when `withNames` is set.
ByteWriter weldBody(const std::vector<WeldRecord>& records, std::int32_t recordSize = 24, bool withNames = true);

struct MassForceRecord {
    std::int32_t node = 0;
    std::int32_t direction = 0;
    std::string name{};
    std::optional<std::int32_t> namePos{};
};
// The names, then the int32 list that closes the section.
ByteWriter massForceBody(const std::vector<MassForceRecord>& records, const std::vector<std::int32_t>& tail = {},
                         std::int32_t recordSize = 160);

// Seismic groups: group count G, a G x blockSize block, an int32 list, then the group
// names as a name table of `width` bytes each.
ByteWriter seismicGroupBody(const std::vector<std::string>& groupNames, std::int32_t width = 32,
                            std::int32_t blockSize = 8, const std::vector<std::int32_t>& list = {});

// SUP_RES.
struct SupportResultEntryData {
    std::int32_t status = 0;
    std::int32_t textPos = 0;  // 1-based position in the texts, 0 = no text
};
struct SupportResultBlockData {
    std::string name;  // 8 bytes in the file; the first four select the kind
    std::vector<SupportResultEntryData> entries;
};
ByteWriter supportResultBody(const std::vector<SupportResultBlockData>& blocks, const std::string& texts);

// SBPS and SCTG: a count and that many int32 values.
ByteWriter smallBoreBody(const std::vector<std::int32_t>& marks);
ByteWriter seismicCategoryBody(const std::vector<std::int32_t>& values);
// A small-bore mark: BRCH element type in the high 16 bits, 1-based ordinal in the low 16.
inline std::int32_t smallBoreMark(std::int32_t brchType, std::int32_t ordinal)
{
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(brchType) << 16) | (static_cast<std::uint32_t>(ordinal) & 0xffffu));
}

} // namespace tvw
