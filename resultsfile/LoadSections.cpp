// Readers of the load and marker sections (TOUT, WGHT, FORC, DFRC, WLDS) and of
// the names of the seismic support groups.

#include "resultsfile/SectionReaders.h"
#include "resultsfile/SupportReading.h"

namespace tv {
namespace {

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }

// WGHT and FORC: a node and three values at fixed offsets.
void readValueLoads(ValueLoadTable& table, SectionBody& body, int known, int firstValueOffset)
{
    table = {};
    TableHeader h = readTableHeader(body, known);
    startNodeTable(table, h);
    table.values.assign(at(h.count), {});
    RecordReader rec(body, h.recordSize, known);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        table.node[i] = recordIndex(rec.i32(0));
        table.values[i] = {rec.f32(firstValueOffset), rec.f32(firstValueOffset + 4), rec.f32(firstValueOffset + 8)};
    }
}

} // namespace

void readTOUT(BinFileTables& t, SectionBody& body)
{
    MovementIndicatorTable& m = t.supports.tout;
    m = {};
    TableHeader h = readTableHeader(body, 12);
    // Records of 12 bytes come from older writers: no name field and no names.
    const bool named = h.recordSize > 12;
    startNodeTable(m, h);
    m.type.assign(at(h.count), 0);
    m.namePos.assign(at(h.count), -1);
    RecordReader rec(body, h.recordSize, named ? 16 : 12);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        m.type[i] = rec.i32(0);
        m.node[i] = recordIndex(rec.i32(8));
        if (named)
            m.namePos[i] = recordIndex(rec.i32(12));
        if (m.type[i] == 1)
            ++m.typeOneCount;
    }
    if (named)
        m.names = readNameText(body);
}

void readWGHT(BinFileTables& t, SectionBody& body) { readValueLoads(t.supports.weights, body, 20, 8); }

void readFORC(BinFileTables& t, SectionBody& body) { readValueLoads(t.supports.forces, body, 32, 20); }

void readDFRC(BinFileTables& t, SectionBody& body)
{
    MassForceTable& f = t.supports.massForces;
    f = {};
    TableHeader h = readTableHeader(body, 160);
    startNodeTable(f, h);
    f.direction.assign(at(h.count), -1);
    f.namePos.assign(at(h.count), -1);
    RecordReader rec(body, h.recordSize, 160);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        f.node[i] = recordIndex(rec.i32(0));
        f.direction[i] = recordIndex(rec.i32(136));
        f.namePos[i] = recordIndex(rec.i32(156));
    }
    f.names = readNameText(body);
    discardIntList(body);
}

void readWLDS(BinFileTables& t, SectionBody& body)
{
    WeldTable& w = t.supports.welds;
    w = {};
    TableHeader h = readTableHeader(body, 12);
    // Older writers wrote 12, 16 or 20 bytes; only the 24-byte record has a name.
    const int known = h.recordSize >= 24 ? 24 : h.recordSize > 19 ? 20 : h.recordSize > 15 ? 16 : 12;
    startNodeTable(w, h);
    w.namePos.assign(at(h.count), -1);
    RecordReader rec(body, h.recordSize, known);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        w.node[i] = recordIndex(rec.i32(0));
        if (known >= 24)
            w.namePos[i] = recordIndex(rec.i32(20));
    }
    // The names follow only when the body holds more than the records.
    if (body.length() > 8 + static_cast<std::int64_t>(h.count) * h.recordSize)
        w.names = readNameText(body);
}

void readSeismicGroups(BinFileTables& t, SectionBody& body)
{
    SeismicGroupTable& g = t.supports.seismicGroupNames;
    g = {};
    std::int32_t groups = body.readInt32();
    std::int32_t blockSize = body.readInt32();
    body.requireRecords(groups, 0);
    discardBytes(body, static_cast<std::int64_t>(groups) * blockSize);
    discardIntList(body);
    std::int32_t width = body.readInt32();
    std::int64_t nameBytes = static_cast<std::int64_t>(groups) * width;
    body.requireRecords(nameBytes, 1);
    g.names.assign(static_cast<std::size_t>(nameBytes) + 1, '\0');
    body.read(g.names.data(), static_cast<std::size_t>(nameBytes));
    g.groupCount = groups;
    g.nameWidth = width;
    g.present = true;
}

} // namespace tv
