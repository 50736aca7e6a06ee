#pragma once
// The sections and entities of the program's DXF drawings, as the element and
// support writers use them.

#include "export/dxf/DxfWriter.h"

#include <string>
#include <string_view>

namespace tv::dxf {

// The tables and the fixed blocks carry fixed handles below this one; the
// anchor blocks and the entities count up from it.
constexpr unsigned kFirstCountedHandle = 0x147;

// The header's name of the 8-bit code page the texts are written in, from its
// iconv name: "CP1251" gives "ANSI_1251"; a name of another form gives the
// default, "ANSI_1251".
std::string dwgCodePage(const std::string& iconvName);

// The header, with the code page of the texts (the current ANSI code page).
void writeHeader(DxfWriter& w);
// The VPORT table (with the given view height) and the LAYER table.
void writeTables(DxfWriter& w, double viewHeight);
// WELDS, DMP_BL, VALV_BL, SPRINGS, RODHANGERS, SLIDER and SUPPORTS.
void writeFixedBlocks(DxfWriter& w);
// The block of an anchor plate: q holds the four corners of the plate's rear
// face in cyclic order, relative to the anchor and scaled to length 15;
// `direction` is the anchor's unit direction.
void writeAnchorBlock(DxfWriter& w, const std::string& name, const DxfPoint q[4], const DxfPoint& direction);
// "ANCH%.5f%.5f%.5f" of the direction, dots removed, minus signs as "M".
std::string anchorBlockName(const DxfPoint& direction);

void beginSection(DxfWriter& w, std::string_view name);
void endSection(DxfWriter& w);
// "  0 ENDSEC  0 EOF" with no line break after EOF.
void writeEnd(DxfWriter& w);

// Every entity takes the writer's next handle.
void line(DxfWriter& w, std::string_view layer, const DxfPoint& a, const DxfPoint& b, int decimals);
// A TEXT with the colour group written as "62" / "  N".
void text(DxfWriter& w, std::string_view layer, int colour, const DxfPoint& at, double height,
          std::string_view value);
void pointEntity(DxfWriter& w, const DxfPoint& at);
void polylineBegin(DxfWriter& w, std::string_view layer, int flag66);
void vertex(DxfWriter& w, std::string_view layer, const DxfPoint& at);
void seqend(DxfWriter& w, std::string_view layer);
void insert(DxfWriter& w, std::string_view block, std::string_view layer, const DxfPoint& at,
            double sx, double sy, double sz);

} // namespace tv::dxf
