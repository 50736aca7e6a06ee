#pragma once
// The model pass: walks the sections after the 16-byte header and hands each
// known one to its reader.

#include "resultsfile/BinFile.h"
#include "resultsfile/BinFileTables.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tv {

// Where the sections of a file stop before their declared end: the file is cut
// inside a section, or a section cannot be skipped. The sections that were
// complete are read; nothing after this place is.
struct SectionCut {
    std::string section;       // the tag as read, printable characters only ("" when the tag itself is cut)
    std::int64_t offset = 0;   // where the section (its tag) starts
    std::int64_t declared = -1;  // body length the section declares; -1 when not read
    std::int64_t present = 0;  // body bytes the file holds
};

struct ModelPassResult {
    bool ok = true;
    // When !ok: the section whose reader failed and why.
    std::string section;
    std::string reason;
    // Set (with ok) when the file ends inside a section or its sections stop early.
    std::optional<SectionCut> cut;
};

// The file must be positioned just after the header. Fails only when a known
// section's reader fails; reaching the end of the file is success, and a file
// that ends inside a section is read as far as it goes and the place noted.
ModelPassResult ReadModelSections(BinFileTables& tables, BinFile& file);

// The tag as the model pass compares it: "SUP_RES" when the first seven bytes
// say so, else the first four bytes (shorter when a NUL comes first).
std::string cutModelTag(const char tag[8]);

} // namespace tv
