#pragma once
// Helpers shared by the geometry, element and property section readers.

#include "resultsfile/GeometryTables.h"
#include "resultsfile/SectionBody.h"

namespace tv {

// Reads a name table of `count` entries of `width` bytes in one piece, counting
// the bytes read. Throws FileError for a negative width or count, or a table
// larger than the rest of the file.
void readNameTable(SectionBody& body, std::int32_t count, std::int32_t width, NameTable& out);

// Reads `count` float64 triples in one piece, counting the bytes read.
void readTriples(SectionBody& body, std::int32_t count, std::vector<GeoVec3>& out);

} // namespace tv
