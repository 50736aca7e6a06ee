// Readers of the per-element category sections SBPS and SCTG: a count and that
// many int32 values each.

#include "resultsfile/SectionReaders.h"

namespace tv {
namespace {

std::vector<std::int32_t> readIntList(SectionBody& body)
{
    std::int32_t n = body.readInt32();
    body.requireRecords(n, 4);
    std::vector<std::int32_t> values(static_cast<std::size_t>(n), 0);
    body.read(values.data(), values.size() * sizeof(std::int32_t));
    return values;
}

} // namespace

void readSBPS(BinFileTables& t, SectionBody& body)
{
    CategoryTables& c = t.categories;
    c.smallBoreMarks = readIntList(body);
    c.hasSmallBore = true;
}

void readSCTG(BinFileTables& t, SectionBody& body)
{
    CategoryTables& c = t.categories;
    c.seismicCategories = readIntList(body);
    c.hasSeismicCategories = true;
}

} // namespace tv
