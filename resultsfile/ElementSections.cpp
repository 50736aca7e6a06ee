// Readers of the nine element tables. Each reads N records of the layout it
// knows (older, shorter layouts are chosen by the record size) and converts the
// index fields to 0-based; ranges are checked where the indices are used.

#include "resultsfile/GeometryReading.h"
#include "resultsfile/SectionReaders.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tv {
namespace {

// Reads the header and the records of a table section into `out`, one record
// of `known` bytes at a time, converting each with `convert`.
template <class Record, class Convert>
TableHeader readRecords(SectionBody& body, std::vector<Record>& out, int minKnown,
                        int (*knownFor)(std::int32_t recordSize), Convert convert)
{
    // The header gives the count and the file's record size, and out is sized to count default
    // records before any is read. If a read throws partway, the later records stay at their
    // defaults.
    TableHeader h = readTableHeader(body, minKnown);
    out.assign(static_cast<std::size_t>(h.count), Record{});
    // The reader steps through the file by the full record size. convert reads fields only within
    // the known bytes, so any bytes past the layout are skipped.
    RecordReader rec(body, h.recordSize, knownFor(h.recordSize));
    for (auto& r : out) {
        rec.next();
        convert(rec, r);
    }
    return h;
}

// Every record size uses the same layout of N bytes.
template <int N> int fixedKnown(std::int32_t) { return N; }
// Record sizes below 68 are read with the older 56-byte layout, for example 60 gives 56. Sizes of
// 68 and up use the 72-byte layout that has the eccentricity fields.
int reducerKnown(std::int32_t s) { return s < 68 ? 56 : 72; }
// Sizes below 84 are read with the 80-byte layout, which has no name field at offset 80.
int expansionJointKnown(std::int32_t s) { return s < 84 ? 80 : 84; }
// Sizes below 56 are read with the 52-byte layout, which has no name field at offset 52.
int flexibleKnown(std::int32_t s) { return s < 56 ? 52 : 56; }

// Reads n consecutive float32 fields, 4 bytes apart, starting at offset.
void readFloats(const RecordReader& rec, int offset, float* out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = rec.f32(offset + 4 * i);
}

} // namespace

void readPIPE(BinFileTables& t, SectionBody& body)
{
    // The seeds bound the extremes: smallest never exceeds 99999 and largest is never below
    // -99999. With no pipes, both seeds remain, so the radius is 0.1 × 0 = 0.
    double smallest = 99999.0, largest = -99999.0;
    // Fields that are not indices, such as field8 and field32, are kept as read, without the
    // minus-1 conversion.
    readRecords(body, t.geometry.pipes, 36, fixedKnown<36>, [&](const RecordReader& rec, PipeRecord& r) {
        r.from = indexMinus1(rec.i32(0));
        r.to = indexMinus1(rec.i32(4));
        r.field8 = rec.i32(8);
        r.direction = indexMinus1(rec.i32(12));
        r.length = rec.f64(16);
        r.section = indexMinus1(rec.i32(24));
        r.loadGroup = indexMinus1(rec.i32(28));
        r.field32 = rec.i32(32);
        smallest = std::min(smallest, r.length);
        largest = std::max(largest, r.length);
    });
    // A length beyond the float range gives an infinite radius rather than an
    // undefined conversion.
    double radius = 0.1 * (smallest + largest);
    t.geometry.defaultPipeRadius = std::fabs(radius) > std::numeric_limits<float>::max()
                                       ? std::copysign(std::numeric_limits<float>::infinity(), radius)
                                       : static_cast<float>(radius);
}

void readBEND(BinFileTables& t, SectionBody& body)
{
    readRecords(body, t.geometry.bends, 56, fixedKnown<56>, [](const RecordReader& rec, BendRecord& r) {
        r.from = indexMinus1(rec.i32(0));
        r.to = indexMinus1(rec.i32(4));
        r.inDirection = indexMinus1(rec.i32(8));
        r.outDirection = indexMinus1(rec.i32(12));
        r.radius = rec.f64(16);
        r.section = indexMinus1(rec.i32(24));
        r.loadGroup = indexMinus1(rec.i32(28));
        // The three floats at bytes 32–43 are kept as read.
        readFloats(rec, 32, r.unused.data(), 3);
        r.field44 = rec.i32(44);
        r.kind = rec.i32(48);
        r.mitreSegments = rec.i32(52);
    });
}

void readREDU(BinFileTables& t, SectionBody& body)
{
    readRecords(body, t.geometry.reducers, 56, reducerKnown, [](const RecordReader& rec, ReducerRecord& r) {
        r.from = indexMinus1(rec.i32(0));
        r.to = indexMinus1(rec.i32(4));
        r.kind = rec.i32(8);
        r.direction = indexMinus1(rec.i32(12));
        r.length = rec.f64(16);
        r.section1 = indexMinus1(rec.i32(24));
        r.section2 = indexMinus1(rec.i32(28));
        r.material = indexMinus1(rec.i32(32));
        r.loadGroup = indexMinus1(rec.i32(36));
        readFloats(rec, 40, r.unused.data(), 3);
        r.field52 = rec.i32(52);
        // Records in the older 56-byte layout leave these four fields at their Record{} defaults.
        if (rec.known() >= 72) {
            r.field56 = rec.i32(56);
            r.field60 = rec.f32(60);
            r.eccentricity = rec.f32(64);
            r.eccentricityDirection = indexMinus1(rec.i32(68));
        }
    });
}

void readVALV(BinFileTables& t, SectionBody& body)
{
    readRecords(body, t.geometry.valves, 76, fixedKnown<76>, [](const RecordReader& rec, ValveRecord& r) {
        r.from = indexMinus1(rec.i32(0));
        r.to = indexMinus1(rec.i32(4));
        r.flangeEnds = rec.i32(8);
        r.direction = indexMinus1(rec.i32(12));
        r.length = rec.f64(16);
        r.section = indexMinus1(rec.i32(24));
        r.material = indexMinus1(rec.i32(28));
        r.loadGroup = indexMinus1(rec.i32(32));
        readFloats(rec, 52, r.actuator.data(), 3);
        r.namePosition = indexMinus1(rec.i32(64));
        r.tail = {rec.i32(68), rec.i32(72)};
    });
    // The valve names follow all the records in the body as counted text, so they can only be read
    // after the last record.
    t.geometry.valveNames = body.readCountedText();
}

void readEXPJ(BinFileTables& t, SectionBody& body)
{
    TableHeader h = readRecords(body, t.geometry.expansionJoints, 80, expansionJointKnown,
                                [](const RecordReader& rec, ExpansionJointRecord& r) {
        r.from = indexMinus1(rec.i32(0));
        r.to = indexMinus1(rec.i32(4));
        r.field8 = rec.i32(8);
        r.direction = indexMinus1(rec.i32(12));
        r.length = rec.f64(16);
        r.field24 = rec.f32(24);
        r.section = indexMinus1(rec.i32(28));
        r.loadGroup = indexMinus1(rec.i32(32));
        // Older records end before the name: 0 in the file, so none.
        r.namePosition = indexMinus1(rec.known() >= 84 ? rec.i32(80) : 0);
    });
    // Older writers wrote no names.
    if (h.recordSize >= 84)
        t.geometry.expansionJointNames = body.readCountedText();
    else
        t.geometry.expansionJointNames.clear();
}

void readRIGD(BinFileTables& t, SectionBody& body)
{
    readRecords(body, t.geometry.rigids, 52, fixedKnown<52>, [](const RecordReader& rec, RigidRecord& r) {
        r.from = indexMinus1(rec.i32(0));
        r.to = indexMinus1(rec.i32(4));
        r.kind = rec.i32(8);
        r.direction = indexMinus1(rec.i32(12));
        r.length = rec.f64(16);
        r.section = indexMinus1(rec.i32(24));
        r.loadGroup = indexMinus1(rec.i32(28));
    });
}

void readFLEX(BinFileTables& t, SectionBody& body)
{
    TableHeader h = readRecords(body, t.geometry.flexibles, 52, flexibleKnown,
                                [](const RecordReader& rec, FlexibleRecord& r) {
        r.from = indexMinus1(rec.i32(0));
        r.to = indexMinus1(rec.i32(4));
        r.ownSection = rec.i32(8);
        r.direction = indexMinus1(rec.i32(12));
        r.length = rec.f64(16);
        // A negative length is clamped to 0. Other tables keep their lengths as read.
        if (r.length < 0)
            r.length = 0;
        r.namePosition = indexMinus1(rec.known() >= 56 ? rec.i32(52) : 0);
    });
    // recordSize > 55 is the same threshold as flexibleKnown's 56, so names are read exactly when
    // the records carry a name field.
    if (h.recordSize > 55)
        t.geometry.flexibleNames = body.readCountedText();
    else
        t.geometry.flexibleNames.clear();
}

void readSTRU(BinFileTables& t, SectionBody& body)
{
    readRecords(body, t.geometry.beams, 36, fixedKnown<36>, [](const RecordReader& rec, BeamRecord& r) {
        r.from = indexMinus1(rec.i32(0));
        r.to = indexMinus1(rec.i32(4));
        r.sectionKind = rec.i32(8);
        r.direction = indexMinus1(rec.i32(12));
        r.length = rec.f64(16);
        r.handed = rec.i32(24);
        r.section = indexMinus1(rec.i32(28));
        r.loadGroup = indexMinus1(rec.i32(32));
    });
}

void readCSPR(BinFileTables& t, SectionBody& body)
{
    readRecords(body, t.geometry.coldSprings, 28, fixedKnown<28>, [](const RecordReader& rec, ColdSpringRecord& r) {
        r.from = indexMinus1(rec.i32(0));
        r.to = indexMinus1(rec.i32(4));
        r.direction = indexMinus1(rec.i32(8));
        // In this 28-byte layout the length is at offset 12, not at 16 as in the other tables.
        r.length = rec.f64(12);
        r.field20 = rec.i32(20);
        r.section = indexMinus1(rec.i32(24));
    });
}

} // namespace tv
