/*
 * Builds the body bytes of the results file's geometry sections, each function returning a
 * ByteWriter of one section. Most bodies are tables: an int32 count and record size, then each
 * record laid out by Record at fixed offsets and written at exactly that size, cut or padded with
 * zeros. Some bodies then append a counted name text, a fixed-width name table or a counted int32
 * list. Larger record sizes switch on optional trailing fields such as eccentricity, name
 * positions and jacket.
 */
#include "tools/writer/GeometryWriter.h"

#include <algorithm>

namespace tvw {
namespace {

// One record of a known layout, filled at fixed offsets, then written at S bytes.
class Record {
public:
    // The buffer starts as `known` zero bytes, so any field left unset is written as 0.
    explicit Record(int known) : buf_(static_cast<std::size_t>(known), 0) {}
    Record& i32(int offset, std::int32_t v) { return put(offset, &v, 4); }
    Record& f32(int offset, float v) { return put(offset, &v, 4); }
    Record& f64(int offset, double v) { return put(offset, &v, 8); }
    // Writes N floats in consecutive 4-byte slots; a 3-float array at 32 fills 32, 36 and 40.
    template <std::size_t N> Record& f32s(int offset, const std::array<float, N>& v)
    {
        for (std::size_t i = 0; i < N; ++i)
            f32(offset + static_cast<int>(4 * i), v[i]);
        return *this;
    }
    Record& bytes(int offset, const void* p, std::size_t n) { return put(offset, p, n); }

    // Emits exactly recordSize bytes, or none if it is not positive. With a 56-byte buffer,
    // recordSize 60 writes 56 bytes and 4 zeros, while 52 drops the last 4 buffered bytes.
    void writeTo(ByteWriter& out, std::int32_t recordSize) const
    {
        std::size_t s = recordSize > 0 ? static_cast<std::size_t>(recordSize) : 0;
        out.bytes(buf_.data(), std::min(s, buf_.size()));
        if (s > buf_.size())
            out.zeros(s - buf_.size());
    }

private:
    Record& put(int offset, const void* p, std::size_t n)
    {
        std::memcpy(buf_.data() + offset, p, n);
        return *this;
    }
    std::vector<std::uint8_t> buf_;
};

// The body is the count and the record size, then each record that `fill` builds, so a positive
// size gives 8 + count * recordSize bytes.
template <class T, class Fill>
ByteWriter table(const std::vector<T>& records, std::int32_t recordSize, Fill fill)
{
    ByteWriter b;
    b.i32(static_cast<std::int32_t>(records.size())).i32(recordSize);
    for (const auto& r : records)
        fill(r).writeTo(b, recordSize);
    return b;
}

// Writes the width, then one name per record in table order, each cut or NUL-padded to that width;
// the count is not repeated.
template <class T, class Name>
void nameTable(ByteWriter& b, const std::vector<T>& records, std::int32_t width, Name name)
{
    b.i32(width);
    for (const auto& r : records)
        b.fixedText(name(r), static_cast<std::size_t>(width));
}

void triples(ByteWriter& b, const std::vector<Triple>& v)
{
    for (const auto& t : v)
        b.f64(t.x).f64(t.y).f64(t.z);
}

} // namespace

// Appends the name and a NUL and returns its 1-based start: adding "AB" and then "C" to an empty
// text returns 1, then 4.
std::int32_t NameText::add(std::string_view name)
{
    auto position = static_cast<std::int32_t>(text_.size()) + 1;
    text_.append(name);
    text_.push_back('\0');
    return position;
}

ByteWriter coorBody(const std::vector<Triple>& starts)
{
    ByteWriter b;
    b.i32(static_cast<std::int32_t>(starts.size()));
    triples(b, starts);
    return b;
}

// The header carries recordSize, but each direction is written as three doubles.
ByteWriter dirvBody(const std::vector<Triple>& directions, std::int32_t recordSize)
{
    ByteWriter b;
    b.i32(static_cast<std::int32_t>(directions.size())).i32(recordSize);
    triples(b, directions);
    return b;
}

ByteWriter nlabBody(const std::vector<std::string>& labels, std::int32_t width)
{
    ByteWriter b;
    b.i32(static_cast<std::int32_t>(labels.size())).i32(width);
    for (const auto& l : labels)
        b.fixedText(l, static_cast<std::size_t>(width));
    return b;
}

// The layout is the branch count, the entry count, the `starts` values without their own count,
// the record size, the 16-byte entries padded to that size, and finally a counted list of extra
// int32 values.
ByteWriter brchBody(std::int32_t branchCount, const std::vector<std::int32_t>& starts,
                    const std::vector<BranchFileEntry>& entries, std::int32_t recordSize,
                    const std::vector<std::int32_t>& extra)
{
    ByteWriter b;
    b.i32(branchCount).i32(static_cast<std::int32_t>(entries.size()));
    for (auto s : starts)
        b.i32(s);
    b.i32(recordSize);
    for (const auto& e : entries)
        Record(16).i32(0, e.node).i32(4, e.code).i32(8, e.third).i32(12, e.system).writeTo(b, recordSize);
    b.i32(static_cast<std::int32_t>(extra.size()));
    for (auto x : extra)
        b.i32(x);
    return b;
}

ByteWriter pipeBody(const std::vector<PipeFileRecord>& records, std::int32_t recordSize)
{
    return table(records, recordSize, [](const PipeFileRecord& r) {
        Record rec(36);
        rec.i32(0, r.from).i32(4, r.to).i32(8, r.field8).i32(12, r.direction).f64(16, r.length);
        rec.i32(24, r.section).i32(28, r.loadGroup).i32(32, r.field32);
        return rec;
    });
}

ByteWriter bendBody(const std::vector<BendFileRecord>& records, std::int32_t recordSize)
{
    return table(records, recordSize, [](const BendFileRecord& r) {
        Record rec(56);
        rec.i32(0, r.from).i32(4, r.to).i32(8, r.inDirection).i32(12, r.outDirection).f64(16, r.radius);
        rec.i32(24, r.section).i32(28, r.loadGroup).f32s(32, r.unused);
        rec.i32(44, r.field44).i32(48, r.kind).i32(52, r.mitreSegments);
        return rec;
    });
}

// A record size of 68 or more selects the 72-byte layout with eccentricity fields. A size of 72
// writes them all, 68 cuts off the direction at 68, and 60 uses the 56-byte layout plus 4 zeros.
ByteWriter reduBody(const std::vector<ReducerFileRecord>& records, std::int32_t recordSize)
{
    const bool eccentricity = recordSize >= 68;
    return table(records, recordSize, [&](const ReducerFileRecord& r) {
        Record rec(eccentricity ? 72 : 56);
        rec.i32(0, r.from).i32(4, r.to).i32(8, r.kind).i32(12, r.direction).f64(16, r.length);
        rec.i32(24, r.section1).i32(28, r.section2).i32(32, r.material).i32(36, r.loadGroup);
        rec.f32s(40, r.unused).i32(52, r.field52);
        if (eccentricity) {
            rec.i32(56, r.field56).f32(60, r.field60).f32(64, r.eccentricity);
            rec.i32(68, r.eccentricityDirection);
        }
        return rec;
    });
}

// The table is followed by `names` as an int32 length and its bytes; each record's namePosition at
// 64 is stored as given.
ByteWriter valvBody(const std::vector<ValveFileRecord>& records, const std::string& names,
                    std::int32_t recordSize)
{
    ByteWriter b = table(records, recordSize, [](const ValveFileRecord& r) {
        Record rec(76);
        rec.i32(0, r.from).i32(4, r.to).i32(8, r.flangeEnds).i32(12, r.direction).f64(16, r.length);
        rec.i32(24, r.section).i32(28, r.material).i32(32, r.loadGroup);
        rec.bytes(36, r.discarded.data(), r.discarded.size()).f32s(52, r.actuator);
        rec.i32(64, r.namePosition).i32(68, r.tail[0]).i32(72, r.tail[1]);
        return rec;
    });
    b.countedText(names);
    return b;
}

// Names exist only when the record size reaches 84: each record then carries namePosition at 80
// and the counted names follow the table. Below 84, both are left out.
ByteWriter expjBody(const std::vector<ExpansionJointFileRecord>& records, const std::string& names,
                    std::int32_t recordSize)
{
    const bool named = recordSize >= 84;
    ByteWriter b = table(records, recordSize, [&](const ExpansionJointFileRecord& r) {
        Record rec(named ? 84 : 80);
        rec.i32(0, r.from).i32(4, r.to).i32(8, r.field8).i32(12, r.direction).f64(16, r.length);
        rec.f32(24, r.field24).i32(28, r.section).i32(32, r.loadGroup).f32s(36, r.unused);
        if (named)
            rec.i32(80, r.namePosition);
        return rec;
    });
    if (named)
        b.countedText(names);
    return b;
}

ByteWriter rigdBody(const std::vector<RigidFileRecord>& records, std::int32_t recordSize)
{
    return table(records, recordSize, [](const RigidFileRecord& r) {
        Record rec(52);
        rec.i32(0, r.from).i32(4, r.to).i32(8, r.kind).i32(12, r.direction).f64(16, r.length);
        rec.i32(24, r.section).i32(28, r.loadGroup).f32s(32, r.unused);
        return rec;
    });
}

// This follows the same rule as the expansion joints, with 56 as the threshold and the name
// position at 52.
ByteWriter flexBody(const std::vector<FlexibleFileRecord>& records, const std::string& names,
                    std::int32_t recordSize)
{
    const bool named = recordSize >= 56;
    ByteWriter b = table(records, recordSize, [&](const FlexibleFileRecord& r) {
        Record rec(named ? 56 : 52);
        rec.i32(0, r.from).i32(4, r.to).i32(8, r.ownSection).i32(12, r.direction).f64(16, r.length);
        rec.f32s(24, r.unused);
        if (named)
            rec.i32(52, r.namePosition);
        return rec;
    });
    if (named)
        b.countedText(names);
    return b;
}

ByteWriter struBody(const std::vector<BeamFileRecord>& records, std::int32_t recordSize)
{
    return table(records, recordSize, [](const BeamFileRecord& r) {
        Record rec(36);
        rec.i32(0, r.from).i32(4, r.to).i32(8, r.sectionKind).i32(12, r.direction).f64(16, r.length);
        rec.i32(24, r.handed).i32(28, r.section).i32(32, r.loadGroup);
        return rec;
    });
}

ByteWriter csprBody(const std::vector<ColdSpringFileRecord>& records, std::int32_t recordSize)
{
    return table(records, recordSize, [](const ColdSpringFileRecord& r) {
        Record rec(28);
        rec.i32(0, r.from).i32(4, r.to).i32(8, r.direction).f64(12, r.length);
        rec.i32(20, r.field20).i32(24, r.section);
        return rec;
    });
}

ByteWriter psecBody(const std::vector<PipeSectionFileRecord>& records, std::int32_t nameWidth,
                    std::int32_t recordSize)
{
    const bool jacket = recordSize >= 44;
    ByteWriter b = table(records, recordSize, [&](const PipeSectionFileRecord& r) {
        Record rec(jacket ? 44 : 40);
        rec.f32(0, r.outsideDiameter).f32(4, r.wallThickness).f32s(8, r.discarded);
        rec.i32(32, r.material).i32(36, r.discarded36);
        if (jacket)
            rec.i32(40, r.jacket);
        return rec;
    });
    nameTable(b, records, nameWidth, [](const PipeSectionFileRecord& r) { return r.name; });
    return b;
}

ByteWriter bsecBody(const std::vector<BeamSectionFileRecord>& records, std::int32_t nameWidth,
                    std::int32_t recordSize)
{
    // The nine reals skip offset 28, which holds the material, and offset 40 holds the shape.
    static const int kRealOffsets[9] = {0, 4, 8, 12, 16, 20, 24, 32, 36};
    ByteWriter b = table(records, recordSize, [](const BeamSectionFileRecord& r) {
        Record rec(44);
        for (std::size_t i = 0; i < 9; ++i)
            rec.f32(kRealOffsets[i], r.reals[i]);
        rec.i32(28, r.material).i32(40, r.shape);
        return rec;
    });
    nameTable(b, records, nameWidth, [](const BeamSectionFileRecord& r) { return r.name; });
    return b;
}

// The record buffer is 4 bytes per property, so its length varies with each record, while writeTo
// still emits recordSize bytes. The counted extra list sits between the records and the names.
ByteWriter mateBody(const std::vector<MaterialFileRecord>& records, std::int32_t recordSize,
                    const std::vector<std::int32_t>& extra, std::int32_t nameWidth)
{
    ByteWriter b = table(records, recordSize, [](const MaterialFileRecord& r) {
        Record rec(static_cast<int>(4 * r.properties.size()));
        for (std::size_t i = 0; i < r.properties.size(); ++i)
            rec.f32(static_cast<int>(4 * i), r.properties[i]);
        return rec;
    });
    b.i32(static_cast<std::int32_t>(extra.size()));
    for (auto x : extra)
        b.i32(x);
    nameTable(b, records, nameWidth, [](const MaterialFileRecord& r) { return r.name; });
    return b;
}

// Writes one int32 per mode/group cell, and cells beyond `active` are 0. For example, 2 modes and
// 3 groups give 6 cells, so a 4-value `active` ends with two zeros. Mode names and then group
// names follow, each with its own width.
ByteWriter operBody(const std::vector<std::string>& modes, const std::vector<std::string>& groups,
                    const std::vector<std::int32_t>& active, std::int32_t modeWidth,
                    std::int32_t groupWidth)
{
    ByteWriter b;
    b.i32(static_cast<std::int32_t>(modes.size())).i32(static_cast<std::int32_t>(groups.size())).i32(4);
    std::size_t cells = modes.size() * groups.size();
    for (std::size_t i = 0; i < cells; ++i)
        b.i32(i < active.size() ? active[i] : 0);
    auto self = [](const std::string& s) { return s; };
    nameTable(b, modes, modeWidth, self);
    nameTable(b, groups, groupWidth, self);
    return b;
}

// Each record has 76 bytes with only the node set at 0, followed by the counted text.
ByteWriter teesBody(const std::vector<std::int32_t>& nodes, const std::string& text, std::int32_t recordSize)
{
    ByteWriter b = table(nodes, recordSize, [](std::int32_t node) { return std::move(Record(76).i32(0, node)); });
    b.countedText(text);
    return b;
}

ByteWriter tee2Body(const std::vector<std::int32_t>& nodes, std::int32_t recordSize)
{
    return table(nodes, recordSize, [](std::int32_t node) { return std::move(Record(4).i32(0, node)); });
}

} // namespace tvw
