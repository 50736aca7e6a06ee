/*
 * Helpers for the support and load readers: dropping unused blocks after checking their size
 * against the file, and sizing and filling the arrays that the seismic support tables share.
 * startSeismicTable builds on startNodeTable, so every per-record array holds h.count entries
 * before a reader fills record i.
 */
#include "resultsfile/SupportReading.h"

#include <algorithm>

namespace tv {

void discardBytes(SectionBody& body, std::int64_t n)
{
    body.requireRecords(n, 1);
    char chunk[4096];
    while (n > 0) {
        std::size_t step = static_cast<std::size_t>(std::min<std::int64_t>(n, sizeof chunk));
        // A short read means the file ended; only the bytes actually read were counted.
        if (body.read(chunk, step) < step)
            return;  // end of the file: nothing more to drop
        n -= static_cast<std::int64_t>(step);
    }
}

void discardIntList(SectionBody& body)
{
    std::int32_t m = body.readInt32();
    body.requireRecords(m, 4);
    discardBytes(body, static_cast<std::int64_t>(m) * 4);
}

SupportNameText readNameText(SectionBody& body)
{
    SupportNameText names;
    names.text = body.readCountedText();
    names.present = true;
    return names;
}

void startNodeTable(NodeRecordTable& table, const TableHeader& h)
{
    table.count = h.count;
    table.recordSize = h.recordSize;
    table.node.assign(static_cast<std::size_t>(h.count), -1);
}

void startSeismicTable(SeismicRecordTable& table, const TableHeader& h)
{
    startNodeTable(table, h);
    table.seismic.assign(static_cast<std::size_t>(h.count), 0);
    table.namePos.assign(static_cast<std::size_t>(h.count), -1);
}

void takeSeismicFields(SeismicRecordTable& table, std::size_t i, const RecordReader& rec, int namePosOffset)
{
    table.node[i] = recordIndex(rec.i32(0));
    table.seismic[i] = rec.i32(4);
    table.namePos[i] = recordIndex(rec.i32(namePosOffset));
    // One seismic value below -1 marks the whole table.
    if (table.seismic[i] < -1)
        table.seismicMark = true;
}

} // namespace tv
