/*
 * Builds the captions that the options ask for and keeps an existing caption list in step with the
 * model. ApplyCaptionOptions adds component captions for valves, expansion joints, flexible
 * elements and shown supports, then node labels and marked-segment captions; each new one is
 * placed by GeneratedCaption at its projected point. UpdateCaptionVisibility then sets every
 * caption's visibility from the options and hides node labels under a visible component caption.
 * Existing captions are found again by type and model point within a small tolerance, so a
 * repeated run reuses them, while segment captions are rebuilt on each call. The component table
 * ties every sub-kind to an element type or a support kind code and to an option bit.
 */
#include "model/captions/CaptionGenerator.h"

#include "geometry/elements/ExpansionJointElement.h"
#include "geometry/elements/FlexibleElement.h"
#include "geometry/elements/ValveElement.h"
#include "model/Plant.h"
#include "resultsfile/TextCodec.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace tv {

namespace {

// Per-coordinate tolerance for two model points to count as the same.
constexpr float kSamePoint = 1e-6f;
// Lengths and length differences at or below this count as zero in PaintingSegments.
constexpr double kNoLength = 2.220446049250313e-16;

bool SamePoint(const Vec3& a, const Vec3& b)
{
    return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint && std::fabs(a.z - b.z) <= kSamePoint;
}

Vec3 ToVec3(const SVec3& p) { return {p.x, p.y, p.z}; }

std::string Utf8Of(const char16_t* text)
{
    std::vector<std::uint8_t> bytes;
    // Each UTF-16 unit is written low byte first, matching the little-endian converter; a null
    // pointer gives an empty string.
    for (const char16_t* p = text; p && *p; ++p) {
        bytes.push_back(static_cast<std::uint8_t>(*p & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(*p >> 8));
    }
    return utf16leToUtf8(bytes.data(), bytes.size());
}

std::string TrimRight(std::string s)
{
    // Only blanks and tabs are removed.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

// Language 1 picks the English text; any other value picks the Russian one.
const char* Pick(int language, const char* en, const char* ru) { return language == 1 ? en : ru; }

std::string Format(const char* pattern, const std::string& a, const std::string& b = std::string())
{
    std::string out(pattern);
    const std::size_t first = out.find("%s");
    // The second "%s" is searched after the inserted first argument, so a "%s" inside `a` is not
    // replaced; "Element: %s - %s" with "10" and "20" gives "Element: 10 - 20".
    if (first != std::string::npos) {
        out.replace(first, 2, a);
        const std::size_t second = out.find("%s", first + a.size());
        if (second != std::string::npos)
            out.replace(second, 2, b);
    }
    return out;
}

// A generated caption at a projected point: the box starts 10 pixels right of
// and 10 pixels above the anchor.
Caption GeneratedCaption(int kind, const Vec3& point, int boxWidth, const CaptionContext& context)
{
    // The projection's result is not checked here; callers test visibility before they build a
    // caption.
    double px = 0.0, py = 0.0;
    context.projection->Project(point, px, py);
    Caption c;
    c.kind = kind;
    c.visible = true;
    const int ax = static_cast<int>(px);
    // Window y is flipped from projected y; with H 600 a point projected at (200, 150) anchors at
    // (200, 450) and its box spans 210..210+w by 420..440, a 20-pixel-tall box.
    const int ay = context.clientHeight - static_cast<int>(py);
    c.anchor = {ax, ay};
    c.rect = {ax + 10, ay - 30, ax + 10 + boxWidth, ay - 10};
    // Called after rect and anchor are set, so the offsets become (10, -30).
    SetCaptionPoint(c, point);
    return c;
}

void SetLines(Caption& c, const std::vector<std::string>& lines)
{
    for (int k = 0; k < kCaptionLineCount; ++k) {
        const auto u = static_cast<std::size_t>(k);
        // Lines past the given ones are cleared, and each kept line is cut to its first piece of
        // kCaptionLineLength characters.
        std::string line = u < lines.size() ? lines[u] : std::string();
        const auto cut = splitCharacters(line, kCaptionLineLength);
        c.lines[u] = cut.empty() ? std::string() : cut.front();
    }
}

std::string ElementName(const Element& e)
{
    const char* name = nullptr;
    // Only these three element classes carry a name; any other element gives "".
    if (const auto* v = dynamic_cast<const ValveElement*>(&e))
        name = v->Name();
    else if (const auto* j = dynamic_cast<const ExpansionJointElement*>(&e))
        name = j->Name();
    else if (const auto* f = dynamic_cast<const FlexibleElement*>(&e))
        name = f->Name();
    return name ? std::string(fixedText(name, 80)) : std::string();
}

void AddElementCaption(const Plant& model, CaptionList& captions, int position, int subKind,
                       const CaptionOptions& options, const CaptionContext& context)
{
    const Element* e = model.GetElement(position);
    const Vec3 point = ElementCaptionPoint(*e, subKind);
    // Any component caption at the same point blocks a new one, whatever its sub-kind or owner.
    for (const Caption& c : captions)
        if (c.type == CaptionTypeComponent && SamePoint(c.point, point))
            return;
    Caption c = GeneratedCaption(CaptionElement, point, 105, context);
    c.ownerKind = CaptionOwner::Element;
    c.ownerIndex = position;
    c.type = CaptionTypeComponent;
    c.subKind = subKind;
    const int lang = context.language;
    std::vector<std::string> lines;
    if (options.addNodeNames) {
        // The second label is that of the next element; when there is none it stays empty.
        const Element* next = model.GetElement(position + 1);
        lines.push_back(Format(Pick(lang, "Element: %s - %s", "Элемент: %s - %s"), TrimRight(Utf8Of(e->WideLabel())),
                               next ? TrimRight(Utf8Of(next->WideLabel())) : std::string()));
    }
    const std::string name = ElementName(*e);
    static const char* const fallback[] = {"  Valve ", " Expansion joint ", " Flex "};
    // A name shorter than 2 bytes is replaced by the fallback of the sub-kind, which callers keep
    // in 1..3.
    lines.push_back(name.size() >= 2 ? ansiToUtf8(name) : fallback[subKind - 1]);
    if (options.addDesignation) {
        static const char* const en[] = {"valve", "expansion joint", "local flex"};
        static const char* const ru[] = {"задвижка", "компенсатор", "упр. эл-т"};
        lines.push_back(Pick(lang, en[subKind - 1], ru[subKind - 1]));
    }
    SetLines(c, lines);
    // A caption whose first line ends up empty is not added.
    if (!c.lines[0].empty())
        captions.push_back(std::move(c));
}

void AddSupportCaption(const SupportBase& u, CaptionList& captions, int subKind, const CaptionOptions& options,
                       const CaptionContext& context)
{
    const Vec3 point = ToVec3(u.Position());
    for (Caption& c : captions) {
        // A caption of the same support, sub-kind and point is shown again instead of being
        // duplicated.
        if (c.type == CaptionTypeComponent && c.ownerKind == CaptionOwner::Support && c.ownerIndex == u.Index() &&
            c.subKind == subKind && SamePoint(c.point, point)) {
            c.visible = true;
            return;
        }
    }
    Caption c = GeneratedCaption(CaptionSupport, point, 95, context);
    c.ownerKind = CaptionOwner::Support;
    c.ownerIndex = u.Index();
    c.type = CaptionTypeComponent;
    c.subKind = subKind;
    std::vector<std::string> lines;
    if (options.addNodeNames)
        lines.push_back(Format(Pick(context.language, "Node: %s", "Узел: %s"), Utf8Of(u.Label())));
    std::string labelText;
    u.GetLabelText(labelText);
    lines.push_back(labelText);
    if (options.addDesignation) {
        std::string shortName;
        u.GetShortName(shortName, context.language);
        // With an empty label text the short name takes that line instead of adding another.
        if (labelText.empty())
            lines.back() = shortName;
        else
            lines.push_back(shortName);
    }
    SetLines(c, lines);
    if (!c.lines[0].empty())
        captions.push_back(std::move(c));
}

bool Inside(const CaptionContext& context, const Vec3& p)
{
    double px = 0.0, py = 0.0;
    // Only the projection's result is used: whether the point lies in the view.
    return context.projection->Project(p, px, py);
}

void AddNodeLabels(const Plant& model, CaptionList& captions, bool internal, const CaptionContext& context)
{
    for (int i = 0; i < model.ElementCount(); ++i) {
        const Element* e = model.GetElement(i);
        // Elements whose start lies outside the view get no node label.
        if (!e || !Inside(context, e->Start()))
            continue;
        auto existing = std::find_if(captions.begin(), captions.end(), [&](const Caption& c) {
            return c.type == CaptionTypeNode && SamePoint(c.point, e->Start());
        });
        // An existing label at this point is shown again before the internal-node test;
        // UpdateCaptionVisibility later decides its final visibility.
        if (existing != captions.end()) {
            existing->visible = true;
            continue;
        }
        if (!internal && e->IsInternalNode())
            continue;
        Caption c = GeneratedCaption(CaptionNodeLabel, e->Start(), 45, context);
        c.ownerKind = CaptionOwner::Element;
        c.ownerIndex = i;
        c.type = CaptionTypeNode;
        c.lines[0] = Utf8Of(e->WideLabel());
        captions.push_back(std::move(c));
    }
}

void AddSegmentCaptions(const Plant& model, CaptionList& captions, const CaptionContext& context)
{
    // All segment captions are removed and built anew, so earlier ones, with any moves of them,
    // are not kept.
    captions.erase(std::remove_if(captions.begin(), captions.end(),
                                  [](const Caption& c) { return c.type == CaptionTypeSegment; }),
                   captions.end());
    const auto& categories = model.Categories();
    // Without a valid paint category no segment captions are made.
    if (model.paintCategory < 0 || static_cast<std::size_t>(model.paintCategory) >= categories.size())
        return;
    const Category& category = *categories[static_cast<std::size_t>(model.paintCategory)];
    for (const PaintSegment& s : PaintingSegments(model)) {
        Caption c = GeneratedCaption(CaptionFree, s.point, 45, context);
        c.ownerKind = CaptionOwner::Element;
        c.ownerIndex = s.element;
        c.type = CaptionTypeSegment;
        c.ownColour = true;
        const auto item = static_cast<std::size_t>(s.item);
        const std::int32_t colour = item < category.itemColours.size() ? category.itemColours[item] : 0;
        // The colour's low byte goes to colour[0], the next two to colour[1] and colour[2]; a
        // missing entry gives 0 and a missing name an empty line.
        c.colour = {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                    static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
        c.lines[0] = item < category.itemNames.size() ? category.itemNames[item] : std::string();
        captions.push_back(std::move(c));
    }
}

}  // namespace

const std::array<CaptionComponent, 18>& CaptionComponents()
{
    // Entry k holds sub-kind k + 1, which ApplyCaptionOptions relies on when it reads entry
    // subKind - 1; the first three entries match elements by type and carry no kind code, the
    // others match supports by kind code.
    static const std::array<CaptionComponent, 18> table = {{
        {1, kValve, 0, 15},
        {2, kExpansionJoint, 0, 16},
        {3, kFlexible, 0, 17},
        {4, -1, 0x1111, 4},
        {5, -1, 0x1123, 14},
        {6, -1, 0x1112, 5},
        {7, -1, 0x1113, 6},
        {8, -1, 0x1114, 8},
        {9, -1, 0x1115, 9},
        {10, -1, 0x1116, 7},
        {11, -1, 0x1117, 12},
        {12, -1, 0x1118, 11},
        {13, -1, 0x1119, 10},
        {14, -1, 0x1121, 20},
        {15, -1, 0x1120, 19},
        {16, -1, 0x1122, 13},
        {17, -1, 0x1124, 18},
        {18, -1, 0x1125, 21},
    }};
    return table;
}

int CaptionSubKindOfSupport(std::uint32_t kindCode)
{
    // Kind code 0 never matches, so element entries are never returned for supports; an unknown
    // code gives 0.
    for (const CaptionComponent& c : CaptionComponents())
        if (c.kindCode != 0 && c.kindCode == kindCode)
            return c.subKind;
    return 0;
}

CaptionOptions CaptionOptions::FromWord(std::uint32_t word)
{
    const auto bit = [word](int b) { return ((word >> b) & 1u) != 0; };
    CaptionOptions o;
    o.nodeLabels = bit(0);
    o.internalNodeLabels = bit(1);
    o.componentIds = bit(2);
    o.userText = bit(3);
    o.markedSegments = bit(22);
    // The components flags are indexed by sub-kind (1..18); for example, bit 15 turns on
    // components[1], the valve captions.
    for (const CaptionComponent& c : CaptionComponents())
        o.components[static_cast<std::size_t>(c.subKind)] = bit(c.optionBit);
    return o;
}

bool CaptionOwnerActive(const Plant& model, const Caption& c)
{
    if (c.ownerKind == CaptionOwner::Element) {
        const Element* e = model.GetElement(c.ownerIndex);
        // An element owner only has to exist; a support owner must also be shown.
        return e != nullptr;
    }
    if (c.ownerKind == CaptionOwner::Support) {
        const SupportBase* s = model.Support(c.ownerIndex);
        return s && s->IsShown();
    }
    return false;
}

Vec3 ElementCaptionPoint(const Element& e, int subKind)
{
    // Valves and expansion joints are captioned halfway along: start (0, 0, 0), direction (1, 0,
    // 0) and length 2 give (1, 0, 0). Other sub-kinds use the start.
    if (subKind == 1 || subKind == 2)
        return e.Start() + e.Direction() * (0.5f * e.GetLength());
    return e.Start();
}

void ApplyCaptionOptions(const Plant& model, CaptionList& captions, const CaptionOptions& options,
                         const CaptionContext& context)
{
    // Without elements or a projection nothing changes, not even visibility.
    if (model.ElementCount() <= 0 || !context.projection)
        return;
    if (options.componentIds) {
        for (int i = 0; i < model.ElementCount(); ++i) {
            const Element* e = model.GetElement(i);
            if (!e)
                continue;
            // The element's type is compared against table entries 0..2, that is sub-kinds 1..3.
            for (int subKind = 1; subKind <= 3; ++subKind)
                if (e->Type() == CaptionComponents()[static_cast<std::size_t>(subKind - 1)].elementType &&
                    options.components[static_cast<std::size_t>(subKind)])
                    AddElementCaption(model, captions, i, subKind, options, context);
        }
        for (const auto& u : model.Supports()) {
            // Hidden supports and supports outside the view get no caption.
            if (!u->IsShown() || !Inside(context, ToVec3(u->Position())))
                continue;
            const int subKind = CaptionSubKindOfSupport(u->KindCode());
            if (subKind > 0 && options.components[static_cast<std::size_t>(subKind)])
                AddSupportCaption(*u, captions, subKind, options, context);
        }
    }
    if (options.nodeLabels)
        AddNodeLabels(model, captions, options.internalNodeLabels && context.showInternalNodes, context);
    if (options.markedSegments)
        AddSegmentCaptions(model, captions, context);
    // Runs last so that captions just added or shown again get their final visibility.
    UpdateCaptionVisibility(model, captions, options, context.showInternalNodes);
}

void UpdateCaptionVisibility(const Plant& model, CaptionList& captions, const CaptionOptions& options,
                             bool showInternalNodes)
{
    const bool internal = options.internalNodeLabels && showInternalNodes;
    for (Caption& c : captions) {
        switch (c.type) {
        case CaptionTypeNode: {
            const Element* e = c.ownerKind == CaptionOwner::Element ? model.GetElement(c.ownerIndex) : nullptr;
            // A node label whose owner is not an element counts as not internal.
            c.visible = options.nodeLabels && (e && e->IsInternalNode() ? internal : true);
            break;
        }
        case CaptionTypeComponent:
            // A component caption with a sub-kind outside 1..18 keeps its visibility.
            if (c.subKind >= 1 && c.subKind <= 18)
                c.visible = options.componentIds && options.components[static_cast<std::size_t>(c.subKind)];
            break;
        case CaptionTypeUser: c.visible = options.userText; break;
        case CaptionTypeSegment: c.visible = options.markedSegments; break;
        default: break;
        }
        // Every image is cleared so the viewer renders it again.
        c.image = CaptionImage();
    }
    // Runs after all visibility is set, so a visible component caption always hides a node label
    // at its point.
    for (const Caption& component : captions) {
        if (component.type != CaptionTypeComponent || !component.visible)
            continue;
        for (Caption& label : captions)
            if (label.type == CaptionTypeNode && SamePoint(label.point, component.point))
                label.visible = false;
    }
}

std::vector<PaintSegment> PaintingSegments(const Plant& model)
{
    std::vector<PaintSegment> segments;
    const auto& categories = model.Categories();
    if (model.paintCategory < 0 || static_cast<std::size_t>(model.paintCategory) >= categories.size())
        return segments;
    const Category& category = *categories[static_cast<std::size_t>(model.paintCategory)];
    std::vector<std::pair<int, int>> members;   // (element position, item)
    for (int item = 0; item < category.ItemCount(); ++item) {
        const auto u = static_cast<std::size_t>(item);
        // An item whose work2 entry is missing or 0 has no segments.
        if (u >= category.work2.size() || category.work2[u] == 0)
            continue;
        for (int i = 0; i < model.ElementCount(); ++i) {
            const Element* e = model.GetElement(i);
            const auto ui = static_cast<std::size_t>(i);
            // Only shown elements whose value equals item + 1 take part; since an element holds
            // one value, it belongs to at most one item.
            if (e && e->shown != 0 && ui < category.elementValues.size() && category.elementValues[ui] == item + 1)
                members.emplace_back(i, item);
        }
    }
    std::sort(members.begin(), members.end());
    std::size_t k = 0;
    // After sorting, each run of consecutive positions with the same item forms one segment.
    while (k < members.size()) {
        std::size_t end = k + 1;
        while (end < members.size() && members[end].first == members[end - 1].first + 1 &&
               members[end].second == members[k].second)
            ++end;
        double total = 0.0;
        for (std::size_t j = k; j < end; ++j)
            total += model.GetElement(members[j].first)->GetAxialLength();
        // A segment of zero axial length gets no caption.
        if (std::fabs(total) > kNoLength) {
            double sum = 0.0;
            for (std::size_t j = k; j < end; ++j) {
                const int position = members[j].first;
                sum += model.GetElement(position)->GetAxialLength();
                PaintSegment s;
                s.item = members[k].second;
                // The caption sits where the running length reaches half the total: lengths 1, 1,
                // 2 (half 2) reach it exactly after the second element, giving the third element's
                // start; lengths 3, 1 pass it in the first, giving that element's start.
                if (std::fabs(sum - total / 2.0) <= kNoLength) {
                    const Element* next = model.GetElement(position + 1);
                    // With no next element the end point of this one is used.
                    s.element = next ? position + 1 : position;
                    s.point = next ? next->Start() : model.GetElement(position)->EndPoint();
                } else if (sum > total / 2.0) {
                    s.element = position;
                    s.point = model.GetElement(position)->Start();
                } else {
                    continue;
                }
                segments.push_back(s);
                break;
            }
        }
        k = end;
    }
    return segments;
}

bool AttachToNearestNode(Caption& c, const Plant& model, const CaptionProjection& projection, int clientHeight,
                         bool branchStartsOnly)
{
    // Only free captions can be attached this way.
    if (c.kind != CaptionFree)
        return false;
    int winner = -1;
    double best = 0.0;
    int wx = 0, wy = 0;
    for (int i = 0; i < model.ElementCount(); ++i) {
        const Element* e = model.GetElement(i);
        if (!e)
            continue;
        // Element 0 is always a candidate; any other element only when the element before it is a
        // branch-end point.
        if (branchStartsOnly && i > 0) {
            const Element* before = model.GetElement(i - 1);
            if (!before || before->Type() != kBranchEnd)
                continue;
        }
        double px = 0.0, py = 0.0;
        if (!projection.Project(e->Start(), px, py))
            continue;
        const int x = static_cast<int>(px);
        const int y = static_cast<int>(py);
        // The distance is measured in window pixels, with projected y flipped to window y; on a
        // tie the earlier element stays.
        const double d = std::hypot(static_cast<double>(x - c.anchor.x),
                                    static_cast<double>(clientHeight - y - c.anchor.y));
        if (winner < 0 || d < best) {
            winner = i;
            best = d;
            wx = x;
            wy = y;
        }
    }
    if (winner < 0) {
        // With no candidate in view the caption loses its owner.
        c.ownerKind = CaptionOwner::None;
        c.ownerIndex = -1;
        return false;
    }
    c.point = model.GetElement(winner)->Start();
    c.hasPoint = true;
    c.rectOffsetX = static_cast<float>(c.rect.left - c.anchor.x);
    c.rectOffsetY = static_cast<float>(c.rect.top - c.anchor.y);
    // The offsets are set so that ReprojectCaption, with the camera unchanged, puts the anchor
    // back where it is now: H - wy - (H - anchor.y - wy) is anchor.y.
    c.anchorOffsetX = wx - c.anchor.x;
    c.anchorOffsetY = clientHeight - c.anchor.y - wy;
    c.ownerKind = CaptionOwner::Element;
    c.ownerIndex = winner;
    return true;
}

}  // namespace tv

namespace tv {

bool ReattachCaptionOwner(const Plant& model, Caption& c)
{
    // A caption with no text gets no owner.
    if (c.AllLinesEmpty())
        return false;
    // Stricter than kSamePoint, so the stored point must match the owner's point almost exactly.
    constexpr float tolerance = 1.1920929e-7f;
    const auto same = [](const Vec3& a, const Vec3& b) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
               std::fabs(a.z - b.z) <= tolerance;
    };
    // Sub-kinds from 4 up belong to supports; the support must still sit at the stored point.
    if (c.type == CaptionTypeComponent && c.subKind >= 4) {
        const SupportBase* s = model.Support(c.ownerIndex);
        if (!s || !same(ToVec3(s->Position()), c.point))
            return false;
        c.ownerKind = CaptionOwner::Support;
        return true;
    }
    // After the test above, component captions reaching here have sub-kinds 1..3.
    const bool elementOwned = c.type == CaptionTypeNode || c.type == CaptionTypeUser ||
                              c.type == CaptionTypeSegment || (c.type == CaptionTypeComponent && c.subKind >= 1);
    // Captions of any other type count as attached without an owner being set.
    if (!elementOwned)
        return true;
    const Element* e = model.GetElement(c.ownerIndex);
    if (!e)
        return false;
    // A component caption is compared with its element's caption point, any other with the
    // element's start.
    const Vec3 expected = c.type == CaptionTypeComponent ? ElementCaptionPoint(*e, c.subKind) : e->Start();
    if (!same(expected, c.point))
        return false;
    c.ownerKind = CaptionOwner::Element;
    return true;
}

}  // namespace tv
