// Picked nodes as dimension objects: kind, size and, for a bend, its radius,
// angle, arc centre, arc middle and the intersection of its tangents.

#include "model/dims/DimensionObject.h"

#include "geometry/elements/BendElement.h"
#include "model/Plant.h"

#include <cmath>

namespace tv {

namespace {

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void FillBend(const BendElement& bend, DimensionObject& out)
{
    out.bend = true;
    out.mitred = bend.IsMitred();
    out.bendRadius = bend.GetEndRadius();
    const float* e = bend.GetEndDirection();
    const Vec3 t1 = normalised(bend.Direction());
    const Vec3 t2 = normalised(Vec3{e[0], e[1], e[2]});
    out.bendAngle = angleBetween(t1, t2);
    out.basePoint = *bend.GetIntersectionPoint();
    // The centre lies off the arc's start toward the outgoing tangent.
    const Vec3 n = normalised(t2 - t1 * dot(t1, t2));
    const Vec3 start = bend.Start();
    const Vec3 end = out.basePoint + t2 * bend.GetLength();
    out.bendCentre = isZero(n) ? start : start + n * out.bendRadius;
    const Vec3 middle = normalised((start - out.bendCentre) + (end - out.bendCentre));
    out.bendArc = isZero(middle) ? start : out.bendCentre + middle * out.bendRadius;
}

} // namespace

bool DimensionObjectAt(const Plant& model, int node, DimensionObject& out)
{
    const Element* own = model.GetElement(node);
    if (!own || !Finite(own->Start()))
        return false;
    out = DimensionObject{};
    out.node = own->Start();
    const Element* e = node > 0 ? model.GetElement(node - 1) : own;
    if (!e)
        e = own;
    out.kind = e->Type();
    out.size = e->GetSizeMeasure();
    if (e->IsBend())
        if (const auto* bend = dynamic_cast<const BendElement*>(e))
            FillBend(*bend, out);
    return true;
}

} // namespace tv
