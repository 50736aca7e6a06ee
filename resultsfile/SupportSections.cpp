#include "resultsfile/SectionReaders.h"

// Not read yet: the dispatcher skips these sections by their length.
namespace tv {
void readTOUT(BinFileTables&, SectionBody&) {}
void readSTRT(BinFileTables&, SectionBody&) {}
void readWLDS(BinFileTables&, SectionBody&) {}
void readWGHT(BinFileTables&, SectionBody&) {}
void readFORC(BinFileTables&, SectionBody&) {}
void readANCH(BinFileTables&, SectionBody&) {}
void readRSTR(BinFileTables&, SectionBody&) {}
void readSPRH(BinFileTables&, SectionBody&) {}
void readRODH(BinFileTables&, SectionBody&) {}
void readDAMP(BinFileTables&, SectionBody&) {}
void readSNUB(BinFileTables&, SectionBody&) {}
void readDGAP(BinFileTables&, SectionBody&) {}
void readDFRC(BinFileTables&, SectionBody&) {}
void readSPEC(BinFileTables&, SectionBody&) {}
void readSUPRES(BinFileTables&, SectionBody& body) { body.finish(); }
} // namespace tv
