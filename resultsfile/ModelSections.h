#pragma once
// The model pass: walks the sections after the 16-byte header and hands each
// known one to its reader.

#include "resultsfile/BinFile.h"
#include "resultsfile/BinFileTables.h"

#include <string>

namespace tv {

struct ModelPassResult {
    bool ok = true;
    // When !ok: the section whose reader failed and why.
    std::string section;
    std::string reason;
};

// The file must be positioned just after the header. Fails only when a known
// section's reader fails; reaching the end of the file is success.
ModelPassResult ReadModelSections(BinFileTables& tables, BinFile& file);

// The tag as the model pass compares it: "SUP_RES" when the first seven bytes
// say so, else the first four bytes (shorter when a NUL comes first).
std::string cutModelTag(const char tag[8]);

} // namespace tv
