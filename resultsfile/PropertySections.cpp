// Readers of the property tables: pipe and beam cross-sections, materials, and
// the operating modes with their load groups.

#include "resultsfile/GeometryReading.h"
#include "resultsfile/SectionReaders.h"

#include <algorithm>

namespace tv {

void readPSEC(BinFileTables& t, SectionBody& body)
{
    auto& g = t.geometry;
    TableHeader h = readTableHeader(body, 40);
    // The jacket flag came with the 44-byte record.
    RecordReader rec(body, h.recordSize, h.recordSize < 44 ? 40 : 44);
    g.pipeSections.assign(static_cast<std::size_t>(h.count), PipeSectionRecord{});
    float largest = 1.17549435e-38f, smallest = 3.40282347e+38f;
    for (auto& r : g.pipeSections) {
        rec.next();
        r.radius = rec.f32(0) * 0.5f;
        r.wallThickness = rec.f32(4);
        r.material = indexMinus1(rec.i32(32));
        r.jacket = rec.known() >= 44 ? rec.i32(40) : 0;
        largest = std::max(largest, 1.5f * r.radius);
        smallest = std::min(smallest, 0.5f * r.radius);
    }
    g.largestSectionExtent = largest;
    g.smallestSectionExtent = smallest;
    std::int32_t width = body.readInt32();
    readNameTable(body, h.count, width, g.pipeSectionNames);
    g.hasPipeSections = h.count != 0;
}

void readBSEC(BinFileTables& t, SectionBody& body)
{
    auto& g = t.geometry;
    TableHeader h = readTableHeader(body, 44);
    RecordReader rec(body, h.recordSize, 44);
    g.beamSections.assign(static_cast<std::size_t>(h.count), BeamSectionRecord{});
    // The nine reals sit at these offsets around the material field.
    static const int kRealOffsets[9] = {0, 4, 8, 12, 16, 20, 24, 32, 36};
    for (auto& r : g.beamSections) {
        rec.next();
        for (int i = 0; i < 9; ++i)
            r.reals[static_cast<std::size_t>(i)] = rec.f32(kRealOffsets[i]);
        r.material = indexMinus1(rec.i32(28));
        r.shape = rec.i32(40);
    }
    std::int32_t width = body.readInt32();
    readNameTable(body, h.count, width, g.beamSectionNames);
}

void readMATE(BinFileTables& t, SectionBody& body)
{
    TableHeader h = readTableHeader(body, 0);
    // A negative record size would move back over this section and read it again.
    if (h.recordSize < 0 && h.count > 0)
        throw FileError("negative record size");
    if (h.count > 0)
        body.file().seek(static_cast<std::int64_t>(h.count) * h.recordSize, BinFile::Origin::Current);

    std::int32_t m = body.readInt32();
    body.requireRecords(m, 4);
    body.file().seek(static_cast<std::int64_t>(m) * 4, BinFile::Origin::Current);
    body.addConsumed(static_cast<std::int64_t>(m) * 4);

    std::int32_t width = body.readInt32();
    readNameTable(body, h.count, width, t.geometry.materialNames);
}

void readOPER(BinFileTables& t, SectionBody& body)
{
    auto& g = t.geometry;
    std::int32_t modes = body.readInt32();
    std::int32_t groups = body.readInt32();
    std::int32_t cell = body.readInt32();
    body.requireRecords(modes, 0);
    body.requireRecords(groups, 0);
    if (cell < 0)
        throw FileError("negative cell size");
    // The mode x group table: checked in two steps so the product cannot overflow.
    std::int64_t table = 0;
    if (modes > 0 && groups > 0 && cell > 0) {
        body.requireRecords(groups, cell);
        std::int64_t row = static_cast<std::int64_t>(groups) * cell;
        body.requireRecords(modes, row);
        table = modes * row;
    }
    body.file().seek(table, BinFile::Origin::Current);
    body.addConsumed(table);

    NameTable modeNames;  // not used
    std::int32_t modeWidth = body.readInt32();
    readNameTable(body, modes, modeWidth, modeNames);
    std::int32_t groupWidth = body.readInt32();
    readNameTable(body, groups, groupWidth, g.loadGroupNames);
    g.modeCount = modes;
    g.loadGroupCount = groups;
}

} // namespace tv
