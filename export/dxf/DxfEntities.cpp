/*
 * Writes the fixed parts of the program's DXF drawings and the entity records that the export
 * emits through a DxfWriter. The header, the VPORT and LAYER tables and seven fixed blocks take
 * their handles from constants and literal strings, all below kFirstCountedHandle, so these parts
 * come out the same in every file. Anchor blocks and entities call w.handle() with no argument and
 * take the writer's counted handles instead. Callers must wrap the calls in sections in DXF order
 * (header, tables, blocks, entities) and finish with writeEnd. The POLYLINE helpers need vertex
 * records and a seqend after them.
 */
#include "export/dxf/DxfEntities.h"

#include "resultsfile/TextCodec.h"

#include <cstdio>

namespace tv::dxf {
namespace {

// One LAYER table entry. Entries take consecutive handles in array order, so inserting or
// reordering one shifts every later layer's handle and can run into kFirstFixedBlockHandle.
struct Layer {
    const char* name;
    int colour;
    const char* colourText;  // written as given when not null
};

// Nineteen layers: starting at 0x2 they use handles 0x2 through 0x14, ending just below
// kFirstFixedBlockHandle (0x15). Only Restraints and ForceBIN write their colour as padded text;
// the rest go through int6.
const Layer kLayers[] = {
    {"Comments", 3, nullptr},   {"Branchs", 7, nullptr},    {"Nodes", 1, nullptr},
    {"ExtraDataNodes", 1, nullptr}, {"Points", 7, nullptr}, {"Cross_Points", 4, nullptr},
    {"Anchers", 5, nullptr},    {"Dampers", 1, nullptr},    {"Valves", 1, nullptr},
    {"Springs", 5, nullptr},    {"RodHangers", 5, nullptr}, {"Supports", 3, nullptr},
    {"Mass", 1, nullptr},       {"Gaps", 42, nullptr},      {"Snabbers", 124, nullptr},
    {"Welds", 1, nullptr},      {"Restraints", 5, "   5"},  {"ForceBIN", 1, "   1"},
    {"RigitStrut", 5, nullptr},
};

// One group written with its value text as given.
struct G {
    int code;
    const char* value;
};

// Writes each pair with w.group in list order, so numbers kept here as strings reach the file with
// exactly this text.
void groups(DxfWriter& w, std::initializer_list<G> list)
{
    for (const auto& g : list)
        w.group(g.code, g.value);
}

// Handles of the drawing's fixed part. The tables: the viewport, then the
// layers in table order. The fixed blocks: BLOCK and ENDBLK of each in
// writing order; the entities inside them carry the handles of their tables
// below, which lie between these and kFirstCountedHandle.
constexpr unsigned kViewportHandle = 0x1;
constexpr unsigned kFirstLayerHandle = 0x2;
// The layers use 0x2..0x14, and the seven fixed blocks then take two handles each, 0x15..0x22. The
// literal entity handles inside the blocks run from 3D to 146, and all of these stay below
// kFirstCountedHandle (0x147).
constexpr unsigned kFirstFixedBlockHandle = 0x15;

// Opens a fixed block on layer 0 with the base point written as text.
void blockBegin(DxfWriter& w, unsigned handle, const char* name, const char* baseZ, bool twoColumnCode = false)
{
    // With twoColumnCode the group code goes out as the text " 0" rather than through group(0, …).
    // Only RODHANGERS and SLIDER open this way.
    if (twoColumnCode)
        w.groupText(" 0", "BLOCK");
    else
        w.group(0, "BLOCK");
    w.handle(handle);
    groups(w, {{8, "0"}, {2, name}});
    w.int6(70, 0);
    // Only the base point's z comes from the caller: SLIDER passes 15.0 and the others 0.0. Group
    // 3 repeats the name and group 1 is empty.
    groups(w, {{10, "0.0"}, {20, "0.0"}, {30, baseZ}, {3, name}, {1, ""}});
}

void blockEnd(DxfWriter& w, unsigned handle)
{
    w.group(0, "ENDBLK");
    w.handle(handle);
}

// A LINE on layer 0 whose every value, handle included, is literal text, so block contents never
// depend on the writer's counter.
struct FixedLine {
    const char* handle;
    const char* thickness;  // null: no group 39
    const char* a[3];
    const char* b[3];
};

void fixedLine(DxfWriter& w, const FixedLine& l)
{
    groups(w, {{0, "LINE"}, {5, l.handle}, {8, "0"}});
    // Group 39 comes before the end points only when a thickness is given. The damper lines have
    // one; the welds and support rays do not.
    if (l.thickness)
        w.group(39, l.thickness);
    groups(w, {{10, l.a[0]}, {20, l.a[1]}, {30, l.a[2]}, {11, l.b[0]}, {21, l.b[1]}, {31, l.b[2]}});
}

struct FixedCircle {
    const char* handle;
    const char* thickness;  // null: no group 39
    const char* c[3];
    const char* radius;
    const char* extrusion[3];  // null: no groups 210/220/230
};

// Writes a CIRCLE on layer 0. The optional thickness (39) precedes centre and radius. The
// extrusion groups follow only when the first entry is non-null, so a {} initializer leaves all
// three out.
void fixedCircle(DxfWriter& w, const FixedCircle& c, bool twoColumnCode = false)
{
    if (twoColumnCode)
        w.groupText(" 0", "CIRCLE");
    else
        w.group(0, "CIRCLE");
    groups(w, {{5, c.handle}, {8, "0"}});
    if (c.thickness)
        w.group(39, c.thickness);
    groups(w, {{10, c.c[0]}, {20, c.c[1]}, {30, c.c[2]}, {40, c.radius}});
    if (c.extrusion[0])
        groups(w, {{210, c.extrusion[0]}, {220, c.extrusion[1]}, {230, c.extrusion[2]}});
}

// The eleven lines of the WELDS block, handles 3D through 47.
const FixedLine kWelds[] = {
    {"3D", nullptr, {"14.92928932188134", "0.0", "-15.070710678118649"}, {"-15.070710678118649", "0.0", "14.92928932188134"}},
    {"3E", nullptr, {"15.070710678118649", "0.0", "-14.92928932188134"}, {"-14.92928932188134", "0.0", "15.070710678118649"}},
    {"3F", nullptr, {"15.0", "0.0", "-15.0"}, {"-15.0", "0.0", "15.0"}},
    {"40", nullptr, {"0.0", "14.92928932188134", "-15.070710678118649"}, {"0.0", "-15.070710678118649", "14.92928932188134"}},
    {"41", nullptr, {"0.0", "15.070710678118649", "-14.92928932188134"}, {"0.0", "-14.92928932188134", "15.070710678118649"}},
    {"42", nullptr, {"15.0", "0.0", "-15.0"}, {"-15.0", "0.0", "15.0"}},
    {"43", nullptr, {"0.0", "15.0", "-15.0"}, {"0.0", "-15.0", "15.0"}},
    {"44", nullptr, {"15.070710678118649", "0.0", "-14.92928932188134"}, {"14.92928932188134", "0.0", "-15.070710678118649"}},
    {"45", nullptr, {"0.0", "15.070710678118649", "-14.92928932188134"}, {"0.0", "14.92928932188134", "-15.070710678118649"}},
    {"46", nullptr, {"-14.92928932188134", "0.0", "15.070710678118649"}, {"-15.070710678118649", "0.0", "14.92928932188134"}},
    {"47", nullptr, {"0.0", "-14.92928932188134", "15.070710678118649"}, {"0.0", "-15.070710678118649", "14.92928932188134"}},
};

const FixedCircle kDamperCircles[] = {
    {"8C", "-6.0", {"0.0", "0.0", "0.0"}, "1.5", {}},
    {"8D", "-8.5", {"0.0", "0.0", "-5.0"}, "6.0", {}},
};
// DMP_BL holds the two circles above, then these four lines, handles 8C through 91. The lines
// close a square at z = -13 with sides from -7.5 to 7.5.
const FixedLine kDamperLines[] = {
    {"8E", "-2.0", {"-7.5", "-7.5", "-13.0"}, {"7.5", "-7.5", "-13.0"}},
    {"8F", "-2.0", {"7.5", "-7.5", "-13.0"}, {"7.5", "7.5", "-13.0"}},
    {"90", "-2.0", {"7.5", "7.5", "-13.0"}, {"-7.5", "7.5", "-13.0"}},
    {"91", "-2.0", {"-7.5", "7.5", "-13.0"}, {"-7.5", "-7.5", "-13.0"}},
};

// VALV_BL circles, handles 6C through 74. The last five share centre and radius 7.5 and differ
// only in extrusion direction.
const FixedCircle kValveCircles[] = {
    {"6C", nullptr, {"0.0", "0.0", "5.0"}, "5.5902000000000003", {}},
    {"6D", nullptr, {"0.0", "0.0", "2.5"}, "7.0711000000000004", {}},
    {"6E", nullptr, {"0.0", "0.0", "5.0"}, "5.5901699437494727", {"0.0", "0.0", "-1.0"}},
    {"6F", nullptr, {"0.0", "0.0", "2.5"}, "7.0710678118654737", {"0.0", "0.0", "-1.0"}},
    {"70", nullptr, {"0.0", "0.0", "0.0"}, "7.5", {"0.7071067811865476", "-0.7071067811865475", "0.0"}},
    {"71", nullptr, {"0.0", "0.0", "0.0"}, "7.5", {"1.0", "0.0000000000000001", "0.0"}},
    {"72", nullptr, {"0.0", "0.0", "0.0"}, "7.5", {"0.7071067811865475", "0.7071067811865476", "0.0"}},
    {"73", nullptr, {"0.0", "0.0", "0.0"}, "7.5", {"0.0", "0.0", "-1.0"}},
    {"74", nullptr, {"0.0", "0.0", "0.0"}, "7.5", {"0.0", "1.0", "0.0"}},
};

// The extrusion direction shared by the coil circles B1..B6. It is undefined after the table so
// the short macro name reaches no other code.
#define TILT "0.0", "0.9659258262890684", "0.2588190451025207"
const FixedCircle kSpringCircles[] = {
    {"B0", "3.0", {"0.0", "0.0", "12.5"}, "0.7", {"0.0", "1.0", "0.0"}},
    {"B1", "0.6", {"0.0", "-3.0", "11.19615242270663"}, "5.0", {TILT}},
    {"B2", "0.6", {"0.0", "-2.625", "9.7966333698683048"}, "5.0", {TILT}},
    {"B3", "0.6", {"0.0", "-1.125", "4.198557158514987"}, "5.0", {TILT}},
    {"B4", "0.6", {"0.0", "-1.5", "5.598076211353316"}, "5.0", {TILT}},
    {"B5", "0.6", {"0.0", "-1.875", "6.9975952641916459"}, "5.0", {TILT}},
    {"B6", "0.6", {"0.0", "-2.25", "8.397114317029974"}, "5.0", {TILT}},
    {"B7", "4.0", {"0.0", "0.0", "0.0"}, "0.7", {"0.0", "1.0", "0.0"}},
};
#undef TILT

// RODHANGERS and SLIDER each hold a thick narrow circle at the origin and a thin wide one at z =
// 12.9. The first is written with the two-column code.
const FixedCircle kRodHangerCircles[] = {
    {"12D", "13.0", {"0.0", "0.0", "0.0"}, "2.0", {}},
    {"12E", "2.0", {"0.0", "0.0", "12.9"}, "5.0", {}},
};
const FixedCircle kSliderCircles[] = {
    {"12F", "13.0", {"0.0", "0.0", "0.0"}, "0.8", {}},
    {"130", "0.5", {"0.0", "0.0", "12.9"}, "9.5", {}},
};

// The SUPPORTS block: rays from a circle of radius 5 at z = -12 to one of radius 1 at z = -5.
struct Ray {
    const char* handle;
    const char* from[2];
    const char* to[2];
};
// Eighteen rays, handles 131 through 142. writeFixedBlocks supplies z = -12 for the start and -5
// for the end, so only x and y are stored.
const Ray kSupportRays[] = {
    {"131", {"4.6985", "-1.71"}, {"0.9397", "-0.342"}},
    {"132", {"3.83", "-3.21394"}, {"0.76604", "-0.6428"}},
    {"133", {"2.5", "-4.33013"}, {"0.5", "-0.86603"}},
    {"134", {"0.86824", "-4.92404"}, {"0.17365", "-0.98481"}},
    {"135", {"-0.868241", "-4.92404"}, {"-0.17365", "-0.98481"}},
    {"136", {"-2.5", "-4.33013"}, {"-0.5", "-0.86603"}},
    {"137", {"-3.83", "-3.214"}, {"-0.766", "-0.6428"}},
    {"138", {"-4.6985", "-1.71"}, {"-0.9397", "-0.34202"}},
    {"139", {"-5.0", "0.0"}, {"-1.0", "0.0"}},
    {"13A", {"-4.6985", "1.71"}, {"-0.9397", "0.342"}},
    {"13B", {"-3.8302", "3.214"}, {"-0.76604", "0.6428"}},
    {"13C", {"-2.5", "4.330127"}, {"-0.5", "0.86603"}},
    {"13D", {"-0.86824", "4.924"}, {"-0.17365", "0.98481"}},
    {"13E", {"0.8682", "4.92404"}, {"0.17365", "0.98481"}},
    {"13F", {"2.5", "4.33013"}, {"0.5", "0.86603"}},
    {"140", {"3.8302", "3.214"}, {"0.76604", "0.642788"}},
    {"141", {"4.69846", "1.71"}, {"0.9397", "0.34202"}},
    {"142", {"5.0", "0.0"}, {"1.0", "0.0"}},
};

} // namespace

void beginSection(DxfWriter& w, std::string_view name)
{
    w.group(0, "SECTION");
    w.group(2, name);
}

void endSection(DxfWriter& w) { w.group(0, "ENDSEC"); }

// Unlike endSection, the last ENDSEC goes through groupText with a three-character code, and EOF
// is written raw with a CRLF before it and nothing after it.
void writeEnd(DxfWriter& w)
{
    w.groupText("  0", "ENDSEC");
    w.raw("  0\r\nEOF");
}

std::string dwgCodePage(const std::string& iconvName)
{
    std::string digits;
    // Only a CP or cp prefix followed by digits alone is accepted. "cp874" gives "ANSI_874", while
    // "CP" alone (length 2), "CP12a" and "UTF-8" all fall back to "ANSI_1251".
    if (iconvName.size() > 2 && (iconvName.compare(0, 2, "CP") == 0 || iconvName.compare(0, 2, "cp") == 0))
        digits = iconvName.substr(2);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return "ANSI_1251";
    return "ANSI_" + digits;
}

void writeHeader(DxfWriter& w)
{
    beginSection(w, "HEADER");
    groups(w, {{9, "$ACADVER"}, {1, "AC1009"}});
    w.group(9, "$DWGCODEPAGE");
    w.group(3, dwgCodePage(ansiCodePage()));
    groups(w, {{9, "$EXTMIN"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
               {9, "$EXTMAX"}, {10, "400.0"}, {20, "400.0"}, {30, "400.0"}, {9, "$PDMODE"}});
    w.int6(70, 32);
    groups(w, {{9, "$PDSIZE"}, {40, "3.0"}});
    endSection(w);
}

void writeTables(DxfWriter& w, double viewHeight)
{
    beginSection(w, "TABLES");
    groups(w, {{0, "TABLE"}, {2, "VPORT"}});
    w.int6(70, 2);
    w.group(0, "VPORT");
    w.handle(kViewportHandle);
    w.group(2, "*ACTIVE");
    w.int6(70, 0);
    groups(w, {{10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}, {12, "79.549512883486614"},
               {22, "39.804208320226643"}, {13, "0.0"}, {23, "0.0"}, {14, "1.0"}, {24, "1.0"},
               {15, "0.0"}, {25, "0.0"}, {16, "1.0"}, {26, "-1.0"}, {36, "1.0"}, {17, "0.0"},
               {27, "0.0"}, {37, "0.0"}});
    // The view height is the only variable in the VPORT entry, written with 14 decimals;
    // FittedDxfViewHeight supplies it in the export.
    w.real(40, viewHeight, 14);
    groups(w, {{41, "1.4417177914110419"}, {42, "50.0"}, {43, "0.0"}, {44, "0.0"}, {50, "0.0"}, {51, "0.0"}});
    const int viewportFlags[][2] = {{71, 0}, {72, 100}, {73, 1}, {74, 1}, {75, 0}, {76, 0}, {77, 0}, {78, 0}};
    for (const auto& f : viewportFlags)
        w.int6(f[0], f[1]);
    w.group(0, "ENDTAB");

    groups(w, {{0, "TABLE"}, {2, "LAYER"}});
    w.int6(70, 4);
    // The handle advances once per layer in kLayers order, so the LAYER records get 0x2..0x14.
    unsigned layerHandle = kFirstLayerHandle;
    for (const Layer& l : kLayers) {
        w.group(0, "LAYER");
        w.handle(layerHandle++);
        w.group(2, l.name);
        w.int6(70, 0);
        if (l.colourText)
            w.group(62, l.colourText);
        else
            w.int6(62, l.colour);
        w.group(6, "CONTINUOUS");
    }
    w.group(0, "ENDTAB");
    endSection(w);
}

void writeFixedBlocks(DxfWriter& w)
{
    // Each block takes handle for BLOCK and handle + 1 for ENDBLK, then advances by two: WELDS
    // uses 0x15/0x16, through SUPPORTS at 0x21/0x22. SUPPORTS is last, so no advance follows it.
    unsigned handle = kFirstFixedBlockHandle;
    blockBegin(w, handle, "WELDS", "0.0");
    for (const auto& l : kWelds)
        fixedLine(w, l);
    blockEnd(w, handle + 1);
    handle += 2;

    blockBegin(w, handle, "DMP_BL", "0.0");
    for (const auto& c : kDamperCircles)
        fixedCircle(w, c);
    for (const auto& l : kDamperLines)
        fixedLine(w, l);
    blockEnd(w, handle + 1);
    handle += 2;

    blockBegin(w, handle, "VALV_BL", "0.0");
    for (const auto& c : kValveCircles)
        fixedCircle(w, c);
    blockEnd(w, handle + 1);
    handle += 2;

    blockBegin(w, handle, "SPRINGS", "0.0");
    for (const auto& c : kSpringCircles)
        fixedCircle(w, c);
    blockEnd(w, handle + 1);
    handle += 2;

    // For these two blocks, the BLOCK record and the first circle write their code as " 0"; the
    // second circle uses the normal form.
    blockBegin(w, handle, "RODHANGERS", "0.0", true);
    fixedCircle(w, kRodHangerCircles[0], true);
    fixedCircle(w, kRodHangerCircles[1]);
    blockEnd(w, handle + 1);
    handle += 2;

    blockBegin(w, handle, "SLIDER", "15.0", true);
    fixedCircle(w, kSliderCircles[0], true);
    fixedCircle(w, kSliderCircles[1]);
    blockEnd(w, handle + 1);
    handle += 2;

    blockBegin(w, handle, "SUPPORTS", "0.0");
    for (const auto& r : kSupportRays)
        fixedLine(w, {r.handle, nullptr, {r.from[0], r.from[1], "-12.0"}, {r.to[0], r.to[1], "-5.0"}});
    fixedCircle(w, {"143", "1.5", {"0.0", "0.0", "-15.0"}, "6.0", {}});
    fixedCircle(w, {"144", nullptr, {"0.0", "0.0", "-12.0"}, "5.0", {}});
    fixedLine(w, {"145", nullptr, {"0.0", "5.0", "-12.0"}, {"0.0", "5.0", "-12.0"}});
    fixedCircle(w, {"146", "-5.0", {"0.0", "0.0", "0.0"}, "1.0", {}});
    blockEnd(w, handle + 1);
}

std::string anchorBlockName(const DxfPoint& d)
{
    // Example: if fixed gives five decimals, direction (0, -1, 0) yields
    // "ANCH0.00000-1.000000.00000" and then "ANCH000000M100000000000". Equal directions always
    // yield equal names.
    std::string raw = "ANCH" + DxfWriter::fixed(d.x, 5) + DxfWriter::fixed(d.y, 5) + DxfWriter::fixed(d.z, 5);
    std::string name;
    for (char c : raw) {
        if (c == '.')
            continue;
        name.push_back(c == '-' ? 'M' : c);
    }
    return name;
}

// Writes ten LINEs, each taking the next counted handle. First come the diagonals q0–q2 and q1–q3,
// at the corners' own place and shifted by -0.25 and +0.25 times d. Then four edges join each
// corner's two shifted copies. The base point is the origin.
void writeAnchorBlock(DxfWriter& w, const std::string& name, const DxfPoint q[4], const DxfPoint& d)
{
    w.group(0, "BLOCK");
    w.handle();
    w.group(8, "0");
    w.group(2, name);
    w.int6(70, 0);
    groups(w, {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}});
    w.group(3, name);
    w.group(1, "");
    auto shifted = [&](const DxfPoint& p, double k) {
        return DxfPoint{p.x + k * d.x, p.y + k * d.y, p.z + k * d.z};
    };
    auto edge = [&](const DxfPoint& a, const DxfPoint& b) {
        w.group(0, "LINE");
        w.handle();
        w.group(8, "0");
        // The block's lines keep six decimals, finer than the one decimal used for texts and
        // vertices.
        w.point(10, a, 6);
        w.point(11, b, 6);
    };
    for (double k : {0.0, -0.25, 0.25}) {
        edge(shifted(q[0], k), shifted(q[2], k));
        edge(shifted(q[1], k), shifted(q[3], k));
    }
    for (int i = 0; i < 4; ++i)
        edge(shifted(q[i], -0.25), shifted(q[i], 0.25));
    w.group(0, "ENDBLK");
    w.handle();
}

// Layer and precision come from the caller; the handle is the writer's next counted one.
void line(DxfWriter& w, std::string_view layer, const DxfPoint& a, const DxfPoint& b, int decimals)
{
    w.group(0, "LINE");
    w.handle();
    w.group(8, layer);
    w.point(10, a, decimals);
    w.point(11, b, decimals);
}

void text(DxfWriter& w, std::string_view layer, int colour, const DxfPoint& at, double height,
          std::string_view value)
{
    char c[16];
    // Example: colour 5 gives "  5" and 124 gives "124". The padded text is then written through
    // groupText with the code as "62".
    std::snprintf(c, sizeof c, "%3d", colour);
    w.group(0, "TEXT");
    w.handle();
    w.group(8, layer);
    w.group(6, "CONTINUOUS");
    w.groupText("62", c);
    // Position and height keep only one decimal.
    w.point(10, at, 1);
    w.real(40, height, 1);
    w.group(1, DxfWriter::safeText(value));
}

// Always on layer Points with colour "  5", one decimal per coordinate.
void pointEntity(DxfWriter& w, const DxfPoint& at)
{
    w.group(0, "POINT");
    w.handle();
    w.group(8, "Points");
    w.group(6, "CONTINUOUS");
    w.groupText("62", "  5");
    w.point(10, at, 1);
}

// Opens a POLYLINE with a zero base point and flag 70 = 8, which in DXF marks a 3D polyline.
// Vertex calls and a closing seqend on the same layer must follow before any other entity.
void polylineBegin(DxfWriter& w, std::string_view layer, int flag66)
{
    w.group(0, "POLYLINE");
    w.handle();
    w.group(8, layer);
    w.int6(66, flag66);
    w.group(10, "0.0");
    w.group(20, "0.0");
    w.group(30, "0.0");
    w.int6(70, 8);
}

void vertex(DxfWriter& w, std::string_view layer, const DxfPoint& at)
{
    w.group(0, "VERTEX");
    w.handle();
    w.group(8, layer);
    w.point(10, at, 1);
    // Flag 32 marks a 3D polyline vertex, matching the flag 8 that polylineBegin writes.
    w.int6(70, 32);
}

void seqend(DxfWriter& w, std::string_view layer)
{
    w.group(0, "SEQEND");
    w.handle();
    w.group(8, layer);
}

// The block name (group 2) is written before the layer. The insertion point and the three scale
// factors keep four decimals. The named block must already be in the BLOCKS section.
void insert(DxfWriter& w, std::string_view block, std::string_view layer, const DxfPoint& at,
            double sx, double sy, double sz)
{
    w.group(0, "INSERT");
    w.handle();
    w.group(2, block);
    w.group(8, layer);
    w.point(10, at, 4);
    w.real(41, sx, 4);
    w.real(42, sy, 4);
    w.real(43, sz, 4);
}

} // namespace tv::dxf
