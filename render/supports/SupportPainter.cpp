/*
 * Draws one support by turning its kind code into its concrete type and calling that type's
 * DrawGlyph or DrawSolid. DrawSupport skips a blinked-out support and sends a double support to
 * DrawPair. DrawPair moves the support onto each member in turn, draws it with DrawSingle and
 * moves it back. DrawSingle draws the picture and the leader, then leaves lighting on and the
 * colour grey at 0.6, whatever the state was on entry.
 */
#include "render/supports/SupportPainter.h"

#include "render/supports/SupportGl.h"
#include "render/supports/SupportKindDraw.h"

namespace tv::render {

// The constant hangers have one 3D symbol, drawn by their common part.
void DrawSolid(const ConstHangerSpt& s, float pixelScale)
{
    // Without the cast this call would pick this same overload and recurse forever; the cast
    // selects the ConstSpringSupport symbol.
    DrawSolid(static_cast<const ConstSpringSupport&>(s), pixelScale);
}
void DrawSolid(const SConstHangerSpt& s, float pixelScale)
{
    DrawSolid(static_cast<const ConstSpringSupport&>(s), pixelScale);
}

namespace {

// Calls draw with the support as its own kind; nothing for a kind without pictures.
template <typename Fn>
void WithKind(const SupportBase& s, Fn&& draw)
{
    // The kind code picks the candidate type, and dynamic_cast checks the object really is that
    // type. A failed cast, or a code with no case, falls to break and draws nothing.
    switch (s.KindCode()) {
    case kKindAnchor:
        if (auto* k = dynamic_cast<const AnchorSpt*>(&s))
            return draw(*k);
        break;
    case kKindSupportAsAnchor:
        if (auto* k = dynamic_cast<const SupportAsAnchorSpt*>(&s))
            return draw(*k);
        break;
    case kKindNone:
        if (auto* k = dynamic_cast<const SuppSpt*>(&s))
            return draw(*k);
        break;
    case kKindGap:
        if (auto* k = dynamic_cast<const GapSpt*>(&s))
            return draw(*k);
        break;
    case kKindSnubber:
        if (auto* k = dynamic_cast<const SnubberSpt*>(&s))
            return draw(*k);
        break;
    case kKindDamper:
        if (auto* k = dynamic_cast<const DamperSpt*>(&s))
            return draw(*k);
        break;
    case kKindRigidStrut:
        if (auto* k = dynamic_cast<const StrtSpt*>(&s))
            return draw(*k);
        break;
    case kKindLocalWeight:
        if (auto* k = dynamic_cast<const ForceSpt*>(&s))
            return draw(*k);
        break;
    case kKindForce:
        if (auto* k = dynamic_cast<const ForceLoad*>(&s))
            return draw(*k);
        break;
    case kKindMovementIndicator:
        if (auto* k = dynamic_cast<const MovementIndicatorSpt*>(&s))
            return draw(*k);
        break;
    case kKindSliding:
        if (auto* k = dynamic_cast<const SlidSpt*>(&s))
            return draw(*k);
        break;
    case kKindGuide:
        if (auto* k = dynamic_cast<const GuidSpt*>(&s))
            return draw(*k);
        break;
    case kKindRestraint:
        if (auto* k = dynamic_cast<const RstrSpt*>(&s))
            return draw(*k);
        break;
    case kKindRodHanger:
        if (auto* k = dynamic_cast<const RodhSpt*>(&s))
            return draw(*k);
        break;
    case kKindWeld:
        if (auto* k = dynamic_cast<const WeldSpt*>(&s))
            return draw(*k);
        break;
    // The spring kind has four possible types, tried in this order. The first cast that succeeds
    // is used, so a type derived from one tried earlier would be drawn as that earlier type.
    case kKindSpring:
        if (auto* k = dynamic_cast<const HangerSpt*>(&s))
            return draw(*k);
        if (auto* k = dynamic_cast<const SHangerSpt*>(&s))
            return draw(*k);
        if (auto* k = dynamic_cast<const ConstHangerSpt*>(&s))
            return draw(*k);
        if (auto* k = dynamic_cast<const SConstHangerSpt*>(&s))
            return draw(*k);
        break;
    default:
        break;
    }
}

// The glyph or symbol, the leader, and the drawing state back.
void DrawSingle(const SupportBase& s, bool lineModel, float pixelScale)
{
    // In wireframe, even the 3D symbols are drawn unlit.
    if (gl::wireframe())
        gl::lighting(false);
    if (lineModel) {
        gl::lighting(false);
        // The generic lambda is instantiated once for each concrete type, so overload resolution
        // picks that type's glyph.
        WithKind(s, [&](const auto& k) { DrawGlyph(k, pixelScale); });
    } else {
        WithKind(s, [&](const auto& k) { DrawSolid(k, pixelScale); });
    }
    // The leader joins the support's position to the shifted symbol and is always drawn unlit.
    if (s.HasLeader(lineModel)) {
        gl::lighting(false);
        gl::line(s.Position(), s.LeaderEnd(lineModel), 1.0f);
    }
    // Resets lighting and colour for whatever is drawn next.
    gl::lighting(true);
    gl::colour({0.6f, 0.6f, 0.6f});
}

void DrawPair(SupportBase& s, bool lineModel, float pixelScale)
{
    SVec3 shifts[2];
    // Fills the two member shifts from the support's direction, rotation angle and the pair
    // distance for this model.
    doublePairShifts(s.Direction(), s.GetRotateAngle(), s.PairDistance(lineModel), shifts);
    // The support's own offset is replaced for each member and restored after the loop.
    const SVec3 saved = s.Offset();
    for (const SVec3& v : shifts) {
        s.Move(v);
        SVec3 memberOffset = v;
        // Each member keeps its x and y shift as its offset, but lifts by PairLift in z.
        memberOffset.z = s.PairLift(lineModel);
        s.SetOffset(memberOffset);
        DrawSingle(s, lineModel, pixelScale);
        // When the support had an offset of its own, each member gets a second leader from its
        // point to that point plus the saved offset.
        if (!saved.isZero()) {
            gl::lighting(false);
            gl::colour(s.PairLeaderColour());
            gl::line(s.Position() + memberOffset, s.Position() + memberOffset + saved, 1.0f);
            gl::lighting(true);
            gl::colour({0.6f, 0.6f, 0.6f});
        }
        // Moves the symbol back by the member's x and y shift before the next member is drawn.
        s.Move({-memberOffset.x, -memberOffset.y, 0.0f});
    }
    // Restores the offset, so the support is left as it was before the pair was drawn.
    s.SetOffset(saved);
}

} // namespace

void DrawSupport(SupportBase& support, bool lineModel, float pixelScale)
{
    // A blinked-out support draws nothing and leaves the drawing state as it was.
    if (support.IsBlinkedOut())
        return;
    // A support that can be double but has a count of 1 is drawn as a single support.
    if (support.CanBeDouble() && support.Count() != 1)
        DrawPair(support, lineModel, pixelScale);
    else
        DrawSingle(support, lineModel, pixelScale);
}

} // namespace tv::render
