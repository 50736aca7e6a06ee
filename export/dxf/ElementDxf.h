#pragma once
// The DXF entities of one element: its body (lines, polylines through bend
// rings), the comment text of valves, expansion joints and flexible elements,
// and the polyline through a bend's point of intersection.

class Element;

namespace tv {

class ElementDxfWriter;

void WriteElementDxf(const Element& e, ElementDxfWriter& out);
// The comment text of a valve, expansion joint or flexible element: its name,
// or the kind's word when the name has at most one character. Other kinds
// write nothing.
void WriteElementDxfComment(const Element& e, ElementDxfWriter& out);
// A bend's tangent polyline (start, intersection point, end of the outgoing
// tangent) on Cross_Points. Other kinds write nothing.
void WriteElementDxfCrossPoint(const Element& e, ElementDxfWriter& out);

} // namespace tv
