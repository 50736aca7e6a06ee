/*
 * Applies a scale dialog's scale, shift and rotate angle to supports, HELB break marks and element
 * local axes, gives the dialog's title for each kind, and picks what a double-click on a node
 * edits. Every scale is first raised to kSmallestSymbolScale at least. Supports with a symbol
 * mesh, and forces, go through ScaleMesh, which moves the mesh back to its unshifted place before
 * changing scale or shift. Supports without a mesh only store the values their kind keeps.
 * TargetsAtNode checks a chosen HELB break first, then shown axes, then supports.
 */
#include "model/scale/SymbolScale.h"

#include "geometry/elements/Element.h"
#include "geometry/supports/SupportBase.h"
#include "model/Plant.h"
#include "model/ResultSets.h"

namespace tv {

namespace {

// Exact component equality, with no tolerance.
bool Same(const SVec3& a, const SVec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The symbol is rescaled about its position: the shift is taken off first and
// put back after, then a new shift replaces the old one.
void ScaleMesh(SupportBase& u, float s, const SVec3& t, bool always)
{
    // With `always` both steps run even for unchanged values; otherwise an unchanged scale and
    // shift leave the mesh alone.
    if (always || s != u.Scale()) {
        // Taking the offset off first makes the scale act about the symbol's position; the same
        // offset is then put back.
        u.Move(-u.Offset());
        u.SetScale(s);
        u.Move(u.Offset());
    }
    if (always || !Same(t, u.Offset())) {
        // The old shift is removed before the new one is applied, so shifts never add up: offset
        // (1,0,0) replaced by (0,2,0) moves by (-1,0,0), then by (0,2,0).
        u.Move(-u.Offset());
        u.SetOffset(t);
        u.Move(t);
    }
}

// Supports without a symbol mesh: restraints and movement indicators keep the
// scale their screen glyphs are drawn with, a movement indicator the shift too.
void ScaleWithoutMesh(SupportBase& u, float s, const SVec3& t, bool forceToo)
{
    const std::uint32_t kind = u.KindCode();
    // `forceToo` lets the band mode set a meshless force's scale; the dialog path never gets here
    // with a force, since it sends forces to ScaleMesh.
    if (kind == kKindRestraint || kind == kKindMovementIndicator || (forceToo && kind == kKindForce))
        u.SetScale(s);
    if (kind == kKindMovementIndicator)
        u.SetOffset(t);
}

}  // namespace

// For example 0 or -2 become 1e-4, while 0.5 is kept.
float ClampSymbolScale(float scale) { return scale < kSmallestSymbolScale ? kSmallestSymbolScale : scale; }

void ApplySupportScale(SupportBase& u, const SymbolScaleEntry& entry)
{
    const float s = ClampSymbolScale(entry.scale);
    // A force is treated as a mesh even with no indices, so its shift moves it.
    if (u.IndexCount() > 0)
        ScaleMesh(u, s, entry.shift, false);
    else if (u.KindCode() == kKindForce)
        ScaleMesh(u, s, entry.shift, false);
    else
        ScaleWithoutMesh(u, s, entry.shift, false);
    // The rotate angle is applied after the scale on every branch.
    ApplySupportRotation(u, entry);
}

void ApplySupportRotation(SupportBase& u, const SymbolScaleEntry& entry)
{
    // Only a support with a count above one takes the angle.
    if (u.Count() > 1)
        u.SetRotateAngle(entry.rotateAngle);
}

void ApplyBandScale(SupportBase& u, const SymbolScaleEntry& entry)
{
    // Hidden supports keep their values in band mode.
    if (!u.IsShown())
        return;
    const float s = ClampSymbolScale(entry.scale);
    // `always` makes the band reapply scale and shift even when they are unchanged.
    if (u.IndexCount() > 0)
        ScaleMesh(u, s, entry.shift, true);
    else
        ScaleWithoutMesh(u, s, entry.shift, true);
}

void ApplyHelbScale(HelbItem& mark, const SymbolScaleEntry& entry)
{
    // A HELB mark only stores the values; nothing is moved here.
    mark.scale = ClampSymbolScale(entry.scale);
    mark.offset = {entry.shift.x, entry.shift.y, entry.shift.z};
}

void ApplyAxesScale(Element& element, const SymbolScaleEntry& entry)
{
    element.axesScale = ClampSymbolScale(entry.scale);
    element.axesOffset = Vec3(entry.shift.x, entry.shift.y, entry.shift.z);
}

// Any kind code not listed gets no title, so the caller can tell that no dialog applies.
std::optional<BiText> SymbolScaleTitle(std::uint32_t kindCode)
{
    switch (kindCode) {
    case kKindAnchor: return BiText{"Scale for anchor...", "Масштаб для анкера..."};
    case kKindDamper: return BiText{"Scale for dampers...", "Масштаб для демпфера..."};
    case kKindLocalWeight: return BiText{"Scale for valve...", "Масштаб для задвижки..."};
    case kKindSpring: return BiText{"Scale for hanger...", "Масштаб для пр.подвески..."};
    case kKindForce: return BiText{"Scale for force...", "Масштаб для сил..."};
    case kKindGap: return BiText{"Scale for gap...", "Масштаб для зазора..."};
    case kKindSupportAsAnchor: return BiText{"Scale for support...", "Масштаб для опоры..."};
    case kKindSnubber: return BiText{"Scale for snabber...", "Масштаб для амортизатора..."};
    case kKindRodHanger: return BiText{"Scale for rod hanger...", "Масштаб для жест.подвески..."};
    case kKindSliding: return BiText{"Scale for sliding...", "Масштаб для скольз.опоры..."};
    case kKindGuide: return BiText{"Scale for guide...", "Масштаб для напр.опоры..."};
    case kKindRestraint: return BiText{"Scale for restraint...", "Масштаб для однокомп.опоры..."};
    case kKindWeld: return BiText{"Scale for weld...", "Масштаб для сварного шва..."};
    case kKindMovementIndicator:
        return BiText{"Scale for movements indicator...", "Масштаб для указателя перемещений..."};
    default: return std::nullopt;
    }
}

BiText HelbScaleTitle() { return {"Scale for HELB...", "Масштаб для HELB..."}; }
BiText AxesScaleTitle() { return {"Scale for LCS...", "Масштаб для ЛСК..."}; }

SymbolScaleTargets TargetsAtNode(const Plant& model, int node, std::int32_t chosenBreak)
{
    SymbolScaleTargets targets;
    // An unknown node gives kind None with no indices.
    const Element* picked = model.GetElement(node);
    if (!picked)
        return targets;
    const Vec3 at = picked->Start();
    const std::int32_t chosen = chosenBreak;
    // With a chosen break in range, only HELB is considered: the first item whose element is the
    // node or whose position equals the node's start. When none matches, the result is None, and
    // axes and supports are not checked.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < model.Breaks().size()) {
        const auto& items = model.Breaks()[static_cast<std::size_t>(chosen)]->items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto& p = items[i]->position;
            if (items[i]->element == node || (p[0] == at.x && p[1] == at.y && p[2] == at.z)) {
                targets.kind = SymbolScaleTargets::Kind::Helb;
                targets.indices.push_back(static_cast<int>(i));
                return targets;
            }
        }
        return targets;
    }
    // A model without supports gets no targets at all, shown axes included.
    if (model.SupportCount() == 0)
        return targets;
    // Every element that shows its axes and starts at the same point is listed, the picked one
    // among them, so the list is never empty here.
    if (picked->axesShown) {
        for (int i = 0; i < model.ElementCount(); ++i) {
            const Element* e = model.GetElement(i);
            if (e && e->axesShown && e->Start() == at)
                targets.indices.push_back(i);
        }
        targets.kind = SymbolScaleTargets::Kind::Axes;
        return targets;
    }
    // Indices are list positions of supports shown by kind at exactly the node's start.
    for (int i = 0; i < model.SupportCount(); ++i) {
        const SupportBase* u = model.Support(i);
        const SVec3 p = u->Position();
        if (u->IsShownByKind() && p.x == at.x && p.y == at.y && p.z == at.z)
            targets.indices.push_back(i);
    }
    // When no support matches, the kind stays None.
    if (!targets.indices.empty())
        targets.kind = SymbolScaleTargets::Kind::Supports;
    return targets;
}

}  // namespace tv
