#include "resultsfile/SectionReaders.h"

// Not read yet: the dispatcher skips these sections by their length.
namespace tv {
void readCOOR(BinFileTables&, SectionBody&) {}
void readDIRV(BinFileTables&, SectionBody&) {}
void readNLAB(BinFileTables&, SectionBody&) {}
void readBRCH(BinFileTables&, SectionBody&) {}
void readPIPE(BinFileTables&, SectionBody&) {}
void readBEND(BinFileTables&, SectionBody&) {}
void readREDU(BinFileTables&, SectionBody&) {}
void readVALV(BinFileTables&, SectionBody&) {}
void readEXPJ(BinFileTables&, SectionBody&) {}
void readRIGD(BinFileTables&, SectionBody&) {}
void readFLEX(BinFileTables&, SectionBody&) {}
void readSTRU(BinFileTables&, SectionBody&) {}
void readCSPR(BinFileTables&, SectionBody&) {}
void readPSEC(BinFileTables&, SectionBody&) {}
void readBSEC(BinFileTables&, SectionBody&) {}
void readMATE(BinFileTables&, SectionBody&) {}
void readOPER(BinFileTables&, SectionBody&) {}
void readTEES(BinFileTables&, SectionBody&) {}
void readTEE2(BinFileTables&, SectionBody&) {}
} // namespace tv
