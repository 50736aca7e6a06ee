#include "resultsfile/SectionReaders.h"

namespace tv {

void readHEAD(BinFileTables& t, SectionBody& body)
{
    t.head.systemCount = body.readInt32();
    std::int32_t n = body.readInt32();
    body.requireRecords(n, 1);
    std::string names(static_cast<std::size_t>(n), '\0');
    body.read(names.data(), names.size());
    // Keep the list NUL-terminated even when the writer left the last name open.
    if (names.empty() || names.back() != '\0')
        names.push_back('\0');
    t.head.systemNames = std::move(names);
}

} // namespace tv
