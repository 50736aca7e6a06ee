#pragma once
// Drawing of the element family with legacy OpenGL: the solid picture of each
// kind from its mesh and parameters, the line model, the deformed line model,
// the local axes and a bend's tangent lines. The functions switch on the
// element's kind; the elements themselves hold data only.

#include "geometry/Vec3.h"
#include "geometry/elements/ElementSettings.h"

class Element;
class BendElement;

namespace tv::render {

// The solid picture; previous/next are the neighbours in the fine list. The
// valve bodies take their detail from the side and bend counts of `draw`;
// `subPixel`: the element is thinner than a pixel on screen (drawn from its
// coarse copy), so its round details (a valve's ball and hand wheel) take the
// fewest facets.
void DrawElement(const Element& e, const ElementDrawSettings& draw, bool caps, int sides, const Element* previous,
                 const Element* next, bool subPixel = false);
// The line model in the line width of `draw`; `colourMode` draws the result
// colours, `teeMarks` the tee marks.
void DrawElementLine(const Element& e, const ElementDrawSettings& draw, bool colourMode, bool teeMarks);
// `forms`: eigen and complex forms (red) instead of displacements (green).
void DrawDeformedLine(const Element& e, const Vec3& ds, const Vec3& de, bool forms);
void DrawLocalAxes(const Element& e, unsigned fontListBase);
// The two tangent lines and the dot at their intersection, when they are shown.
void DrawBendIntersection(const BendElement& bend);

} // namespace tv::render
