/*
 * Computes a straight glide of the view centre. PlanOffset turns a centre, a target and a zoom
 * value into a unit direction, a per-step distance and an optional zoom step, and OffsetCentre
 * gives the centre after a given step.
 */
#include "tables/OffsetAnimation.h"

#include "camera/FlyToNode.h"

#include <cmath>
#include <limits>

namespace tv {

std::optional<OffsetPlan> PlanOffset(const std::array<double, 3>& centre, const std::array<double, 3>& target,
                                     double scale, double elementSize, double pixelsPerUnit, int clientWidth,
                                     int clientHeight)
{
    // Written as a negated test so that a NaN zoom value is also turned away.
    if (!(scale > 0.0))
        return std::nullopt;
    OffsetPlan plan;
    plan.start = centre;
    const std::array<double, 3> d{target[0] - centre[0], target[1] - centre[1], target[2] - centre[2]};
    plan.distance = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Also refuses a non-finite target: nothing sensible can be glided to.
    if (!(plan.distance > std::numeric_limits<double>::epsilon()) || !std::isfinite(plan.distance))
        return std::nullopt;
    for (int k = 0; k < 3; ++k)
        plan.direction[k] = d[k] / plan.distance;
    // Example: a distance of 5 gives steps of 0.5, so OffsetCentre at step 4 is 2 units along and
    // at step 10 reaches the target itself.
    plan.stepDistance = plan.distance / OffsetPlan::kSteps;
    // A zero or non-finite size leaves zoomStep at 0, so the glide keeps the zoom.
    if (elementSize > 0.0 && std::isfinite(elementSize))
        plan.zoomStep = FlyScaleStep(scale, pixelsPerUnit, elementSize, clientWidth, clientHeight, OffsetPlan::kSteps);
    return plan;
}

std::array<double, 3> OffsetCentre(const OffsetPlan& plan, int step)
{
    const double travelled = plan.stepDistance * step;
    return {plan.start[0] + plan.direction[0] * travelled, plan.start[1] + plan.direction[1] * travelled,
            plan.start[2] + plan.direction[2] * travelled};
}

} // namespace tv
