// Readers of the support sections whose records carry a seismic value:
// ANCH, RSTR, SPRH, RODH, STRT, DAMP, SNUB, DGAP. Each is a table section with a
// counted text of names after the records.

#include "resultsfile/SectionReaders.h"
#include "resultsfile/SupportReading.h"

namespace tv {
namespace {

// readTableHeader has already rejected negative counts, so this conversion only sees nonnegative
// values.
std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }

} // namespace

void readANCH(BinFileTables& t, SectionBody& body)
{
    AnchorTable& a = t.supports.anchors;
    // Clearing first makes a repeated section replace the table rather than add to it.
    a = {};
    // Records are read as 48 bytes: node at 0, seismic value at 4, anchor flag at 8, name position
    // at 44; bytes past 48 are skipped.
    TableHeader h = readTableHeader(body, 48);
    startSeismicTable(a, h);
    a.supportAsAnchor.assign(at(h.count), 0);
    RecordReader rec(body, h.recordSize, 48);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        takeSeismicFields(a, i, rec, 44);
        a.supportAsAnchor[i] = rec.i32(8);
    }
    // The counted names text follows the records.
    a.names = readNameText(body);
}

void readRSTR(BinFileTables& t, SectionBody& body)
{
    RestraintTable& r = t.supports.restraints;
    r = {};
    TableHeader h = readTableHeader(body, 36);
    startSeismicTable(r, h);
    r.type.assign(at(h.count), 0);
    r.direction.assign(at(h.count), 0);
    r.sense.assign(at(h.count), 0);
    RecordReader rec(body, h.recordSize, 36);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        // Restraint records hold type, direction and sense at 8, 12 and 16, and the name position
        // at 32.
        takeSeismicFields(r, i, rec, 32);
        r.type[i] = rec.i32(8);
        r.direction[i] = rec.i32(12);
        r.sense[i] = rec.i32(16);
    }
    r.names = readNameText(body);
}

void readSPRH(BinFileTables& t, SectionBody& body)
{
    SpringTable& s = t.supports.springs;
    s = {};
    TableHeader h = readTableHeader(body, 56);
    startSeismicTable(s, h);
    s.countSide.assign(at(h.count), 0);
    s.springData.assign(at(h.count), {});
    RecordReader rec(body, h.recordSize, 56);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        // Spring records hold the side count at 8 and the name position at 48.
        takeSeismicFields(s, i, rec, 48);
        s.countSide[i] = rec.i32(8);
        // Five floats at offsets 20 to 36; k = 4 reads offset 36.
        for (int k = 0; k < 5; ++k)
            s.springData[i][static_cast<std::size_t>(k)] = rec.f32(20 + 4 * k);
    }
    s.names = readNameText(body);
}

void readRODH(BinFileTables& t, SectionBody& body)
{
    RodHangerTable& r = t.supports.rodHangers;
    r = {};
    TableHeader h = readTableHeader(body, 24);
    startSeismicTable(r, h);
    r.rodCount.assign(at(h.count), 0);
    RecordReader rec(body, h.recordSize, 24);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        // Rod hanger records are 24 bytes, with the rod count at 8 and the name position at 20.
        takeSeismicFields(r, i, rec, 20);
        r.rodCount[i] = rec.i32(8);
    }
    r.names = readNameText(body);
}

void readSTRT(BinFileTables& t, SectionBody& body)
{
    DirectedValueTable& s = t.supports.struts;
    s = {};
    TableHeader h = readTableHeader(body, 44);
    startSeismicTable(s, h);
    s.direction.assign(at(h.count), -1);
    s.values.assign(at(h.count), {});
    RecordReader rec(body, h.recordSize, 44);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        takeSeismicFields(s, i, rec, 36);
        // The direction is 1-based at offset 12 and becomes 0-based, 0 giving -1.
        s.direction[i] = recordIndex(rec.i32(12));
        // Of the five strut values only the last three reach the strut.
        s.values[i] = {rec.f32(24), rec.f32(28), rec.f32(32)};
    }
    s.names = readNameText(body);
}

void readDAMP(BinFileTables& t, SectionBody& body)
{
    DamperTable& d = t.supports.dampers;
    d = {};
    // Damper records carry 132 known bytes, with the switch at 24 and the name position at 128.
    TableHeader h = readTableHeader(body, 132);
    startSeismicTable(d, h);
    d.seismicSwitch.assign(at(h.count), 0);
    RecordReader rec(body, h.recordSize, 132);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        takeSeismicFields(d, i, rec, 128);
        d.seismicSwitch[i] = rec.i32(24);
    }
    d.names = readNameText(body);
}

void readSNUB(BinFileTables& t, SectionBody& body)
{
    DirectedValueTable& s = t.supports.snubbers;
    s = {};
    // Older writers stop the record after 44 bytes, before the three values.
    TableHeader h = readTableHeader(body, 44);
    // A record of 56 or more bytes carries the three values at 44, 48 and 52; with S = 44 they
    // keep their zero default.
    const bool full = h.recordSize >= 56;
    startSeismicTable(s, h);
    s.direction.assign(at(h.count), -1);
    s.values.assign(at(h.count), {});
    RecordReader rec(body, h.recordSize, full ? 56 : 44);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        takeSeismicFields(s, i, rec, 36);
        // Unlike STRT, the snubber direction sits at offset 16.
        s.direction[i] = recordIndex(rec.i32(16));
        if (full)
            s.values[i] = {rec.f32(44), rec.f32(48), rec.f32(52)};
    }
    s.names = readNameText(body);
}

void readDGAP(BinFileTables& t, SectionBody& body)
{
    GapTable& g = t.supports.gaps;
    g = {};
    TableHeader h = readTableHeader(body, 36);
    startSeismicTable(g, h);
    g.direction.assign(at(h.count), -1);
    RecordReader rec(body, h.recordSize, 36);
    for (std::size_t i = 0; i < at(h.count); ++i) {
        rec.next();
        takeSeismicFields(g, i, rec, 28);
        // The gap direction is at 24, just before the name position at 28.
        g.direction[i] = recordIndex(rec.i32(24));
    }
    g.names = readNameText(body);
}

} // namespace tv
