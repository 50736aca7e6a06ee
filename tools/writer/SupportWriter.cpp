/*
 * Builds the byte bodies of the support, load, support-result and per-element list sections. Each
 * table body goes through tableBody. It writes the record count N and the size S. For each input
 * record, a per-kind lambda fills a Record buffer of the layout's known size at fixed offsets, and
 * the buffer is written cut or padded to S. Last come the names the lambdas gathered in one
 * NameText, as a counted text. Name positions come from filePos in record order, so reordering
 * records changes the positions written. Node fields, and the direction fields of struts,
 * snubbers, gaps and mass forces, are written plus one, so -1 becomes 0.
 */
#include "tools/writer/SupportWriter.h"

#include <algorithm>
#include <cstring>

namespace tvw {
namespace {

// Bytes beyond a record's known layout: not zero, so that a reader that takes a
// field from the padding shows it.
constexpr std::uint8_t kPadding = 0xA5;

// One record being assembled at fixed offsets.
class Record {
public:
    // Starts all zero, so a field no lambda sets stays 0 (for example bytes 4..7 of a weight
    // record).
    explicit Record(int known) : bytes_(static_cast<std::size_t>(known), 0) {}
    void i32(int offset, std::int32_t v) { put(offset, &v, 4); }
    void f32(int offset, float v) { put(offset, &v, 4); }
    // Writes exactly S bytes: the record cut to S, or padded up to S.
    void appendTo(ByteWriter& out, std::int32_t recordSize) const
    {
        // A size of zero or less writes nothing for the record. For example, with a 48-byte
        // layout, S = 40 writes the first 40 bytes, and S = 52 writes all 48 and then 4 filler
        // bytes.
        std::size_t s = recordSize > 0 ? static_cast<std::size_t>(recordSize) : 0;
        out.bytes(bytes_.data(), std::min(s, bytes_.size()));
        if (s > bytes_.size()) {
            std::vector<std::uint8_t> pad(s - bytes_.size(), kPadding);
            out.bytes(pad.data(), pad.size());
        }
    }

private:
    // A field that would not fit wholly inside the known size is dropped without writing, so a
    // layout shorter than a lambda's offsets cannot overrun the buffer.
    void put(int offset, const void* p, std::size_t n)
    {
        if (offset >= 0 && static_cast<std::size_t>(offset) + n <= bytes_.size())
            std::memcpy(bytes_.data() + offset, p, n);
    }
    std::vector<std::uint8_t> bytes_;
};

// The name is added whenever it is non-empty, even when raw overrides the result. So the name
// text, and the positions computed for later records, are the same as without the override.
std::int32_t filePos(NameText& names, const std::string& name, const std::optional<std::int32_t>& raw)
{
    // An empty name is written as position 0 and adds nothing to the text.
    std::int32_t computed = name.empty() ? 0 : names.add(name);
    return raw ? *raw : computed;
}

// A table section: N, S, the records (each made by `fill`), then the names when
// `withNames` is set.
template <class R, class Fill>
ByteWriter tableBody(const std::vector<R>& records, std::int32_t recordSize, int known, bool withNames, Fill fill)
{
    ByteWriter out;
    // N and S come first, ahead of every record, and S is written as given even when it differs
    // from the known size.
    out.i32(static_cast<std::int32_t>(records.size())).i32(recordSize);
    // One NameText per section, so positions restart for each body and are assigned in the order
    // records are filled.
    NameText names;
    for (const R& r : records) {
        Record rec(known);
        fill(rec, r, names);
        rec.appendTo(out, recordSize);
    }
    // Names are gathered even when withNames is false; only their text is left out of the output.
    if (withNames)
        out.countedText(names.text());
    return out;
}

// The fields every seismic support record starts with, and its name position.
template <class R>
void seismicFields(Record& rec, const R& r, NameText& names, int namePosOffset)
{
    // Offsets 0 and 4 are shared by every seismic kind; only the name position's offset differs
    // (44 for anchors, 32 for restraints, and so on).
    rec.i32(0, r.node + 1);
    rec.i32(4, r.seismic);
    rec.i32(namePosOffset, filePos(names, r.name, r.namePos));
}

// Writes a count followed by the values, so an empty vector yields just a 0.
ByteWriter intList(const std::vector<std::int32_t>& values)
{
    ByteWriter out;
    out.i32(static_cast<std::int32_t>(values.size()));
    for (std::int32_t v : values)
        out.i32(v);
    return out;
}

} // namespace

ByteWriter toutBody(const std::vector<ToutRecord>& records, std::int32_t recordSize)
{
    // Any S above 12 selects the 16-byte named layout. For example, S = 14 still writes the name
    // position, cut to its first two bytes, while S = 12 writes neither names nor name text.
    const bool named = recordSize > 12;
    return tableBody(records, recordSize, named ? 16 : 12, named, [&](Record& rec, const ToutRecord& r, NameText& names) {
        rec.i32(0, r.type);
        // Offset 4 is written explicitly as 0 rather than left to the zeroed buffer.
        rec.i32(4, 0);
        rec.i32(8, r.node + 1);
        if (named)
            rec.i32(12, filePos(names, r.name, r.namePos));
    });
}

ByteWriter weightBody(const std::vector<ValueLoadRecord>& records, std::int32_t recordSize)
{
    // Values go to offsets 8, 12 and 16, and bytes 4..7 stay zero. No name text is written.
    return tableBody(records, recordSize, 20, false, [](Record& rec, const ValueLoadRecord& r, NameText&) {
        rec.i32(0, r.node + 1);
        for (int k = 0; k < 3; ++k)
            rec.f32(8 + 4 * k, r.values[static_cast<std::size_t>(k)]);
    });
}

ByteWriter forceBody(const std::vector<ValueLoadRecord>& records, std::int32_t recordSize)
{
    // Values go to offsets 20..31, and bytes 4..19 stay zero.
    return tableBody(records, recordSize, 32, false, [](Record& rec, const ValueLoadRecord& r, NameText&) {
        rec.i32(0, r.node + 1);
        for (int k = 0; k < 3; ++k)
            rec.f32(20 + 4 * k, r.values[static_cast<std::size_t>(k)]);
    });
}

ByteWriter anchorBody(const std::vector<AnchorRecord>& records, std::int32_t recordSize)
{
    return tableBody(records, recordSize, 48, true, [](Record& rec, const AnchorRecord& r, NameText& names) {
        seismicFields(rec, r, names, 44);
        // Written after seismicFields; offset 8 does not overlap the shared fields.
        rec.i32(8, r.supportAsAnchor);
    });
}

ByteWriter restraintBody(const std::vector<RestraintRecord>& records, std::int32_t recordSize)
{
    return tableBody(records, recordSize, 36, true, [](Record& rec, const RestraintRecord& r, NameText& names) {
        seismicFields(rec, r, names, 32);
        // The direction is stored as given, without the plus one the struts and gaps get.
        rec.i32(8, r.type);
        rec.i32(12, r.direction);
        rec.i32(16, r.sense);
    });
}

ByteWriter springBody(const std::vector<SpringRecord>& records, std::int32_t recordSize)
{
    return tableBody(records, recordSize, 56, true, [](Record& rec, const SpringRecord& r, NameText& names) {
        seismicFields(rec, r, names, 48);
        rec.i32(8, r.countSide);
        // Five floats fill offsets 20..39, between the side count at 8 and the name position at
        // 48.
        for (int k = 0; k < 5; ++k)
            rec.f32(20 + 4 * k, r.data[static_cast<std::size_t>(k)]);
    });
}

ByteWriter rodHangerBody(const std::vector<RodHangerRecord>& records, std::int32_t recordSize)
{
    return tableBody(records, recordSize, 24, true, [](Record& rec, const RodHangerRecord& r, NameText& names) {
        seismicFields(rec, r, names, 20);
        rec.i32(8, r.rodCount);
    });
}

ByteWriter strutBody(const std::vector<DirectedRecord>& records, std::int32_t recordSize)
{
    return tableBody(records, recordSize, 44, true, [](Record& rec, const DirectedRecord& r, NameText& names) {
        seismicFields(rec, r, names, 36);
        // Direction at 12, values at 24, 28 and 32, and name position at 36, all within the
        // 44-byte layout.
        rec.i32(12, r.direction + 1);
        for (int k = 0; k < 3; ++k)
            rec.f32(24 + 4 * k, r.values[static_cast<std::size_t>(k)]);
    });
}

ByteWriter snubberBody(const std::vector<DirectedRecord>& records, std::int32_t recordSize)
{
    // S of 56 or more selects the layout with values. For example, S = 50 uses the 44-byte layout
    // padded by 6 filler bytes.
    const bool full = recordSize >= 56;
    return tableBody(records, recordSize, full ? 56 : 44, true, [&](Record& rec, const DirectedRecord& r, NameText& names) {
        seismicFields(rec, r, names, 36);
        rec.i32(16, r.direction + 1);
        if (full)
            for (int k = 0; k < 3; ++k)
                rec.f32(44 + 4 * k, r.values[static_cast<std::size_t>(k)]);
    });
}

ByteWriter damperBody(const std::vector<DamperRecord>& records, std::int32_t recordSize)
{
    return tableBody(records, recordSize, 132, true, [](Record& rec, const DamperRecord& r, NameText& names) {
        // Only the shared fields, the switch at 24 and the name position at 128 are set; the rest
        // of the 132 bytes stay zero.
        seismicFields(rec, r, names, 128);
        rec.i32(24, r.seismicSwitch);
    });
}

ByteWriter gapBody(const std::vector<GapRecord>& records, std::int32_t recordSize)
{
    // Bytes 32..35 of the 36-byte layout are never set and stay zero.
    return tableBody(records, recordSize, 36, true, [](Record& rec, const GapRecord& r, NameText& names) {
        seismicFields(rec, r, names, 28);
        rec.i32(24, r.direction + 1);
    });
}

ByteWriter weldBody(const std::vector<WeldRecord>& records, std::int32_t recordSize, bool withNames)
{
    // Picks the largest older layout that fits S. For example, S = 30 gives 24, S = 22 gives 20, S
    // = 18 gives 16, and S = 12 or less gives 12.
    const int known = recordSize >= 24 ? 24 : recordSize > 19 ? 20 : recordSize > 15 ? 16 : 12;
    return tableBody(records, recordSize, known, withNames, [&](Record& rec, const WeldRecord& r, NameText& names) {
        rec.i32(0, r.node + 1);
        // Computed for every record, so names still enter the text when the layout has no field to
        // hold their position.
        std::int32_t pos = filePos(names, r.name, r.namePos);
        if (known >= 24)
            rec.i32(20, pos);
    });
}

ByteWriter massForceBody(const std::vector<MassForceRecord>& records, const std::vector<std::int32_t>& tail,
                         std::int32_t recordSize)
{
    // Node at 0, direction at 136 and name position at 156; everything else in the 160 bytes stays
    // zero.
    ByteWriter out = tableBody(records, recordSize, 160, true, [](Record& rec, const MassForceRecord& r, NameText& names) {
        rec.i32(0, r.node + 1);
        rec.i32(136, r.direction + 1);
        rec.i32(156, filePos(names, r.name, r.namePos));
    });
    // The tail list follows the name text and closes the section, even when it is empty.
    out.bytes(intList(tail));
    return out;
}

ByteWriter seismicGroupBody(const std::vector<std::string>& groupNames, std::int32_t width, std::int32_t blockSize,
                            const std::vector<std::int32_t>& list)
{
    ByteWriter out;
    auto groups = static_cast<std::int32_t>(groupNames.size());
    // The block size is written even when the block itself is skipped because there are no groups
    // or the size is not positive.
    out.i32(groups).i32(blockSize);
    if (groups > 0 && blockSize > 0) {
        // The block holds only filler bytes; no group data is written into it.
        std::vector<std::uint8_t> block(static_cast<std::size_t>(groups) * static_cast<std::size_t>(blockSize), kPadding);
        out.bytes(block.data(), block.size());
    }
    out.bytes(intList(list));
    out.i32(width);
    for (const auto& n : groupNames)
        out.fixedText(n, width > 0 ? static_cast<std::size_t>(width) : 0);
    return out;
}

ByteWriter supportResultBody(const std::vector<SupportResultBlockData>& blocks, const std::string& texts)
{
    ByteWriter out;
    out.i32(static_cast<std::int32_t>(blocks.size()));
    for (const auto& b : blocks) {
        out.fixedText(b.name, 8);
        // Each block's header is its 8-byte name, a 0, the entry count and another 0, followed by
        // one status and text position pair per entry.
        out.i32(0).i32(static_cast<std::int32_t>(b.entries.size())).i32(0);
        for (const auto& e : b.entries)
            out.i32(e.status).i32(e.textPos);
    }
    // The texts follow every block, so entry text positions refer into this single string.
    out.countedText(texts);
    return out;
}

ByteWriter smallBoreBody(const std::vector<std::int32_t>& marks) { return intList(marks); }

ByteWriter seismicCategoryBody(const std::vector<std::int32_t>& values) { return intList(values); }

} // namespace tvw
