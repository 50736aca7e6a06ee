/*
 * Runs the model-reading pass over an in-memory results file and renders the geometry tables it
 * fills as one text, so two reads can be compared as strings. runModelPass starts reading after
 * the 16-byte header. describeGeometry writes every table as "name: v1 v2 ...;" rows, using list
 * and names for fixed arrays and name tables. splitSections cuts the same bytes into the header
 * and its framed sections.
 */
#include "tests/support/GeometryTestSupport.h"

#include <cstring>
#include <sstream>

namespace tvtest {

tv::ModelPassResult runModelPass(const std::vector<std::uint8_t>& bytes, BinFileTables& tables)
{
    tv::BinFile file(bytes);
    // The first 16 bytes are the header; sections start right after, the same offset splitSections
    // uses.
    file.seek(16, tv::BinFile::Origin::Begin);
    return tv::ReadModelSections(tables, file);
}

namespace {

struct Out {
    std::ostringstream s;
    // The fold expression writes each value after a space, so row("dirv", 3) gives "dirv: 3;" and
    // a row with no values gives "name:;".
    template <class... T> Out& row(const char* name, const T&... v)
    {
        s << name << ':';
        ((s << ' ' << v), ...);
        s << ';';
        return *this;
    }
};

// Every element is followed by a comma, so {1, 2} gives "1,2,".
template <class T, std::size_t N> std::string list(const std::array<T, N>& a)
{
    std::ostringstream s;
    for (const auto& v : a)
        s << v << ',';
    return s.str();
}

// The output is the count, 'x' and the width, then the names. For example, count 2 and width 8
// give "2x8[a|b|]". The loop stops at 1000 names whatever count says, and a count of zero or less
// gives "[]".
std::string names(const NameTable& t)
{
    std::ostringstream s;
    s << t.count << 'x' << t.width << '[';
    for (std::int32_t k = 0; k < t.count && k < 1000; ++k)
        s << t.name(k) << '|';
    return s.str() + "]";
}

} // namespace

std::string describeGeometry(const GeometryTables& g)
{
    Out o;
    // With 17 significant digits a double prints distinctly, so reads that differ only in the last
    // bit give different text.
    o.s.precision(17);
    o.row("labels", g.hasLabels, g.labelCount, g.labelWidth, std::string(g.labels.begin(), g.labels.end()));
    o.row("branches", g.hasBranchList, g.branchCount, g.entryCount);
    for (auto v : g.branchStartPositions)
        o.row("start", v);
    // The index is bounded by entryNodes alone, so entryCodes, entryThird and entrySystems must
    // hold at least as many elements.
    for (std::size_t i = 0; i < g.entryNodes.size(); ++i)
        o.row("entry", g.entryNodes[i], g.entryCodes[i], g.entryThird[i], g.entrySystems[i]);
    for (const auto& v : g.startCoordinates)
        o.row("coor", v.x, v.y, v.z);
    o.row("dirv", g.directionCount);
    for (const auto& v : g.directions)
        o.row("dir", v.x, v.y, v.z);
    for (const auto& r : g.pipes)
        o.row("pipe", r.from, r.to, r.field8, r.direction, r.length, r.section, r.loadGroup, r.field32);
    for (const auto& r : g.bends)
        o.row("bend", r.from, r.to, r.inDirection, r.outDirection, r.radius, r.section, r.loadGroup,
              list(r.unused), r.field44, r.kind, r.mitreSegments);
    for (const auto& r : g.reducers)
        o.row("redu", r.from, r.to, r.kind, r.direction, r.length, r.section1, r.section2, r.material,
              r.loadGroup, list(r.unused), r.field52, r.field56, r.field60, r.eccentricity, r.eccentricityDirection);
    for (const auto& r : g.valves)
        o.row("valv", r.from, r.to, r.flangeEnds, r.direction, r.length, r.section, r.material, r.loadGroup,
              list(r.actuator), r.namePosition, list(r.tail));
    o.row("valvNames", g.valveNames);
    for (const auto& r : g.expansionJoints)
        o.row("expj", r.from, r.to, r.field8, r.direction, r.length, r.field24, r.section, r.loadGroup,
              r.namePosition);
    o.row("expjNames", g.expansionJointNames);
    for (const auto& r : g.rigids)
        o.row("rigd", r.from, r.to, r.kind, r.direction, r.length, r.section, r.loadGroup);
    for (const auto& r : g.flexibles)
        o.row("flex", r.from, r.to, r.ownSection, r.direction, r.length, r.namePosition);
    o.row("flexNames", g.flexibleNames);
    for (const auto& r : g.beams)
        o.row("stru", r.from, r.to, r.sectionKind, r.direction, r.length, r.handed, r.section, r.loadGroup);
    for (const auto& r : g.coldSprings)
        o.row("cspr", r.from, r.to, r.direction, r.length, r.field20, r.section);
    for (const auto& r : g.pipeSections)
        o.row("psec", r.radius, r.wallThickness, r.material, r.jacket);
    o.row("psecNames", names(g.pipeSectionNames), g.hasPipeSections, g.largestSectionExtent,
          g.smallestSectionExtent);
    for (const auto& r : g.beamSections)
        o.row("bsec", list(r.reals), r.material, r.shape);
    o.row("bsecNames", names(g.beamSectionNames));
    o.row("mate", names(g.materialNames));
    o.row("oper", g.modeCount, g.loadGroupCount, names(g.loadGroupNames));
    for (auto n : g.teeNodes)
        o.row("tee", n);
    for (auto n : g.extraTeeNodes)
        o.row("tee$", n);
    o.row("defaultRadius", g.defaultPipeRadius);
    return o.s.str();
}

SplitFile splitSections(const std::vector<std::uint8_t>& bytes)
{
    SplitFile f;
    f.header.assign(bytes.begin(), bytes.begin() + 16);
    std::size_t pos = 16;
    // Each section has 12 framing bytes with an int32 length at offset 8, then the body. For
    // example, a section at 16 with length 20 ends at 48, where the next one starts.
    while (pos + 12 <= bytes.size()) {
        std::int32_t length = 0;
        std::memcpy(&length, bytes.data() + pos + 8, 4);
        std::size_t end = pos + 12 + static_cast<std::size_t>(length);
        f.sections.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                                bytes.begin() + static_cast<std::ptrdiff_t>(end));
        pos = end;
    }
    return f;
}

} // namespace tvtest
