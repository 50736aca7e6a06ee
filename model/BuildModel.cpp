// Turns the raw tables of a load into the model: the elements placed by walking
// the branches, the tees and the mesh detail of every element; the categories
// are made in BuildCategories.cpp.

#include "model/ModelAssembler.h"

#include "geometry/elements/Elements.h"
#include "resultsfile/TextCodec.h"

#include <array>
#include <cmath>
#include <string_view>

using namespace modelbuild;

namespace {

// The threshold above which AssembleTees treats a contributing length as positive.
constexpr float kZero = 1.1920929e-7f;

// The label as the elements keep it: its first eight UTF-16 units.
struct WideLabel {
    // Units past the eighth are dropped.
    std::array<char16_t, 8> units{};
    std::size_t size = 0;
    std::u16string_view view() const { return {units.data(), size}; }
};

// Text converts from the code page only when a byte is 0x80 or above, and the UTF-8 is then
// decoded by hand into at most eight UTF-16 units.
WideLabel wideLabel(std::string_view narrow)
{
    // Labels are nearly always plain ASCII, which the code page leaves as it is.
    std::string converted;
    std::string_view utf8 = narrow;
    if (std::any_of(narrow.begin(), narrow.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        converted = tv::ansiToUtf8(narrow);
        utf8 = converted;
    }
    WideLabel out;
    for (std::size_t i = 0; i < utf8.size() && out.size < out.units.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte picks the sequence length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx
        // gives 3, and anything else gives 4. For example, C3 84 gives cp = (0x03 << 6) | 0x04 =
        // 0xC4.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
        // A sequence cut short by the end of the string keeps the bits read so far, and i then
        // passes the end, which stops the loop.
        for (int k = 1; k < len && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        // Code points above U+FFFF become a single '?' rather than a surrogate pair, so every code
        // point takes exactly one unit.
        out.units[out.size++] = cp < 0x10000 ? static_cast<char16_t>(cp) : u'?';
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Applies f to both copies, as their own class.
template <class E, class F> void both(std::pair<ElementPtr, ElementPtr>& p, F f)
{
    // The static_cast requires E to be the class, or a base, of both copies.
    f(static_cast<E&>(*p.first));
    f(static_cast<E&>(*p.second));
}

// The bytes one copy of the elements of the entry list takes: the largest
// class of each entry's kind (plain or jacketed), with its alignment, and a
// branch-end point for every branch.
std::size_t elementBytes(const GeometryTables& g, std::size_t entries)
{
    auto bytes = [](std::size_t size) {
        constexpr std::size_t a = alignof(std::max_align_t);
        // Rounds up to a multiple of the strictest alignment, e.g. 40 becomes 48 when the
        // alignment is 16.
        return (size + a - 1) / a * a;
    };
    const std::array<std::size_t, 10> byType = {
        bytes(sizeof(Element)),
        bytes(std::max(sizeof(PipeElement), sizeof(JacketPipeElement))),
        bytes(std::max(sizeof(BendElement), sizeof(JacketBendElement))),
        bytes(std::max(sizeof(ReducerElement), sizeof(JacketReducerElement))),
        bytes(sizeof(ValveElement)),
        bytes(std::max(sizeof(ExpansionJointElement), sizeof(JacketExpansionJointElement))),
        bytes(std::max(sizeof(RigidElement), sizeof(JacketRigidElement))),
        bytes(sizeof(FlexibleElement)),
        bytes(sizeof(BeamElement)),
        bytes(sizeof(ColdSpringElement)),
    };
    std::size_t total = byType[0];   // the last branch's end
    for (std::size_t k = 0; k < entries; ++k) {
        const std::int16_t type = tv::entryType(g.entryCodes[k]);
        total += byType[type >= 0 && static_cast<std::size_t>(type) < byType.size() ? type : 0];
    }
    return total;
}

} // namespace

bool Plant::BuildModel(BinFileTables& tables, tv::LoadProgress* progress)
{
    ModelAssembler assembler(*this, tables, progress);
    return assembler.Run();
}

// Tables shorter than entryCount are rejected before anything is built. The order below matters.
// Diameters must exist before CreateCategories decides on the diameter slot. Categories must exist
// before Walk writes element values into them. Labels are built from the keys Walk filled.
// Small-bore and seismic categories need the placed element types, and items are sorted only once
// every category exists.
bool ModelAssembler::Run()
{
    const GeometryTables& g = tb.g;
    const std::size_t e = static_cast<std::size_t>(g.entryCount);
    if (g.entryCount <= 0 || g.entryCodes.size() < e || g.entryNodes.size() < e || g.entrySystems.size() < e)
        return false;
    try {
        BuildDiameters();
        CreateCategories();
        model.hasSections = tb.hasSections;
        model.elementCount = g.entryCount;
        model.StartElements(e, elementBytes(g, e));
        model.elementTypes.assign(e, 0);
        labelKeys.assign(e, 0);
        Walk();
        model.labels.Build(labelKeys);
        Reach(65);
        model.BuildSupports(t);
        Reach(75);
        AssembleTees();
        SmallBoreValues();
        SeismicCategoryValues();
        for (auto& c : model.categories)
            c->SortItems();
        Reach(80);
        MeshPass();
    } catch (const BadIndex&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    model.SetResultElements(&model.elementAccess);
    return true;
}

// Both copies receive the same label (up to eight UTF-16 units plus the original text) and index.
// The model takes ownership of them at slot j, and the element type and label key are recorded
// from the fine copy.
void ModelAssembler::Place(std::int32_t j, ElementPtr fine, ElementPtr coarse)
{
    const WideLabel wide = wideLabel(currentLabel);
    fine->SetLabel(wide.view(), currentLabel);
    coarse->SetLabel(wide.view(), currentLabel);
    fine->SetIndex(j);
    coarse->SetIndex(j);
    model.elementTypes[static_cast<std::size_t>(j)] = fine->Type();
    labelKeys[static_cast<std::size_t>(j)] = LabelIndex::Key(currentLabel);
    model.elements[static_cast<std::size_t>(j)] = std::move(fine);
    model.coarseElements[static_cast<std::size_t>(j)] = std::move(coarse);
}

void ModelAssembler::AddBranchEnd(std::int32_t j)
{
    // Every non-zero entry and every branch start after the first adds an element, plus one final
    // end. If the list does not open with a branch start, that makes one more than entryCount, and
    // this check fires.
    if (j >= model.elementCount)
        throw BadIndex("the element list does not start with a branch");
    auto ends = model.NewElementPair<Element>(point, tv::Vec3());
    Place(j, std::move(ends.first), std::move(ends.second));
    SetCategories(j, 0, 0, 0, 0);
}

// Walks entries k while j counts placed elements. A zero code closes the previous branch with a
// branch-end point (not before the first entry) and moves the point to the next start coordinate.
// The label is read after each entry, so each element carries the label of the node it starts at.
void ModelAssembler::Walk()
{
    const GeometryTables& g = tb.g;
    std::int32_t j = 0;
    for (std::int32_t k = 0; k < g.entryCount; ++k) {
        if (progress && k % 1024 == 0)
            progress->Report(30, 60, k, g.entryCount);
        std::int32_t code = g.entryCodes[static_cast<std::size_t>(k)];
        if (code == 0) {
            if (k > 0)
                AddBranchEnd(j++);
            // Start coordinates are consumed in the order the branch starts appear.
            if (nextStart >= g.startCoordinates.size())
                throw BadIndex("branch start outside COOR");
            point = toVec(g.startCoordinates[nextStart++]);
        } else {
            std::int16_t type = tv::entryType(code);
            if (type < 1 || type > 9)
                throw BadIndex("unknown element type");
            // A list that does not open with a branch start needs one place more.
            if (j >= model.elementCount)
                throw BadIndex("the element list does not start with a branch");
            AddElement(k, j++);
        }
        currentLabel = tb.label(g.entryNodes[static_cast<std::size_t>(k)]);
    }
    AddBranchEnd(j);
}

// Reads the record of the entry's type, builds a fine and a coarse copy (of the jacketed class
// when the section is jacketed) and sizes both alike. It then advances the point to the element's
// end, records currentRadius for a later flexible element, places the pair and sets its
// categories. Without sections, radii fall back to the default radius and wall and material to 0.
void ModelAssembler::AddElement(std::int32_t k, std::int32_t j)
{
    const GeometryTables& g = tb.g;
    const std::int32_t code = g.entryCodes[static_cast<std::size_t>(k)];
    const std::uint16_t pos = tv::entryPosition(code);
    const std::int64_t system = plus1(g.entrySystems[static_cast<std::size_t>(k)]);
    const float def = t.geometry.defaultPipeRadius;
    const tv::Vec3 p = point;
    auto sectionRadius = [&](std::int32_t s) { return tb.hasSections ? tb.radius(s) : def; };
    auto wall = [&](std::int32_t s) { return tb.hasSections ? tb.section(s).wallThickness : 0.0f; };
    auto material = [&](std::int32_t s) -> std::int64_t { return tb.hasSections ? plus1(tb.section(s).material) : 0; };

    switch (tv::entryType(code)) {
    case tv::EntryPipe: {
        const PipeRecord& r = at(g.pipes, pos, "PIPE");
        const tv::Vec3 d = tb.direction(r.direction);
        const float radius = sectionRadius(r.section);
        const bool jacket = tb.jacket(r.section);
        auto e = jacket ? model.NewElementPair<JacketPipeElement>(p, d) : model.NewElementPair<PipeElement>(p, d);
        both<PipeElement>(e, [&](PipeElement& x) {
            x.SetPipeSize(radius, static_cast<float>(r.length));
            x.SetSecondSectionValue(wall(r.section));
            if (jacket)
                static_cast<JacketPipeElement&>(x).SetShellRadius(radius);
        });
        // The end is start + direction × length.
        point = p + d * static_cast<float>(r.length);
        currentRadius = radius;
        Place(j, std::move(e.first), std::move(e.second));
        SetCategories(j, system, plus1(r.loadGroup), plus1(r.section), material(r.section));
        SetDiameterValue(j, radius);
        break;
    }
    case tv::EntryBend: {
        const BendRecord& r = at(g.bends, pos, "BEND");
        const tv::Vec3 din = tb.direction(r.inDirection);
        const tv::Vec3 dout = tb.direction(r.outDirection);
        const float radius = sectionRadius(r.section);
        // The angle between the in and out directions comes from their dot product in double
        // precision. A dot of 1 or more gives 0, and values below -1 are clamped, so acos stays in
        // its domain.
        const double dot = static_cast<double>(din.x) * dout.x + static_cast<double>(din.y) * dout.y +
                           static_cast<double>(din.z) * dout.z;
        const double angle = dot >= 1.0 ? 0.0 : std::acos(std::max(-1.0, dot));
        // The tangent length is tan(angle / 2) × bend radius, from the start to the corner and
        // from the corner to the end. At 90° with radius 500 the end lies 500 along din plus 500
        // along dout.
        const float tangent = static_cast<float>(std::tan(angle / 2.0) * r.radius);
        const bool jacket = tb.jacket(r.section);
        auto e = jacket ? model.NewElementPair<JacketBendElement>(p, din) : model.NewElementPair<BendElement>(p, din);
        both<BendElement>(e, [&](BendElement& b) {
            b.SetBendGeometry(dout, radius, static_cast<float>(r.radius));
            b.SetSecondSectionValue(wall(r.section));
            b.SetShapeClassFromKind(r.kind);
            // Kinds 1, 5 and 6 take an explicit mitre count from 1 to 99, and 100 sets none. Other
            // counts are derived from the angle: up to 30° gives 1, 60° gives 2, 75° gives 3, 90°
            // gives 4, and larger angles give none. Kind 2 always has one mitre.
            if (r.kind == 1 || r.kind == 5 || r.kind == 6) {
                int m = r.mitreSegments;
                if (m >= 1 && m <= 99) {
                    b.SetMitreCount(m);
                } else if (m != 100) {
                    int derived = angle <= 0 ? 0 : angle <= 0.523599 ? 1 : angle <= 1.0472 ? 2 : angle <= 1.309 ? 3
                                                                      : angle <= 1.5708 ? 4 : 0;
                    if (derived > 0)
                        b.SetMitreCount(derived);
                }
            } else if (r.kind == 2) {
                b.SetMitreCount(1);
            }
            if (jacket)
                static_cast<JacketBendElement&>(b).SetShellRadius(radius);
        });
        point = p + din * tangent + dout * tangent;
        currentRadius = radius;
        Place(j, std::move(e.first), std::move(e.second));
        SetCategories(j, system, plus1(r.loadGroup), plus1(r.section), material(r.section));
        SetDiameterValue(j, radius);
        break;
    }
    case tv::EntryReducer: {
        const ReducerRecord& r = at(g.reducers, pos, "REDU");
        const tv::Vec3 d = tb.direction(r.direction);
        // Without sections, the reducer widens by 1.8 and the default radius itself grows by 1.8,
        // so later unsectioned elements continue at the larger size. For example, a default of 10
        // gives a 10→18 reducer and a new default of 18.
        float r1 = def, r2 = 1.8f * def;
        float w1 = 0, w2 = 0;
        bool jacket = false;
        if (tb.hasSections) {
            r1 = tb.radius(r.section1);
            r2 = tb.radius(r.section2);
            w1 = tb.section(r.section1).wallThickness;
            w2 = tb.section(r.section2).wallThickness;
            // The reducer is jacketed when either end's section is.
            jacket = tb.jacket(r.section1) || tb.jacket(r.section2);
        } else {
            t.geometry.defaultPipeRadius *= 1.8f;
        }
        tv::Vec3 eccDir;
        // Only eccentric reducers (kind 1) with a non-negative direction index get a direction.
        // Otherwise eccDir keeps its default.
        if (r.kind == 1 && r.eccentricityDirection >= 0)
            eccDir = tb.direction(r.eccentricityDirection);
        auto e = jacket ? model.NewElementPair<JacketReducerElement>(p, d) : model.NewElementPair<ReducerElement>(p, d);
        both<ReducerElement>(e, [&](ReducerElement& x) {
            x.SetReducerSize(r1, r2, static_cast<float>(r.length));
            x.SetSectionValues(w1, w2);
            x.SetSecondSectionValue(w1);
            if (r.kind == 1)
                x.SetEccentric(r.eccentricity, eccDir.x, eccDir.y, eccDir.z);
            if (jacket)
                static_cast<JacketReducerElement&>(x).SetShellRadii(r1, r2);
        });
        point = p + d * static_cast<float>(r.length);
        // A following flexible element inherits the outlet radius.
        currentRadius = r2;
        Place(j, std::move(e.first), std::move(e.second));
        SetCategories(j, system, plus1(r.loadGroup), plus1(r.section1), plus1(r.material));
        break;
    }
    case tv::EntryValve: {
        const ValveRecord& r = at(g.valves, pos, "VALV");
        const tv::Vec3 d = tb.direction(r.direction);
        float f1 = def, f2 = 0;
        if (tb.hasSections) {
            const float radius = tb.radius(r.section);
            // With flangeEnds 0, both ends take the section radius. With 1, only the first end
            // does. Any other value puts it on the second end only. Without sections, the valve
            // keeps the default radius on the first end.
            f1 = r.flangeEnds == 1 || r.flangeEnds == 0 ? radius : 0.0f;
            f2 = r.flangeEnds == 1 ? 0.0f : radius;
        }
        std::string name = tv::ansiToUtf8(tv::nameAtPosition(g.valveNames, r.namePosition));
        auto e = model.NewElementPair<ValveElement>(p, d);
        both<ValveElement>(e, [&](ValveElement& v) {
            v.SetValveSize(f1, f2, static_cast<float>(r.length));
            v.SetActuator(tv::Vec3(r.actuator[0], r.actuator[1], r.actuator[2]));
            v.SetSecondSectionValue(wall(r.section));
            v.SetName(tv::nameAtPosition(g.valveNames, r.namePosition));
        });
        point = p + d * static_cast<float>(r.length);
        currentRadius = std::max(f1, f2);
        Place(j, std::move(e.first), std::move(e.second));
        SetCategories(j, system, plus1(r.loadGroup), plus1(r.section), plus1(r.material));
        break;
    }
    case tv::EntryExpansionJoint: {
        const ExpansionJointRecord& r = at(g.expansionJoints, pos, "EXPJ");
        const tv::Vec3 d = tb.direction(r.direction);
        const float radius = sectionRadius(r.section);
        auto e = tb.jacket(r.section) ? model.NewElementPair<JacketExpansionJointElement>(p, d)
                                      : model.NewElementPair<ExpansionJointElement>(p, d);
        both<ExpansionJointElement>(e, [&](ExpansionJointElement& x) {
            x.SetExpansionJointSize(radius, static_cast<float>(r.length));
            x.SetSecondSectionValue(wall(r.section));
            x.SetName(tv::nameAtPosition(g.expansionJointNames, r.namePosition));
        });
        point = p + d * static_cast<float>(r.length);
        currentRadius = radius;
        Place(j, std::move(e.first), std::move(e.second));
        SetCategories(j, system, plus1(r.loadGroup), plus1(r.section), material(r.section));
        break;
    }
    case tv::EntryRigid: {
        const RigidRecord& r = at(g.rigids, pos, "RIGD");
        const tv::Vec3 d = tb.direction(r.direction);
        const float radius = sectionRadius(r.section);
        const bool jacket = tb.jacket(r.section);
        auto e = jacket ? model.NewElementPair<JacketRigidElement>(p, d) : model.NewElementPair<RigidElement>(p, d);
        both<RigidElement>(e, [&](RigidElement& x) {
            x.SetRigidSize(radius, static_cast<float>(r.length), r.kind);
            x.SetSecondSectionValue(wall(r.section));
            if (jacket)
                static_cast<JacketRigidElement&>(x).SetShellRadius(radius);
        });
        point = p + d * static_cast<float>(r.length);
        currentRadius = radius;
        Place(j, std::move(e.first), std::move(e.second));
        SetCategories(j, system, plus1(r.loadGroup), plus1(r.section), material(r.section));
        break;
    }
    case tv::EntryFlexible: {
        const FlexibleRecord& r = at(g.flexibles, pos, "FLEX");
        const tv::Vec3 d = tb.direction(r.direction);
        // A flexible element inherits the current radius. When that is still zero, it takes the
        // section radius of the next entry, or 10 when there is none or no sections exist. A
        // positive ownSection (1-based) then overrides it with half that section's radius.
        if (currentRadius == 0.0f) {
            // Take the radius of the element that follows, when it has a section.
            float next = 10.0f;
            std::int32_t c = k + 1 < g.entryCount ? g.entryCodes[static_cast<std::size_t>(k) + 1] : 0;
            if (tb.hasSections && c != 0) {
                const std::uint16_t np = tv::entryPosition(c);
                switch (tv::entryType(c)) {
                case tv::EntryPipe: next = tb.radius(at(g.pipes, np, "PIPE").section); break;
                case tv::EntryBend: next = tb.radius(at(g.bends, np, "BEND").section); break;
                case tv::EntryReducer: next = tb.radius(at(g.reducers, np, "REDU").section1); break;
                case tv::EntryValve: next = tb.radius(at(g.valves, np, "VALV").section); break;
                case tv::EntryExpansionJoint: next = tb.radius(at(g.expansionJoints, np, "EXPJ").section); break;
                case tv::EntryRigid: next = tb.radius(at(g.rigids, np, "RIGD").section); break;
                case tv::EntryColdSpring: next = tb.radius(at(g.coldSprings, np, "CSPR").section); break;
                default: break;
                }
            }
            currentRadius = next;
        }
        if (r.ownSection > 0)
            currentRadius = 0.5f * tb.radius(r.ownSection - 1);
        auto e = model.NewElementPair<FlexibleElement>(p, d);
        both<FlexibleElement>(e, [&](FlexibleElement& x) {
            x.SetFlexSize(currentRadius, static_cast<float>(r.length));
            x.SetName(tv::nameAtPosition(g.flexibleNames, r.namePosition));
        });
        point = p + d * static_cast<float>(r.length);
        Place(j, std::move(e.first), std::move(e.second));
        // Flexible elements belong to no system, load group, section or material item.
        SetCategories(j, 0, 0, 0, 0);
        break;
    }
    case tv::EntryBeam: {
        const BeamRecord& r = at(g.beams, pos, "STRU");
        const tv::Vec3 d = tb.direction(r.direction);
        auto e = model.NewElementPair<BeamElement>(p, d);
        std::int64_t sectionValue = 0, materialValue = 0;
        // Any kind other than 1 is drawn as a round bar with the section's pipe radius.
        if (r.sectionKind != 1) {
            const float radius = sectionRadius(r.section);
            both<BeamElement>(e, [&](BeamElement& b) { b.SetBeamRound(radius, static_cast<float>(r.length)); });
            currentRadius = radius;
            sectionValue = plus1(r.section);
            materialValue = material(r.section);
        } else {
            const BeamSectionRecord& s = at(g.beamSections, r.section, "BSEC");
            // Both sizes start at √area. When both inertias are set, q = I2 / I1 scales them
            // apart. For example, area 100, I1 = 2 and I2 = 8 give q = 4, gsize 40 and h 2.5.
            float gsize = std::sqrt(std::max(0.0f, s.reals[BeamSectionRecord::Area]));
            float h = gsize;
            const float i1 = s.reals[BeamSectionRecord::I1], i2 = s.reals[BeamSectionRecord::I2];
            if (i1 != 0.0f && i2 != 0.0f) {
                const float q = i2 / i1;
                h = gsize / q;
                gsize = q * gsize;
            }
            if (g.hasPipeSections) {
                const float upper = g.largestSectionExtent, lower = g.smallestSectionExtent;
                // min(lower, upper) keeps std::clamp's low bound no greater than its high bound,
                // which clamp requires.
                gsize = std::clamp(gsize, std::min(lower, upper), upper);
                h = std::clamp(h, std::min(lower, upper), upper);
            }
            const float height = s.reals[BeamSectionRecord::Height], width = s.reals[BeamSectionRecord::Width];
            // An explicit height and width replace everything derived above.
            if (height != 0.0f && width != 0.0f) {
                gsize = height;
                h = width;
            }
            both<BeamElement>(e, [&](BeamElement& b) {
                b.SetBeamSection(gsize, h, static_cast<float>(r.length), static_cast<float>(r.handed));
                b.SetSectionShape(s.shape);
            });
            currentRadius = std::max(gsize, h);
            // Beam-section items follow all pipe-section items, matching the order of the Sections
            // category.
            sectionValue = static_cast<std::int64_t>(g.pipeSections.size()) + plus1(r.section);
            materialValue = plus1(s.material);
        }
        point = p + d * static_cast<float>(r.length);
        Place(j, std::move(e.first), std::move(e.second));
        SetCategories(j, system, plus1(r.loadGroup), sectionValue, materialValue);
        break;
    }
    case tv::EntryColdSpring: {
        const ColdSpringRecord& r = at(g.coldSprings, pos, "CSPR");
        const tv::Vec3 d = tb.direction(r.direction);
        const float radius = sectionRadius(r.section);
        auto e = model.NewElementPair<ColdSpringElement>(p, d);
        both<ColdSpringElement>(e, [&](ColdSpringElement& x) {
            x.SetColdSpringSize(radius, static_cast<float>(r.length));
            x.SetSecondSectionValue(wall(r.section));
        });
        point = p + d * static_cast<float>(r.length);
        currentRadius = radius;
        Place(j, std::move(e.first), std::move(e.second));
        // Cold springs belong to no system, load group, section or material item.
        SetCategories(j, 0, 0, 0, 0);
        break;
    }
    default:
        throw BadIndex("unknown element type");
    }
}

// Pairs each tee node, from both node lists, with a record, whose list is sized only when empty.
// Elements starting at the node contribute as starting there, and their predecessor, unless it is
// a branch end, ends there. A branch end at the node means the element before it ends there. The
// tee size is the shortest positive contributing length.
void ModelAssembler::AssembleTees()
{
    const GeometryTables& g = tb.g;
    std::vector<std::int32_t> nodes = g.teeNodes;
    nodes.insert(nodes.end(), g.extraTeeNodes.begin(), g.extraTeeNodes.end());
    auto& records = model.TeeNodes();
    if (records.empty())
        records.resize(nodes.size());
    const std::int32_t n = model.elementCount;

    for (std::size_t k = 0; k < nodes.size() && k < records.size(); ++k) {
        std::int32_t node = nodes[k];
        if (node < 0 || node >= g.labelCount)
            continue;  // a tee whose node does not exist is left out
        std::string label(g.nodeLabel(node));
        TeeNodeRecord& record = records[k];
        record.label = label;
        // Trailing spaces are trimmed. An all-space label gives npos + 1 = 0 and so an empty text.
        record.labelText = label.substr(0, label.find_last_not_of(' ') + 1);
        record.stresses.clear();

        const Plant::LabelMatches matches = model.ElementsWithLabel(label);
        if (!matches)
            continue;
        struct Contribution {
            std::int32_t element;
            std::int32_t code;
            float length;
        };
        std::vector<Contribution> contributions;
        // The position ends up as the start of the last non-branch-end match.
        tv::Vec3 position = model.GetElement(matches.front())->Start();
        for (std::int32_t i : matches) {
            const Element* e = model.GetElement(i);
            if (e->Type() != tv::kBranchEnd) {
                contributions.push_back({i, tv::kTeeAtStart, e->GetLength()});
                position = e->Start();
                if (i > 0 && model.GetElement(i - 1)->Type() != tv::kBranchEnd)
                    contributions.push_back({i - 1, tv::kTeeAtEnd, model.GetElement(i - 1)->GetLength()});
            } else if (i > 0) {
                contributions.push_back({i - 1, tv::kTeeAtEnd, model.GetElement(i - 1)->GetLength()});
            }
        }
        // The size stays 9e30 when no contribution has a positive length.
        float size = 9e30f;
        for (const auto& c : contributions)
            if (c.length > kZero)
                size = std::min(size, c.length);

        auto tee = std::make_shared<TeePipe>(size, position, label);
        for (const auto& c : contributions) {
            if (c.element < 0 || c.element >= n)
                continue;
            // The fine and coarse copies get identical tee codes, index and size.
            for (Element* e : {model.GetElement(c.element), model.GetCoarseElement(c.element)}) {
                e->AddTeeCode(c.code);
                e->teeIndex = static_cast<std::int32_t>(k);
                e->teeSize = size;
            }
            const Element* e = model.GetElement(c.element);
            tee->AddItem(c.element, e->Direction(), c.length, c.code == tv::kTeeAtEnd, e->GetRadius());
        }
        if (tee->IsValid())
            model.tees.push_back(tee);
    }
}

// Rebuilds the branch start list as 0 plus the index after every branch end, so its last entry is
// n. It then reapplies indices and mesh detail to both copies, fine with true and coarse with
// false. largestRadius is the largest size measure among elements other than branch ends, beams
// and flexibles, or 0 when there are none.
void ModelAssembler::MeshPass()
{
    const std::int32_t n = model.elementCount;
    model.branchStarts.clear();
    model.branchStarts.push_back(0);

    model.ApplyDefaultRadii();

    float largest = 0.0f;
    for (std::int32_t i = 0; i < n; ++i) {
        Element* fine = model.GetElement(i);
        Element* coarse = model.GetCoarseElement(i);
        fine->SetIndex(i);
        coarse->SetIndex(i);
        if (fine->Type() == tv::kBranchEnd)
            model.branchStarts.push_back(i + 1);
        model.ApplyMeshDetail(*fine, true);
        model.ApplyMeshDetail(*coarse, false);
        const int type = fine->Type();
        if (type != tv::kBranchEnd && type != tv::kBeam && type != tv::kFlexible)
            largest = std::max(largest, fine->GetSizeMeasure());
    }
    model.largestRadius = largest;
}
