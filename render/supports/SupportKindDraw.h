/*
 * Declares the two pictures of each support kind as overloads, one set per concrete support type,
 * so a caller holding the support as its own type gets its pictures by overload resolution. The
 * float is the pixels per model unit that DrawSupport passes on. Most kinds have both a glyph and
 * a solid here. The constant hangers have only their glyph declared; their solid is drawn through
 * the ConstSpringSupport overload. The coil spring parts are drawn with an explicit colour and
 * colour class.
 */
#pragma once
// The pictures of each support kind: the glyph the line model shows and the 3D
// symbol, drawn with legacy OpenGL from the support's position, shift, symbol
// mesh and kind data. The support painter picks the kind's pair.

#include "geometry/supports/AnchorSupports.h"
#include "geometry/supports/DeviceSupports.h"
#include "geometry/supports/LoadSupports.h"
#include "geometry/supports/RestraintSupports.h"
#include "geometry/supports/RodHanger.h"
#include "geometry/supports/SpringSupports.h"
#include "geometry/supports/WeldSpt.h"

namespace tv::render {

void DrawGlyph(const AnchorSpt& spt, float);
void DrawSolid(const AnchorSpt& spt, float);
void DrawGlyph(const SupportAsAnchorSpt& spt, float);
void DrawSolid(const SupportAsAnchorSpt& spt, float);
void DrawGlyph(const SuppSpt& spt, float);
void DrawSolid(const SuppSpt& spt, float);
void DrawGlyph(const GapSpt& spt, float pixelScale);
void DrawSolid(const GapSpt& spt, float);
void DrawGlyph(const SnubberSpt& spt, float pixelScale);
void DrawSolid(const SnubberSpt& spt, float);
void DrawGlyph(const DamperSpt& spt, float);
void DrawSolid(const DamperSpt& spt, float);
void DrawGlyph(const StrtSpt& spt, float);
void DrawSolid(const StrtSpt& spt, float);
void DrawGlyph(const ForceSpt& spt, float);
void DrawSolid(const ForceSpt& spt, float);
void DrawGlyph(const tv::ForceLoad& spt, float);
void DrawSolid(const tv::ForceLoad& spt, float);
void DrawGlyph(const MovementIndicatorSpt& spt, float);
void DrawSolid(const MovementIndicatorSpt& spt, float);
void DrawGlyph(const SlidSpt& spt, float);
void DrawSolid(const SlidSpt& spt, float);
void DrawGlyph(const GuidSpt& spt, float pixelScale);
void DrawSolid(const GuidSpt& spt, float);
void DrawGlyph(const RstrSpt& spt, float pixelScale);
void DrawSolid(const RstrSpt& spt, float);
void DrawGlyph(const RodhSpt& spt, float);
void DrawSolid(const RodhSpt& spt, float);
// Takes the colour and colour class from the caller rather than a pixel scale, so it draws the
// parts of a coil spring support in whatever colour the caller chooses.
void DrawSolidParts(const tv::CoilSpringSupport& spt, const tv::Rgb& colour, int colourClass);
void DrawGlyph(const HangerSpt& spt, float);
void DrawSolid(const HangerSpt& spt, float);
void DrawGlyph(const SHangerSpt& spt, float);
void DrawSolid(const SHangerSpt& spt, float);
// The one 3D symbol shared by ConstHangerSpt and SConstHangerSpt, which reach it by casting to
// this common type.
void DrawSolid(const tv::ConstSpringSupport& spt, float);
// Only the glyphs of the constant hangers are declared here; their DrawSolid overloads are defined
// in the painter and forward to the ConstSpringSupport symbol.
void DrawGlyph(const ConstHangerSpt& spt, float);
void DrawGlyph(const SConstHangerSpt& spt, float);
void DrawGlyph(const WeldSpt& spt, float);
void DrawSolid(const WeldSpt& spt, float);

} // namespace tv::render
