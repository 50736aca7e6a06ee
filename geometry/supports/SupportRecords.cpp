/*
 * Turns parsed support records into support objects: anchors, spring hangers and supports, rod
 * hangers and restraints. Each factory picks the concrete class from the record's integers.
 * makeRestraint first resolves the direction through restraintDirection and the caller's DIRV
 * lookup, then sets the marks from restraintFlags. A record whose direction cannot be resolved
 * yields no object at all. supportResultText separately reshapes the raw result text for display.
 */
#include "geometry/supports/SupportRecords.h"

#include "geometry/supports/Supports.h"

#include <cmath>
#include <cstdlib>

namespace tv {

std::unique_ptr<SupportBase> makeAnchorSupport(int asSupport)
{
    // Any non-zero value, positive or negative, selects the as-anchor class.
    if (asSupport != 0)
        return std::make_unique<SupportAsAnchorSpt>();
    return std::make_unique<AnchorSpt>();
}

std::unique_ptr<SupportBase> makeSpringSupport(int countAndSide, float springValue)
{
    if (countAndSide == 0)
        return nullptr;
    // Only a spring value of exactly 0.0 gives the constant variant; any other value, negative
    // included, gives the variable one.
    const bool variable = springValue != 0.0f;
    std::unique_ptr<SupportBase> s;
    // The sign picks hanger or support, e.g. -2 with spring value 0 gives SConstHangerSpt with
    // count 2.
    if (countAndSide > 0)
        s = variable ? std::unique_ptr<SupportBase>(std::make_unique<HangerSpt>())
                     : std::make_unique<ConstHangerSpt>();
    else
        s = variable ? std::unique_ptr<SupportBase>(std::make_unique<SHangerSpt>())
                     : std::make_unique<SConstHangerSpt>();
    // Only a magnitude of 1 is single; 3 or -5 also become a count of 2.
    s->SetCount(countAndSide == 1 || countAndSide == -1 ? 1 : 2);
    return s;
}

std::unique_ptr<SupportBase> makeRodHanger(int count)
{
    auto r = std::make_unique<RodhSpt>();
    // Counts of 0 or below skip SetCount, so the class's own default count stays.
    if (count >= 1)
        r->SetCount(count == 1 ? 1 : 2);
    return r;
}

int restraintFlags(const RestraintRecord& r)
{
    int flags = 0;
    if (r.type >= 4 && r.type <= 6)
        flags |= RstrSpt::Rotational;
    // Sense 0 and 3 set neither one-sided flag, so the restraint acts both ways.
    if (r.sense == 2)
        flags |= RstrSpt::NegativeOnly;
    else if (r.sense != 0 && r.sense != 3)
        flags |= RstrSpt::PositiveOnly;
    return flags;
}

std::optional<SVec3> restraintDirection(const RestraintRecord& r, const DirectionLookup& dirv)
{
    // Without a DIRV vector the type alone picks a global axis: 1 and 4 x, 2 and 5 y, and every
    // other type z.
    if (r.direction == 0) {
        if (r.type == 1 || r.type == 4)
            return SVec3{1, 0, 0};
        if (r.type == 2 || r.type == 5)
            return SVec3{0, 1, 0};
        return SVec3{0, 0, 1};
    }
    // DIRV indices in the record are 1-based.
    const int index = std::abs(r.direction) - 1;
    // An empty lookup function is treated like a missing vector.
    const std::optional<SVec3> d = dirv ? dirv(index) : std::nullopt;
    if (!d)
        return std::nullopt;
    // These vectors are returned as looked up, without normalising.
    if (r.direction < 0 || r.type == 7)
        return *d;

    // For a near-vertical axis a cross product with z would be nearly zero, so the first
    // perpendicular is built from y instead.
    const bool vertical = std::fabs(d->z) > 0.9999f;
    const bool rotational = r.type >= 4 && r.type <= 6;
    const SVec3 p1 = vertical ? cross(*d, {0, 1, 0}) : cross(*d, {0, 0, 1});
    const SVec3 p2 = rotational && vertical ? SVec3{0, 0, -1} : cross(*d, p1);
    SVec3 out;
    switch (r.type) {
    case 1:
    case 4:
        out = *d;
        break;
    case 2:
        out = vertical ? p1 : -p1;
        break;
    case 3:
        out = vertical ? p2 : -p2;
        break;
    case 5:
        out = p1;
        break;
    case 6:
        out = p2;
        break;
    default:
        // Types the file does not define keep the axis itself.
        out = *d;
        break;
    }
    // A result too short to normalise is returned unchanged.
    return normalisedOrSame(out);
}

std::unique_ptr<SupportBase> makeRestraint(const RestraintRecord& r, const DirectionLookup& dirv)
{
    const std::optional<SVec3> d = restraintDirection(r, dirv);
    if (!d)
        return nullptr;
    if (r.type == 7) {
        auto g = std::make_unique<GuidSpt>();
        g->SetGuideVector(*d);
        return g;
    }
    // This sliding case sets neither flags nor vector. The direction lookup above cannot fail
    // here, because direction 0 never consults the table.
    if (r.type == 3 && r.direction == 0 && (r.sense == 1 || r.sense == 3))
        return std::make_unique<SlidSpt>();
    auto s = std::make_unique<RstrSpt>();
    s->SetRestraint(restraintFlags(r), *d);
    return s;
}

std::string supportResultText(std::string_view raw)
{
    std::string out = "\r\n";
    for (char c : raw) {
        // Stops at the first NUL, so trailing zeros of a fixed buffer are dropped; e.g. "a\rb"
        // becomes "\r\na\r\nb".
        if (c == '\0')
            break;
        out += c;
        if (c == '\r')
            out += '\n';
    }
    return out;
}

} // namespace tv
