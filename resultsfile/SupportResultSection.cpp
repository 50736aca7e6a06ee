// Reader of SUP_RES, the support results. Unlike every other section it is read
// by its own structure (blocks, then the result texts); the declared body length
// plays no part, and the next tag is read right after the texts.

#include "resultsfile/SectionReaders.h"
#include "resultsfile/SupportReading.h"

#include <cstring>

namespace tv {
namespace {

// The kind a block name selects by its first four characters; false for a name
// of no known kind.
bool resultKind(const char name[8], SupportResultKind& kind)
{
    static const char* const kNames[kSupportResultKinds] = {"ANCH", "RSTR", "SPRH", "RODH", "STRT",
                                                            "DAMP", "SNUB", "DGAP", "VALV"};
    for (std::size_t k = 0; k < kSupportResultKinds; ++k) {
        if (std::memcmp(name, kNames[k], 4) == 0) {
            kind = static_cast<SupportResultKind>(k);
            return true;
        }
    }
    return false;
}

} // namespace

void readSUPRES(BinFileTables& t, SectionBody& body)
{
    SupportResultTable& r = t.supports.results;
    r = {};
    std::int32_t blockCount = body.readInt32();
    // Every block has at least its 20-byte head, so the count is bounded by the
    // file and the loop below ends even when the blocks run off its end.
    body.requireRecords(blockCount, 20);
    std::vector<std::int32_t> entries;
    for (std::int32_t b = 0; b < blockCount; ++b) {
        char name[8];
        body.read(name, sizeof name);
        body.readInt32();
        std::int32_t entryCount = body.readInt32();
        body.readInt32();
        body.requireRecords(entryCount, 8);
        entries.assign(static_cast<std::size_t>(entryCount) * 2, 0);
        body.read(entries.data(), entries.size() * sizeof(std::int32_t));

        SupportResultKind kind;
        if (!resultKind(name, kind))
            continue;  // read and ignored
        // A later block of the same kind replaces the earlier one.
        SupportResultBlock& block = r.blocks[static_cast<std::size_t>(kind)];
        block.present = true;
        block.status.resize(static_cast<std::size_t>(entryCount));
        block.textPos.resize(static_cast<std::size_t>(entryCount));
        for (std::size_t k = 0; k < block.status.size(); ++k) {
            block.status[k] = entries[2 * k];
            block.textPos[k] = entries[2 * k + 1];
        }
    }
    r.texts = body.readCountedText();
    r.present = true;
}

} // namespace tv
