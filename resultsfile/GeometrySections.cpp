// Readers of the branch geometry: start points, directions, node labels, the
// element list, and the tee nodes.

#include "resultsfile/GeometryReading.h"
#include "resultsfile/SectionReaders.h"

namespace tv {

// The table gets one extra NUL byte after the last entry, so the final entry still ends in a NUL
// when it fills its whole width; for example, 3 labels of width 8 read 24 bytes into 25.
void readNameTable(SectionBody& body, std::int32_t count, std::int32_t width, NameTable& out)
{
    if (width < 0)
        throw FileError("negative name width");
    body.requireRecords(count, width);
    out.count = count;
    out.width = width;
    std::size_t n = static_cast<std::size_t>(count) * static_cast<std::size_t>(width);
    out.bytes.assign(n + 1, '\0');
    body.read(out.bytes.data(), n);
}

void readTriples(SectionBody& body, std::int32_t count, std::vector<GeoVec3>& out)
{
    // The count and the bytes it implies are checked against the body before anything is
    // allocated, so a damaged count fails here rather than in `assign`.
    body.requireRecords(count, sizeof(GeoVec3));
    out.assign(static_cast<std::size_t>(count), GeoVec3{});
    if (count > 0)
        body.read(out.data(), out.size() * sizeof(GeoVec3));
}

void readCOOR(BinFileTables& t, SectionBody& body)
{
    auto& g = t.geometry;
    std::int32_t n = body.readInt32();
    readTriples(body, n, g.startCoordinates);
    // COOR and BRCH both set branchCount, so whichever section comes later in the file decides the
    // value.
    g.branchCount = n;
}

void readDIRV(BinFileTables& t, SectionBody& body)
{
    auto& g = t.geometry;
    std::int32_t n = body.readInt32();
    body.readInt32();  // the record size: the triples are always 24 bytes
    readTriples(body, n, g.directions);
    g.directionCount = n;
}

void readNLAB(BinFileTables& t, SectionBody& body)
{
    auto& g = t.geometry;
    std::int32_t count = body.readInt32();
    std::int32_t width = body.readInt32();
    NameTable table;
    readNameTable(body, count, width, table);
    g.labelCount = table.count;
    g.labelWidth = table.width;
    g.labels = std::move(table.bytes);
    g.hasLabels = true;
}

void readBRCH(BinFileTables& t, SectionBody& body)
{
    auto& g = t.geometry;
    std::int32_t branches = 0, entries = 0;
    // The two header ints are read uncounted, and their 8 bytes are added by hand just after.
    body.readUncounted(&branches, 4);
    body.readUncounted(&entries, 4);
    body.addConsumed(8);
    if (branches < 0)
        throw FileError("negative branch count");

    // B branches have B + 1 start positions, so 3 branches read 4 int32 values, or 16 bytes.
    std::int64_t starts = static_cast<std::int64_t>(branches) + 1;
    body.requireRecords(starts, 4);
    g.branchStartPositions.assign(static_cast<std::size_t>(starts), 0);
    body.readUncounted(g.branchStartPositions.data(), g.branchStartPositions.size() * 4);
    body.addConsumed(starts * 4);
    for (auto& p : g.branchStartPositions)
        p = indexMinus1(p);

    std::int32_t recordSize = 0;
    body.readUncounted(&recordSize, 4);
    constexpr int kKnown = 16;
    // The check uses at least the 16 bytes the loop reads per record, even when the file declares
    // a shorter record.
    body.requireRecords(entries, std::max<std::int64_t>(recordSize, kKnown));
    // This counts the record-size field plus every record at the declared size in one step, before
    // the loop reads them.
    body.addConsumed(4 + static_cast<std::int64_t>(entries) * recordSize);

    std::size_t e = static_cast<std::size_t>(entries);
    g.entryNodes.assign(e, 0);
    g.entryCodes.assign(e, 0);
    g.entryThird.assign(e, 0);
    g.entrySystems.assign(e, 0);
    RecordReader rec(body, recordSize, kKnown);
    for (std::size_t i = 0; i < e; ++i) {
        rec.next();
        // Node and system indexes become 0-based, with a file 0 turning into -1. The code and
        // third fields keep 0, because a 0 code marks a branch start.
        g.entryNodes[i] = indexMinus1(rec.i32(0));
        g.entryCodes[i] = indexZeroKept(rec.i32(4));
        g.entryThird[i] = indexZeroKept(rec.i32(8));
        g.entrySystems[i] = indexMinus1(rec.i32(12));
    }
    g.branchCount = branches;
    g.entryCount = entries;
    g.hasBranchList = true;

    // X further integers that nothing uses.
    std::int32_t extra = body.readInt32();
    // The unused ints are checked, then skipped with a seek and counted by hand; for example, 5
    // extras skip 20 bytes.
    body.requireRecords(extra, 4);
    std::int64_t skip = static_cast<std::int64_t>(extra) * 4;
    body.file().seek(skip, BinFile::Origin::Current);
    body.addConsumed(skip);
}

void readTEES(BinFileTables& t, SectionBody& body)
{
    // TEES records are at least 76 bytes, but only the first int32, the node, is kept.
    TableHeader h = readTableHeader(body, 76);
    auto& nodes = t.geometry.teeNodes;
    nodes.assign(static_cast<std::size_t>(h.count), 0);
    RecordReader rec(body, h.recordSize, 76);
    for (auto& n : nodes) {
        rec.next();
        n = indexMinus1(rec.i32(0));
    }
    // The trailing text is still read, so the body's consumed count reaches the section end.
    body.readCountedText();  // not used
}

void readTEE2(BinFileTables& t, SectionBody& body)
{
    TableHeader h = readTableHeader(body, 4);
    auto& nodes = t.geometry.extraTeeNodes;
    nodes.assign(static_cast<std::size_t>(h.count), 0);
    RecordReader rec(body, h.recordSize, 4);
    for (auto& n : nodes) {
        rec.next();
        n = indexMinus1(rec.i32(0));
    }
}

} // namespace tv
