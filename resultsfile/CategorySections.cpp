#include "resultsfile/SectionReaders.h"

// Not read yet: the dispatcher skips these sections by their length.
namespace tv {
void readSBPS(BinFileTables&, SectionBody&) {}
void readSCTG(BinFileTables&, SectionBody&) {}
} // namespace tv
