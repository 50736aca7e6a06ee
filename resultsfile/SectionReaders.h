#pragma once
// One reader per section tag of the model pass. Each is called with the file at
// the start of the section body and reads through `body`; the dispatcher then
// skips whatever the reader left of the declared length.

#include "resultsfile/BinFileTables.h"
#include "resultsfile/SectionBody.h"

namespace tv {

using SectionReader = void (*)(BinFileTables&, SectionBody&);

// Container
void readHEAD(BinFileTables&, SectionBody&);

// Geometry and elements
void readCOOR(BinFileTables&, SectionBody&);
void readDIRV(BinFileTables&, SectionBody&);
void readNLAB(BinFileTables&, SectionBody&);
void readBRCH(BinFileTables&, SectionBody&);
void readPIPE(BinFileTables&, SectionBody&);
void readBEND(BinFileTables&, SectionBody&);
void readREDU(BinFileTables&, SectionBody&);
void readVALV(BinFileTables&, SectionBody&);
void readEXPJ(BinFileTables&, SectionBody&);
void readRIGD(BinFileTables&, SectionBody&);
void readFLEX(BinFileTables&, SectionBody&);
void readSTRU(BinFileTables&, SectionBody&);
void readCSPR(BinFileTables&, SectionBody&);
void readPSEC(BinFileTables&, SectionBody&);
void readBSEC(BinFileTables&, SectionBody&);
void readMATE(BinFileTables&, SectionBody&);
void readOPER(BinFileTables&, SectionBody&);
void readTEES(BinFileTables&, SectionBody&);
void readTEE2(BinFileTables&, SectionBody&);  // "TEE$"

// Supports and loads
void readTOUT(BinFileTables&, SectionBody&);
void readSTRT(BinFileTables&, SectionBody&);
void readWLDS(BinFileTables&, SectionBody&);
void readWGHT(BinFileTables&, SectionBody&);
void readFORC(BinFileTables&, SectionBody&);
void readANCH(BinFileTables&, SectionBody&);
void readRSTR(BinFileTables&, SectionBody&);
void readSPRH(BinFileTables&, SectionBody&);
void readRODH(BinFileTables&, SectionBody&);
void readDAMP(BinFileTables&, SectionBody&);
void readSNUB(BinFileTables&, SectionBody&);
void readDGAP(BinFileTables&, SectionBody&);
void readDFRC(BinFileTables&, SectionBody&);
void readSeismicGroups(BinFileTables&, SectionBody&);
// SUP_RES reads its body by its own structure; the dispatcher does not skip after it.
void readSUPRES(BinFileTables&, SectionBody&);

// Per-element categories
void readSBPS(BinFileTables&, SectionBody&);
void readSCTG(BinFileTables&, SectionBody&);

} // namespace tv
