// Dimension records, their texts, drawing geometry and placing.

#include "model/dims/Dimension.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tv {

namespace {

// Numbers are written and read in the C locale whatever the process locale is,
// so a dimension shows "12.50" on every system.
std::string Fixed(double v, int precision, int width = 0)
{
    // The text is fixed-point in the C locale. A conversion that does not fit the buffer yields
    // "?". A result shorter than `width` is left-padded with blanks; for example, 12.3 at
    // precision 1 and width 5 becomes " 12.3".
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, precision);
    std::string text = r.ec == std::errc() ? std::string(buffer, r.ptr) : std::string("?");
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

constexpr double kPiDegrees = 180.0 * 0.3184713;   // the drawing pass's radians-to-degrees factor


} // namespace

float Dimension::LeaderLength() const
{
    // Picks the entry with the largest magnitude, keeping the earlier one on a tie, and negates it
    // when mirrored. For example, {0, -40, 30} gives -40, or 40 if mirrored.
    float best = leader[0];
    for (float v : leader)
        if (std::fabs(v) > std::fabs(best))
            best = v;
    return mirror ? -best : best;
}

std::string Dimension::Text() const
{
    // Custom dimensions never show their value, even when one is set.
    const bool withValue = type != kDimCustom && HasValue();
    return FormatDimensionText(prefix, value, postfix, withValue);
}

std::string FormatDimensionText(const std::string& prefix, float value, const std::string& postfix, bool hasValue)
{
    if (!hasValue)
        return prefix + " " + postfix;
    // The 0.001 nudge lifts values sitting on a half just past it: 12.005 becomes 12.006 and
    // prints "12.01". A value within 0.009 above a whole number prints as an integer; for example,
    // 12.0 becomes 12.001 and prints "12". Negative values work too: -3.0 becomes -2.999, its
    // floor is -3, and it prints "-3".
    const double v = static_cast<double>(value) + 0.001;
    // The fraction is measured from the whole part of the value itself, so a value
    // just below a whole number keeps its decimals (12.9995 shows as 13.00).
    const double whole = std::floor(static_cast<double>(value));
    if (v - whole <= 0.009 && std::fabs(v) < 2.0e9)
        return prefix + " " + std::to_string(static_cast<int>(std::floor(v))) + " " + postfix;
    return prefix + " " + Fixed(v, 2) + " " + postfix;
}

std::string ClipDimensionText(const std::string& text)
{
    // Keeps at most `kDimensionTextMax` characters and cuts off the rest.
    return text.size() > kDimensionTextMax ? text.substr(0, kDimensionTextMax) : text;
}

DimensionList::Ptr DimensionList::Add(Dimension d)
{
    // Ids come from `nextId` and increase with every add; removing a dimension does not hand its
    // id out again. The returned pointer shares ownership with the list.
    d.id = nextId++;
    items.push_back(std::make_shared<Dimension>(std::move(d)));
    return items.back();
}

bool DimensionList::Remove(int id)
{
    // Only the first dimension with the id is removed. False means no dimension had it.
    const auto it = std::find_if(items.begin(), items.end(), [id](const Ptr& p) { return p->id == id; });
    if (it == items.end())
        return false;
    items.erase(it);
    return true;
}

DimensionList::Ptr DimensionList::Find(int id) const
{
    for (const Ptr& p : items)
        if (p->id == id)
            return p;
    return nullptr;
}

// --- drawing geometry -----------------------------------------------------------

namespace {

// The offset vector of the linear types: the Y part enters with the opposite sign.
Vec3 OffsetVector(const Dimension& d) { return {d.direction.x, -d.direction.y, d.direction.z}; }

float ArrowStep(const Dimension& d, float leaderLength)
{
    // The arrow step is a tenth of the distance between the ends, capped at 70, and takes the
    // leader's sign. A 500-unit span gives 50, and a 1000-unit span gives 70. A zero leader gives
    // a negative step.
    const float m = std::min(0.1f * length(d.b - d.a), 70.0f);
    return leaderLength > 0.0f ? m : -m;
}

void AddSegment(DimensionShape& s, int width, const Vec3& from, const Vec3& to) { s.segments.push_back({width, from, to}); }

void IsometricShape(const Dimension& d, DimensionShape& s)
{
    const float L = d.LeaderLength();
    const float k = 0.05f * L;
    const Vec3 off = OffsetVector(d);
    const Vec3 u = normalised(d.b - d.a);
    const float m = ArrowStep(d, L);
    // Since k is 0.05L, 18k is 0.9L. The dimension line therefore sits at nine tenths of the
    // leader, and the extension lines run past it to the full L. With L = 100, the line is at 90
    // and the extension lines reach 100.
    const Vec3 la = d.a + off * (18.0f * k);
    const Vec3 lb = d.b + off * (18.0f * k);
    AddSegment(s, 1, d.a, d.a + off * L);
    AddSegment(s, 1, d.b, d.b + off * L);
    AddSegment(s, 1, lb, la);
    // Each arrow is a width-3 piece from m to 2m, then a width-5 piece from 2m to 3m, both
    // measured from the line's ends and pointing inward along u.
    AddSegment(s, 3, la + u * m, la + u * (2.0f * m));
    AddSegment(s, 3, lb - u * m, lb - u * (2.0f * m));
    AddSegment(s, 5, la + u * (2.0f * m), la + u * (3.0f * m));
    AddSegment(s, 5, lb - u * (2.0f * m), lb - u * (3.0f * m));
    s.textAnchor = (d.a + d.b) * 0.5f + off * L;
    s.lineFrom = d.a;
    s.lineTo = d.b;
}

// Delta X (swapXY false) and delta Y (true): the same figure with x and y exchanged.
void HorizontalDeltaShape(const Dimension& d, DimensionShape& s, bool swapXY)
{
    // Work in (along, across) coordinates: along is x for delta X, y for delta Y.
    auto along = [&](const Vec3& p) { return swapXY ? p.y : p.x; };
    auto across = [&](const Vec3& p) { return swapXY ? p.x : p.y; };
    auto make = [&](float al, float ac, float z) { return swapXY ? Vec3{ac, al, z} : Vec3{al, ac, z}; };

    const float L = d.LeaderLength();
    const float m = std::fabs(ArrowStep(d, L));
    // Both ends drop to one level, L below the lower end.
    const float z0 = std::min(d.a.z, d.b.z) - L;
    const float dc = across(d.b) - across(d.a);
    const float aA = along(d.a), aB = along(d.b);
    const float cA = across(d.a), cB = across(d.b);
    // p is the direction from a toward b along the measured axis; mirroring flips it, so the
    // arrows then point outward.
    float p = aB < aA ? -1.0f : 1.0f;
    if (d.mirror)
        p = -p;
    AddSegment(s, 1, d.a, make(aA, cA, z0));
    AddSegment(s, 1, d.b, make(aB, cB, z0));
    // When the ends differ across the axis, each end gets a stub 0.55 of the way toward the other.
    // The two stubs overlap slightly past the middle, cm, where the dimension line runs. For
    // example, with across values 0 and 100, the stubs reach 55 and 45, and the line lies at 50.
    if (dc != 0.0f) {
        AddSegment(s, 1, make(aA, cA, z0), make(aA, cA + 0.55f * dc, z0));
        AddSegment(s, 1, make(aB, cB, z0), make(aB, cB - 0.55f * dc, z0));
    }
    const float cm = cA + dc / 2.0f;
    const Vec3 from = make(aA, cm, z0);
    // `cB - dc/2` equals `cm`, so the dimension line is parallel to the measured axis.
    const Vec3 to = make(aB, cB - dc / 2.0f, z0);
    AddSegment(s, 1, from, to);
    AddSegment(s, 3, make(aA + m * p, cm, z0), make(aA + 2.0f * m * p, cm, z0));
    AddSegment(s, 3, make(aB - m * p, cm, z0), make(aB - 2.0f * m * p, cm, z0));
    AddSegment(s, 5, make(aA + 2.0f * m * p, cm, z0), make(aA + 3.0f * m * p, cm, z0));
    AddSegment(s, 5, make(aB - 2.0f * m * p, cm, z0), make(aB - 3.0f * m * p, cm, z0));
    // The text sits at about five ninths of the across offset, just beyond the line on b's side.
    s.textAnchor = make((aA + aB) / 2.0f, cA + dc * 0.5555556f, z0);
    s.lineFrom = from;
    s.lineTo = to;
}

void DeltaZShape(const Dimension& d, DimensionShape& s)
{
    const float L = d.LeaderLength();
    const float k = 0.05f * L;
    const float m = std::fabs(ArrowStep(d, L));
    // Extension lines run out in x to L minus k past the larger x. The text goes to the full L,
    // one twentieth of L further out.
    const float X = std::max(d.a.x, d.b.x) + L;
    const float x0 = X - k;
    const float ym = d.a.y + (d.b.y - d.a.y) / 2.0f;
    // sgn is -1 when b lies at the greater y. Each foot's run along y then ends 2|k| past the
    // midpoint `ym`, so the two runs overlap there.
    const float sgn = d.b.y >= d.a.y ? -1.0f : 1.0f;
    // h makes the arrows at both ends point inward along z. Mirroring turns them outward.
    float h = d.b.z > d.a.z ? -1.0f : 1.0f;
    if (d.mirror)
        h = -h;
    const Vec3 footA{x0, d.a.y, d.a.z};
    const Vec3 footB{x0, d.b.y, d.b.z};
    AddSegment(s, 1, d.a, footA);
    AddSegment(s, 1, d.b, footB);
    AddSegment(s, 1, footA, {x0, ym - 2.0f * std::fabs(k) * sgn, d.a.z});
    AddSegment(s, 1, footB, {x0, ym + 2.0f * std::fabs(k) * sgn, d.b.z});
    const Vec3 from{x0, ym, d.a.z};
    const Vec3 to{x0, ym, d.b.z};
    AddSegment(s, 1, from, to);
    AddSegment(s, 3, {x0, ym, d.a.z - m * h}, {x0, ym, d.a.z - 2.0f * m * h});
    AddSegment(s, 3, {x0, ym, d.b.z + m * h}, {x0, ym, d.b.z + 2.0f * m * h});
    AddSegment(s, 5, {x0, ym, d.a.z - 2.0f * m * h}, {x0, ym, d.a.z - 3.0f * m * h});
    AddSegment(s, 5, {x0, ym, d.b.z + 2.0f * m * h}, {x0, ym, d.b.z + 3.0f * m * h});
    s.textAnchor = {X, ym, (d.a.z + d.b.z) / 2.0f};
    s.lineFrom = from;
    s.lineTo = to;
}

void RadiusShape(const Dimension& d, DimensionShape& s)
{
    const float L = d.LeaderLength();
    // Radius arrows use a fixed step of 70, not the span-based `ArrowStep`, and take the leader's
    // sign.
    const float c = L > 0.0f ? 70.0f : -70.0f;
    AddSegment(s, 1, d.a, d.a + d.direction * L);
    AddSegment(s, 3, d.a + d.direction * c, d.a + d.direction * (2.0f * c));
    AddSegment(s, 5, d.a + d.direction * (2.0f * c), d.a + d.direction * (3.0f * c));
    s.textAnchor = d.a + d.direction * L;
    s.followsLine = false;
    s.lineFrom = d.a;
    s.lineTo = d.a + d.direction * L;
}

} // namespace

DimensionShape BuildDimensionShape(const Dimension& d)
{
    DimensionShape s;
    // Every type has text except the angle, which gets no segments at all. Custom, isometric and
    // any other type draw the isometric figure.
    s.hasText = true;
    switch (d.type) {
    case kDimAngle: s.hasText = false; break;
    case kDimRadius: RadiusShape(d, s); break;
    case kDimDeltaX: HorizontalDeltaShape(d, s, false); break;
    case kDimDeltaY: HorizontalDeltaShape(d, s, true); break;
    case kDimDeltaZ: DeltaZShape(d, s); break;
    default: IsometricShape(d, s); break;
    }
    return s;
}

std::vector<Vec3> DimensionAnchors(const Dimension& d)
{
    std::vector<Vec3> points;
    const float L = d.LeaderLength();
    auto along = [&points](const Vec3& from, const Vec3& to) {
        // Adds 199 inner points at 0.5% steps. Both ends are left out.
        for (int i = 1; i <= 199; ++i) {
            const float t = 0.005f * static_cast<float>(i);
            points.push_back(from + (to - from) * t);
        }
    };
    switch (d.type) {
    case kDimAngle: break;
    case kDimRadius:
        points.push_back(d.a);
        // The point a plus 24 points at 5% steps of L along the direction, reaching 1.2L.
        for (int i = 1; i <= 24; ++i)
            points.push_back(d.a + d.direction * (0.05f * static_cast<float>(i) * L));
        break;
    case kDimDeltaX:
    case kDimDeltaY: {
        const DimensionShape s = BuildDimensionShape(d);
        along(s.lineFrom, s.lineTo);
        break;
    }
    case kDimDeltaZ: {
        const DimensionShape s = BuildDimensionShape(d);
        // The first two segments are the extension lines, so these are their outer feet at x0.
        points.push_back(s.segments[0].to);
        points.push_back(s.segments[1].to);
        along(s.lineFrom, s.lineTo);
        break;
    }
    default: {
        const Vec3 off = OffsetVector(d);
        points.push_back(d.a);
        points.push_back(d.b);
        points.push_back(d.a + off * L);
        points.push_back(d.b + off * L);
        break;
    }
    }
    return points;
}

double DimensionTextAngle(double x1, double y1, double x2, double y2)
{
    // From the lower-left end to the other one (y grows down the window).
    if (x2 < x1 || (x2 == x1 && y2 > y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    // A zero-length line gets 180, the same as a horizontal one.
    if (len <= 0.0)
        return 180.0;
    dx /= len;
    dy /= len;
    const double a = std::acos(std::clamp(dx, -1.0, 1.0)) * kPiDegrees;
    // For example, left to right gives 180, a line rising to the right at 45 degrees gives about
    // 135, a falling one gives about 225, and a vertical one gives about 90.
    return dy > 0.0 ? a + 180.0 : 180.0 - a;
}

int RadiusTextShift(int characters, int fontSize)
{
    // For example, 3 characters give 0, 7 give one font size, and 11 give two.
    const int fl = static_cast<int>(std::floor((207.0 - characters) / 4.0));
    return (51 - fl) * fontSize;
}

float DraggedLeader(int startY, int cursorY, double pixelsPerUnit, double scale, float current)
{
    // A zero factor would divide by zero, so the leader is left unchanged.
    if (pixelsPerUnit == 0.0 || scale == 0.0)
        return current;
    // Upward movement (start minus cursor) is converted to model units and truncated toward zero.
    // For example, with a start of 300, a cursor at 250, 2 pixels per unit and scale 1, the leader
    // grows by 25.
    const double units = static_cast<double>(startY - cursorY) / (pixelsPerUnit / scale);
    return static_cast<float>(std::trunc(units)) + current;
}

// --- placing --------------------------------------------------------------------

std::string DimensionKindName(int kind, bool mitred)
{
    // Kinds 10 to 14 share the names of the lower kinds. `mitred` matters only for kinds 2 and 12,
    // and any other kind reads as a run.
    switch (kind) {
    case 0: return "( From )";
    case 1: case 10: return "( Run )";
    case 2: case 12: return mitred ? "( Miter )" : "( Bend )";
    case 3: return "( Beam )";
    case 4: case 11: return "( Reducer )";
    case 5: return "( Valve )";
    case 6: case 13: return "( Expansion joint )";
    case 7: case 14: return "( Rigid )";
    case 8: return "( Flex )";
    case 9: return "( Cold Spr. )";
    default: return "( Run )";
    }
}

namespace {

// A base point replaces the node only for bends, and only when base points are requested.
Vec3 EndPoint(const DimensionObject& o, bool basePoints) { return basePoints && o.bend ? o.basePoint : o.node; }

// Rounds half away upwards: fractions above 0.5 go up.
float RoundLength(float v) { return std::ceil(v - 0.5f); }

} // namespace

std::string DimensionInfoText(const DimensionObject& first, const DimensionObject& second, bool basePoints)
{
    std::string text = DimensionKindName(first.kind, first.mitred) + "\r\n";
    // A bend reports only its radius and its angle converted to degrees, and the second object is
    // ignored.
    if (first.bend) {
        text += "Radius = " + Fixed(first.bendRadius, 3) + "\r\n";
        text += "Angle  = " + Fixed(first.bendAngle * 180.0 / M_PI, 2) + " (deg.)";
        return text;
    }
    const Vec3 a = EndPoint(first, basePoints), b = EndPoint(second, basePoints);
    const Vec3 delta = b - a;
    float l = length(delta);
    if (basePoints)
        l = RoundLength(l);
    const float dx = std::fabs(delta.x), dy = std::fabs(delta.y), dz = std::fabs(delta.z);
    // Lines end with CR LF. For example, a delta of (1500, -200, 0) gives "L  = 1513.275 (1.5 m.)"
    // and "dX = 1500.00 (  1.5 m.)", with the metre figure padded to width 5.
    text += "L  = " + Fixed(l, 3) + " (" + Fixed(l / 1000.0, 1) + " m.)\r\n";
    text += "dX = " + Fixed(dx, 2) + " (" + Fixed(dx / 1000.0, 1, 5) + " m.)\r\n";
    text += "dY = " + Fixed(dy, 2) + " (" + Fixed(dy / 1000.0, 1, 5) + " m.)\r\n";
    text += "dZ = " + Fixed(dz, 2) + " (" + Fixed(dz / 1000.0, 1, 5) + " m.)";
    return text;
}

Dimension MakeDimension(const DimensionObject& first, const DimensionObject& second, const DimensionRequest& request)
{
    Dimension d;
    d.prefix = ClipDimensionText(request.prefix);
    d.postfix = ClipDimensionText(request.postfix);
    d.comment = ClipDimensionText(request.comment);
    d.a = EndPoint(first, request.basePoints);
    d.b = EndPoint(second, request.basePoints);
    // Unlike the ends, the plan direction uses the node deltas. It is (-|dY|, |dX|, 0),
    // normalised, and falls back to -x when the nodes share x and y. For example, dX = 300 and dY
    // = 400 give (-0.8, 0.6, 0).
    const float dX = second.node.x - first.node.x;
    const float dY = second.node.y - first.node.y;
    const Vec3 dir{-std::fabs(dY), std::fabs(dX), 0.0f};
    const float len = length(dir);
    d.direction = len > 0.0f ? dir * (1.0f / len) : Vec3{-1.0f, 0.0f, 0.0f};
    const float leader = 3.0f * std::max(first.size, second.size);
    d.leader = {0.0f, 0.0f, 0.0f};
    // The leader is three times the larger object size. It goes into slot 0 when the run is mostly
    // along y and into slot 1 otherwise, so `LeaderLength` picks it up.
    if (std::fabs(dY) >= std::fabs(dX))
        d.leader[0] = leader;
    else
        d.leader[1] = leader;

    // The delta is taken from the chosen end points before any bend replaces them.
    const Vec3 delta = d.b - d.a;
    // For a bend, the ends become the centre and the arc point. The direction points from the
    // centre to the arc unless the two coincide.
    auto onBend = [&d, &first]() {
        d.a = first.bendCentre;
        d.b = first.bendArc;
        const Vec3 toArc = first.bendArc - first.bendCentre;
        if (!isZero(toArc))
            d.direction = normalised(toArc);
    };
    switch (request.choice) {
    case DimensionChoice::Radius:
        d.type = kDimRadius;
        if (first.bend) {
            d.value = first.bendRadius;
            onBend();
        } else {
            d.value = length(delta);
        }
        break;
    case DimensionChoice::CustomsR:
        d.type = kDimRadius;
        d.value = kNoDimensionValue;
        if (first.bend) {
            onBend();
        } else {
            // Without a bend, both ends go to the node midpoint, with a fixed diagonal direction
            // and all leaders set to 10.
            d.a = (first.node + second.node) * 0.5f;
            d.b = d.a;
            d.direction = {0.57735f, 0.57735f, 0.57735f};
            d.leader = {10.0f, 10.0f, 10.0f};
        }
        break;
    // The angle is taken from the first object whether or not it is a bend.
    case DimensionChoice::Angle: d.type = kDimAngle; d.value = first.bendAngle; break;
    case DimensionChoice::CustomsI: d.type = kDimCustom; d.value = kNoDimensionValue; break;
    case DimensionChoice::Isometrics: {
        d.type = kDimIsometric;
        float l = length(delta);
        if (request.basePoints)
            l = RoundLength(l);
        d.value = l;
        break;
    }
    case DimensionChoice::DeltaX: d.type = kDimDeltaX; d.value = std::fabs(delta.x); break;
    case DimensionChoice::DeltaY: d.type = kDimDeltaY; d.value = std::fabs(delta.y); break;
    case DimensionChoice::DeltaZ: d.type = kDimDeltaZ; d.value = std::fabs(delta.z); break;
    }
    return d;
}

std::string DimensionValueField(const Dimension& d)
{
    // A custom field shows one blank, and a radius without a value shows an empty field.
    if (d.type == kDimCustom)
        return " ";
    if (d.type == kDimRadius && !d.HasValue())
        return std::string();
    return Fixed(d.value, 1);
}

void ApplyDimensionValueField(Dimension& d, const std::string& field)
{
    // A radius without a value keeps no value, whatever is typed.
    if (d.type == kDimRadius && !d.HasValue())
        return;
    // Like "%f": leading blanks and a plus sign are taken, trailing text is ignored.
    const char* p = field.c_str();
    const char* end = p + field.size();
    while (p < end && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    // A plus sign is skipped unless a minus follows it. For "+-", parsing then fails at the plus,
    // and the value is kept.
    if (p < end && *p == '+' && !(p + 1 < end && *(p + 1) == '-'))
        ++p;
    float v = 0.0f;
    const auto r = std::from_chars(p, end, v);
    // A parse failure, infinity or NaN leaves the value as it was. For example, "  +12.5mm" sets
    // 12.5.
    if (r.ec == std::errc() && std::isfinite(v))
        d.value = v;
}

} // namespace tv
