/*
 * Turns a PlantLayout into the tables of a results file. The constructor walks every branch once:
 * it gives each node label and each distinct unit direction a 1-based number in first-seen order,
 * and appends one record per element to the table of its kind. It also tracks each node's position
 * and builds the element list, where each entry names its end node and an entry code that points
 * into an element table. writeTables and write only read that state afterwards, so the builder's
 * tables are fixed once construction finishes. Any name that is not in its table throws
 * std::invalid_argument during construction.
 */
#include "tools/writer/PlantBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tvw {
namespace {

// A vector no longer than the float epsilon is returned unchanged, so a zero direction is stored
// as zero rather than divided by zero.
Triple normalised(const Triple& v)
{
    double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (n <= 1.1920929e-7)
        return v;
    return {v.x / n, v.y / n, v.z / n};
}

Triple advance(const Triple& p, const Triple& d, double t) { return {p.x + d.x * t, p.y + d.y * t, p.z + d.z * t}; }

// Each component must differ by less than 1e-9, so two directions that differ only by rounding
// share one DIRV entry.
bool near(const Triple& a, const Triple& b)
{
    const double eps = 1e-9;
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// 1-based position of `name` in `names`, 0 for an empty name.
template <class T, class Name>
std::int32_t position(const std::vector<T>& items, const std::string& name, Name nameOf, const char* what)
{
    // An empty name maps to 0, which means none. When two items share a name, the first one wins.
    if (name.empty())
        return 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (nameOf(items[i]) == name)
            return static_cast<std::int32_t>(i + 1);
    throw std::invalid_argument(std::string("unknown ") + what + ": " + name);
}

std::int32_t entryCode(int type, std::size_t tablePosition)
{
    // The table position fills the low 16 bits, so a 65536th element of one kind cannot be
    // encoded.
    if (tablePosition > 0xffff)
        throw std::invalid_argument("element table too long for an entry code");
    // The kind goes in the high 16 bits and the sum is offset by one. For example, the fourth bend
    // (type 2, position 3) gives (2<<16 | 3) + 1 = 131076.
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(type) << 16) | tablePosition) + 1;
}

PlantElement element(PlantElementKind kind, std::string node, Triple direction, double length, std::string section)
{
    PlantElement e;
    e.kind = kind;
    e.node = std::move(node);
    e.direction = direction;
    e.length = length;
    e.section = std::move(section);
    return e;
}

} // namespace

PlantElement plantPipe(std::string node, Triple direction, double length, std::string section)
{
    return element(PlantElementKind::Pipe, std::move(node), direction, length, std::move(section));
}

PlantElement plantBend(std::string node, Triple in, Triple out, double radius, std::string section,
                       std::int32_t kind, std::int32_t mitreSegments)
{
    // A bend is given length 0 because layOut places its end from the radius and the two
    // directions, not from a length.
    PlantElement e = element(PlantElementKind::Bend, std::move(node), in, 0, std::move(section));
    e.outDirection = out;
    e.bendRadius = radius;
    e.bendKind = kind;
    e.mitreSegments = mitreSegments;
    return e;
}

PlantElement plantReducer(std::string node, Triple direction, double length, std::string inlet, std::string outlet)
{
    PlantElement e = element(PlantElementKind::Reducer, std::move(node), direction, length, std::move(inlet));
    e.outletSection = std::move(outlet);
    return e;
}

PlantElement plantValve(std::string node, Triple direction, double length, std::string section, std::string name)
{
    PlantElement e = element(PlantElementKind::Valve, std::move(node), direction, length, std::move(section));
    e.name = std::move(name);
    return e;
}

PlantElement plantExpansionJoint(std::string node, Triple direction, double length, std::string section,
                                 std::string name)
{
    PlantElement e = element(PlantElementKind::ExpansionJoint, std::move(node), direction, length, std::move(section));
    e.name = std::move(name);
    return e;
}

PlantElement plantRigid(std::string node, Triple direction, double length, std::string section, std::int32_t kind)
{
    PlantElement e = element(PlantElementKind::Rigid, std::move(node), direction, length, std::move(section));
    e.rigidKind = kind;
    return e;
}

PlantElement plantFlexible(std::string node, Triple direction, double length, std::string name, std::string ownSection)
{
    // A flexible element takes no cross-section of its own from `section`; only ownSection is
    // looked up.
    PlantElement e = element(PlantElementKind::Flexible, std::move(node), direction, length, {});
    e.name = std::move(name);
    e.ownSection = std::move(ownSection);
    return e;
}

PlantElement plantBeam(std::string node, Triple direction, double length, std::string beamSection)
{
    PlantElement e = element(PlantElementKind::Beam, std::move(node), direction, length, std::move(beamSection));
    // onBeamSection makes layOut look `section` up among the beam sections instead of the pipe
    // sections.
    e.onBeamSection = true;
    return e;
}

PlantElement plantColdSpring(std::string node, Triple direction, double length, std::string section)
{
    return element(PlantElementKind::ColdSpring, std::move(node), direction, length, std::move(section));
}

// Construction does all the numbering, so the accessors and write() are ready as soon as it
// returns.
PlantBuilder::PlantBuilder(PlantLayout plant) : plant_(std::move(plant)) { layOut(); }

// Returns the existing 1-based index of a matching normalised direction, or appends it. The lookup
// is a linear search, so the cost grows with the number of distinct directions.
std::int32_t PlantBuilder::direction(const Triple& v)
{
    Triple n = normalised(v);
    for (std::size_t i = 0; i < directions_.size(); ++i)
        if (near(directions_[i], n))
            return static_cast<std::int32_t>(i + 1);
    directions_.push_back(n);
    return static_cast<std::int32_t>(directions_.size());
}

// Reusing the index for a label already seen lets several branches meet at one shared node.
std::int32_t PlantBuilder::node(const std::string& label)
{
    auto it = nodeIndex_.find(label);
    if (it != nodeIndex_.end())
        return it->second;
    labels_.push_back(label);
    auto index = static_cast<std::int32_t>(labels_.size());
    nodeIndex_.emplace(label, index);
    return index;
}

// Unlike node(), this lookup never adds a label.
std::int32_t PlantBuilder::nodeIndex(const std::string& label) const
{
    auto it = nodeIndex_.find(label);
    return it == nodeIndex_.end() ? 0 : it->second;
}

Triple PlantBuilder::nodePosition(const std::string& label) const
{
    auto it = positions_.find(label);
    if (it == positions_.end())
        throw std::invalid_argument("unknown node: " + label);
    return it->second;
}

// Uses the same matching as direction() but never appends, so it is safe to call on a const
// builder.
std::int32_t PlantBuilder::directionIndex(const Triple& v) const
{
    Triple n = normalised(v);
    for (std::size_t i = 0; i < directions_.size(); ++i)
        if (near(directions_[i], n))
            return static_cast<std::int32_t>(i + 1);
    return 0;
}

PlantBuilder& PlantBuilder::addSection(std::string tag, ByteWriter body)
{
    // Sections are kept in the order added. write() emits them after the geometry sections.
    extra_.emplace_back(std::move(tag), std::move(body));
    return *this;
}

void PlantBuilder::layOut()
{
    const PlantLayout& p = plant_;
    auto sectionName = [](const PlantSection& s) -> const std::string& { return s.name; };
    auto beamSectionName = [](const PlantBeamSection& s) -> const std::string& { return s.name; };
    auto self = [](const std::string& s) -> const std::string& { return s; };
    auto section = [&](const std::string& n) { return position(p.sections, n, sectionName, "cross-section"); };
    auto material = [&](const std::string& n) { return position(p.materials, n, self, "material"); };
    auto group = [&](const std::string& n) { return position(p.loadGroups, n, self, "load group"); };
    // The material of an element: its own, or that of its cross-section.
    auto materialOf = [&](const PlantElement& e) {
        if (!e.material.empty())
            return material(e.material);
        std::int32_t s = section(e.section);
        return s > 0 ? material(p.sections[static_cast<std::size_t>(s - 1)].material) : 0;
    };

    // Looks up every material referenced by the section tables here, so a misspelt material throws
    // even when no element uses that section.
    for (const auto& s : p.sections)
        material(s.material);
    for (const auto& s : p.beamSections)
        material(s.material);

    for (const PlantBranch& b : p.branches) {
        // The upper bound is at least 1, so system 0 is accepted even when the plant lists no
        // systems.
        if (b.system < 0 || static_cast<std::size_t>(b.system) >= std::max<std::size_t>(p.systems.size(), 1))
            throw std::invalid_argument("unknown piping system");
        // The element list stores systems 1-based.
        const std::int32_t system = b.system + 1;
        // Records the branch's start point and the 1-based index of its first entry. That first
        // entry has code 0 because it marks the start node and is not an element.
        starts_.push_back(b.start);
        branchStarts_.push_back(static_cast<std::int32_t>(entries_.size()) + 1);
        std::int32_t from = node(b.startNode);
        entries_.push_back({from, 0, 0, system});
        Triple at = b.start;
        positions_.emplace(b.startNode, at);

        for (const PlantElement& e : b.elements) {
            const std::int32_t to = node(e.node);
            const std::int32_t dir = direction(e.direction);
            // Uses the stored unit vector, so the position walk below does not depend on the
            // length of the direction given.
            const Triple d = directions_[static_cast<std::size_t>(dir - 1)];
            std::int32_t code = 0;
            switch (e.kind) {
            case PlantElementKind::Pipe:
                code = entryCode(1, pipes_.size());
                // The record takes the previous node as `from`, which chains each element onto the
                // one before it.
                pipes_.push_back({from, to, 0, dir, e.length, section(e.section), group(e.loadGroup), 0});
                break;
            case PlantElementKind::Bend: {
                code = entryCode(2, bends_.size());
                BendFileRecord r;
                r.from = from;
                r.to = to;
                r.inDirection = dir;
                // The outgoing direction also gets a DIRV entry of its own.
                r.outDirection = direction(e.outDirection);
                r.radius = e.bendRadius;
                r.section = section(e.section);
                r.loadGroup = group(e.loadGroup);
                r.kind = e.bendKind;
                r.mitreSegments = e.mitreSegments;
                bends_.push_back(r);
                break;
            }
            case PlantElementKind::Reducer: {
                code = entryCode(3, reducers_.size());
                ReducerFileRecord r;
                r.from = from;
                r.to = to;
                // The eccentricity fields are set only for an eccentric reducer. This means a
                // concentric reducer adds no DIRV entry for eccentricityDirection.
                r.kind = e.eccentric ? 1 : 0;
                r.direction = dir;
                r.length = e.length;
                r.section1 = section(e.section);
                r.section2 = section(e.outletSection);
                r.material = materialOf(e);
                r.loadGroup = group(e.loadGroup);
                if (e.eccentric) {
                    r.eccentricity = e.eccentricity;
                    r.eccentricityDirection = direction(e.eccentricityDirection);
                }
                reducers_.push_back(r);
                break;
            }
            case PlantElementKind::Valve: {
                code = entryCode(4, valves_.size());
                ValveFileRecord r;
                r.from = from;
                r.to = to;
                r.flangeEnds = e.flangeEnds;
                r.direction = dir;
                r.length = e.length;
                r.section = section(e.section);
                r.material = materialOf(e);
                r.loadGroup = group(e.loadGroup);
                r.actuator = e.actuator;
                r.namePosition = valveNames_.add(e.name);
                valves_.push_back(r);
                break;
            }
            case PlantElementKind::ExpansionJoint: {
                code = entryCode(5, joints_.size());
                ExpansionJointFileRecord r;
                r.from = from;
                r.to = to;
                r.direction = dir;
                r.length = e.length;
                r.section = section(e.section);
                r.loadGroup = group(e.loadGroup);
                r.namePosition = jointNames_.add(e.name);
                joints_.push_back(r);
                break;
            }
            case PlantElementKind::Rigid: {
                code = entryCode(6, rigids_.size());
                RigidFileRecord r;
                r.from = from;
                r.to = to;
                r.kind = e.rigidKind;
                r.direction = dir;
                r.length = e.length;
                r.section = section(e.section);
                r.loadGroup = group(e.loadGroup);
                rigids_.push_back(r);
                break;
            }
            case PlantElementKind::Flexible: {
                code = entryCode(7, flexibles_.size());
                FlexibleFileRecord r;
                r.from = from;
                r.to = to;
                r.ownSection = section(e.ownSection);
                r.direction = dir;
                r.length = e.length;
                r.namePosition = flexibleNames_.add(e.name);
                flexibles_.push_back(r);
                break;
            }
            case PlantElementKind::Beam: {
                code = entryCode(8, beams_.size());
                BeamFileRecord r;
                r.from = from;
                r.to = to;
                r.sectionKind = e.onBeamSection ? 1 : 0;
                r.direction = dir;
                r.length = e.length;
                r.handed = e.beamHanded;
                // The same `section` name is looked up in a different table depending on
                // onBeamSection. The record's sectionKind tells a reader which table that is.
                r.section = e.onBeamSection ? position(p.beamSections, e.section, beamSectionName, "beam section")
                                            : section(e.section);
                r.loadGroup = group(e.loadGroup);
                beams_.push_back(r);
                break;
            }
            case PlantElementKind::ColdSpring: {
                code = entryCode(9, coldSprings_.size());
                ColdSpringFileRecord r;
                r.from = from;
                r.to = to;
                r.direction = dir;
                r.length = e.length;
                r.section = section(e.section);
                coldSprings_.push_back(r);
                break;
            }
            }
            // One entry per element. Each entry's node is the element's end node, and its code
            // points into the kind's table.
            entries_.push_back({to, code, 0, system});

            // The element ends a length along its direction; a bend at its tangent
            // point, one tangent along each of its two directions.
            if (e.kind == PlantElementKind::Bend) {
                // The tangent length is R·tan(θ/2). Example: a 90° bend of radius 1.5 gives t =
                // 1.5, so the end point moves 1.5 along the incoming direction and then 1.5 along
                // the outgoing one.
                Triple out = normalised(e.outDirection);
                double c = d.x * out.x + d.y * out.y + d.z * out.z;
                // Values of c at or above 1 give angle 0, and c is clamped at -1, so rounding
                // never pushes acos outside its domain.
                double angle = c >= 1 ? 0 : std::acos(std::max(-1.0, c));
                double t = std::tan(angle / 2) * e.bendRadius;
                at = advance(advance(at, d, t), out, t);
            } else {
                at = advance(at, d, e.length);
            }
            // emplace keeps an existing entry, so a node reached again by a later branch keeps the
            // position found first.
            positions_.emplace(e.node, at);
            // The next element starts where this one ends.
            from = to;
        }
    }
    // After the last branch, one more start is pushed, one past the final entry. This way each
    // branch's entries run from its start up to the next start.
    branchStarts_.push_back(static_cast<std::int32_t>(entries_.size()) + 1);
    // Tee labels are numbered after all branch nodes. A tee label that no branch uses gets a new
    // index at the end of NLAB.
    for (const auto& t : p.tees)
        node(t);
    for (const auto& t : p.extraTees)
        node(t);
}

void PlantBuilder::writeTables(ResultsFileWriter& w) const
{
    const PlantLayout& p = plant_;
    auto self = [](const std::string& s) -> const std::string& { return s; };
    auto material = [&](const std::string& n) { return position(p.materials, n, self, "material"); };

    // Optional property tables are written only when the plant has entries for them.
    if (!p.materials.empty()) {
        std::vector<MaterialFileRecord> mats;
        for (const auto& m : p.materials)
            mats.push_back({m, {}});
        w.section("MATE", mateBody(mats));
    }
    if (!p.sections.empty()) {
        std::vector<PipeSectionFileRecord> secs;
        for (const auto& s : p.sections) {
            PipeSectionFileRecord r;
            r.outsideDiameter = s.outsideDiameter;
            r.wallThickness = s.wallThickness;
            r.material = material(s.material);
            r.jacket = s.jacket ? 1 : 0;
            r.name = s.name;
            secs.push_back(r);
        }
        w.section("PSEC", psecBody(secs));
    }
    if (!p.beamSections.empty()) {
        std::vector<BeamSectionFileRecord> secs;
        for (const auto& s : p.beamSections) {
            BeamSectionFileRecord r;
            r.reals = {s.area, 0, 0, 0, s.i1, s.i2, 0, s.height, s.width};
            r.material = material(s.material);
            r.shape = s.shape;
            r.name = s.name;
            secs.push_back(r);
        }
        w.section("BSEC", bsecBody(secs));
    }
    if (!p.modes.empty() || !p.loadGroups.empty()) {
        // Every load group is active in every operating mode.
        std::vector<std::int32_t> active(p.modes.size() * p.loadGroups.size(), 1);
        w.section("OPER", operBody(p.modes, p.loadGroups, active));
    }

    // COOR, DIRV, NLAB and BRCH are written even for a plant with no branches.
    w.section("COOR", coorBody(starts_));
    w.section("DIRV", dirvBody(directions_));
    w.section("NLAB", nlabBody(labels_));
    w.section("BRCH", brchBody(static_cast<std::int32_t>(p.branches.size()), branchStarts_, entries_));

    // Each element table appears only when at least one element of that kind exists.
    if (!pipes_.empty())
        w.section("PIPE", pipeBody(pipes_));
    if (!bends_.empty())
        w.section("BEND", bendBody(bends_));
    if (!reducers_.empty())
        w.section("REDU", reduBody(reducers_));
    if (!valves_.empty())
        w.section("VALV", valvBody(valves_, valveNames_.text()));
    if (!joints_.empty())
        w.section("EXPJ", expjBody(joints_, jointNames_.text()));
    if (!rigids_.empty())
        w.section("RIGD", rigdBody(rigids_));
    if (!flexibles_.empty())
        w.section("FLEX", flexBody(flexibles_, flexibleNames_.text()));
    if (!beams_.empty())
        w.section("STRU", struBody(beams_));
    if (!coldSprings_.empty())
        w.section("CSPR", csprBody(coldSprings_));

    // Every tee label was numbered in layOut, so nodeIndex finds it here rather than returning 0.
    auto nodes = [&](const std::vector<std::string>& ls) {
        std::vector<std::int32_t> v;
        for (const auto& l : ls)
            v.push_back(nodeIndex(l));
        return v;
    };
    if (!p.tees.empty())
        w.section("TEES", teesBody(nodes(p.tees)));
    if (!p.extraTees.empty())
        w.section("TEE$", tee2Body(nodes(p.extraTees)));
}

ResultsFileWriter PlantBuilder::write() const
{
    ResultsFileWriter w;
    // HEAD comes first, then the tables, then the sections added through addSection in the order
    // they were added.
    w.section("HEAD", headBody(static_cast<std::int32_t>(plant_.systems.size()), plant_.systems));
    writeTables(w);
    for (const auto& [tag, body] : extra_)
        w.section(tag, body);
    return w;
}

} // namespace tvw
