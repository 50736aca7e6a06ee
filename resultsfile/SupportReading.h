#pragma once
// Helpers shared by the readers of the support and load sections.

#include "resultsfile/SectionBody.h"
#include "resultsfile/SupportTables.h"

#include <limits>

namespace tv {

// 1-based file index to 0-based (0 becomes -1). The smallest int32 stays as it
// is instead of overflowing; it is out of range either way.
inline std::int32_t recordIndex(std::int32_t v)
{
    return v == std::numeric_limits<std::int32_t>::min() ? v : indexMinus1(v);
}

// Reads and drops n bytes (a block the program has no use for), counting the
// bytes the reads returned. Throws FileError for a negative n or one longer than
// the rest of the file.
void discardBytes(SectionBody& body, std::int64_t n);

// Reads an int32 count m and m int32 values, and drops them.
void discardIntList(SectionBody& body);

// Reads a counted text of record names.
SupportNameText readNameText(SectionBody& body);

// Sizes the shared arrays of a cleared table for the section header.
void startNodeTable(NodeRecordTable& table, const TableHeader& h);
void startSeismicTable(SeismicRecordTable& table, const TableHeader& h);

// Takes the node (offset 0), the seismic value (offset 4) and the 1-based name
// position at `namePosOffset` of record i.
void takeSeismicFields(SeismicRecordTable& table, std::size_t i, const RecordReader& rec, int namePosOffset);

} // namespace tv
