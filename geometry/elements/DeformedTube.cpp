// The deformed centre line of an element, handed to the tube buffer of the
// displacement and form displays.

#include "geometry/elements/BendElement.h"
#include "geometry/elements/TubeRunBuffer.h"

using tv::Vec3;

void Element::AddDeformedTube(tv::TubeRunBuffer& buffer, const tv::DeformedTubeInput& in) const
{
    // Hidden elements and branch-end points end the current run, so the next element's points
    // start a new tube.
    if (!shown || type == tv::kBranchEnd) {
        buffer.CloseRun();
        return;
    }
    // Beams without a tube body get flat-beam points, and rigid elements without one get dashed
    // points, whatever the tube mode.
    int cls = in.tubeMode ? tv::TubeRunBuffer::kTube : tv::TubeRunBuffer::kFineTube;
    if (type == tv::kBeam && !HasTubeBody())
        cls = tv::TubeRunBuffer::kFlatBeam;
    if ((type == tv::kRigid || type == tv::kJacketRigid) && !HasTubeBody())
        cls = tv::TubeRunBuffer::kDashed;

    const float radius = GetRadius();
    // Only reducers, jacket reducers and valves taper from the start radius to the end radius;
    // every other kind keeps one radius.
    const float endRadius = (type == tv::kReducer || type == tv::kJacketReducer || type == tv::kValve)
                                ? GetEndRadius()
                                : radius;
    const BendElement* bend = IsBend() ? static_cast<const BendElement*>(this) : nullptr;
    // The undeformed centre line at fraction f of the element.
    auto centre = [&](float f) {
        // A bend maps f onto one of 1001 evenly spread centre-line points, rounded: f = 0.5 gives
        // k = 500.
        if (bend)
            return bend->CentreLinePoint(static_cast<int>(f * 1000.0f + 0.5f), 1001);
        return start + direction * (GetLength() * f);
    };
    auto add = [&](const Vec3& p, float r, const Vec3& shift) {
        buffer.AddPointWithValue(p.x + shift.x, p.y + shift.y, p.z + shift.z, cls, r, shift.x, shift.y, shift.z);
    };

    // Follows the stations: 19 points at f = j/19 with a linearly blended radius, while the
    // twentieth station moves the pending end.
    if ((in.splineMode || buffer.ValueColours()) && in.stations != nullptr) {
        constexpr int kStations = 20;
        for (int j = 0; j + 1 < kStations; ++j) {
            const float f = static_cast<float>(j) / static_cast<float>(kStations - 1);
            add(centre(f), radius + (endRadius - radius) * f, in.stations[j]);
        }
        const Vec3& last = in.stations[kStations - 1];
        buffer.SetPendingEnd(centre(1.0f) + last, endRadius, tv::length(last));
        return;
    }

    add(start, radius, in.ds);
    if (bend) {
        // A mitred bend has 2m + 2 rings with its joints on the odd rings: m = 2 gives 6 rings and
        // joints at f = 1/5 and 3/5. A smooth bend uses 15 rings, giving 13 inner points.
        const int rings = bend->IsMitred() ? 2 * bend->MitreCount() + 2 : 15;
        if (bend->IsMitred()) {
            // Every second ring: the joints.
            for (int j = 1; j <= bend->MitreCount(); ++j) {
                const float f = static_cast<float>(2 * j - 1) / static_cast<float>(rings - 1);
                add(bend->CentreLinePoint(j, 0), radius, in.ds + (in.de - in.ds) * f);
            }
        } else {
            for (int k = 1; k < rings - 1; ++k) {
                const float f = static_cast<float>(k) / static_cast<float>(rings - 1);
                add(bend->CentreLinePoint(k, rings), radius, in.ds + (in.de - in.ds) * f);
            }
        }
        // The bend's end is the end of its outgoing tangent, shifted by the end node's
        // translation.
        buffer.SetPendingEnd(EndPoint() + in.de, radius, tv::length(in.de));
        return;
    }
    // A straight element ends at start + direction × length, with its end radius.
    buffer.SetPendingEnd(start + direction * GetLength() + in.de, endRadius, tv::length(in.de));
}
