#pragma once
// The glide of the view to a table row's element or node: ten steps along the
// line from the rotation centre to the target, with a zoom change per step that
// brings an element to a readable size.

#include <array>
#include <optional>

namespace tv {

struct OffsetPlan {
    static constexpr int kSteps = 10;
    std::array<double, 3> start{};      // the centre when the glide begins
    std::array<double, 3> direction{};  // unit vector towards the target
    double distance = 0.0;
    double stepDistance = 0.0;
    double zoomStep = 0.0;              // added to the view's zoom value per step
};

// The glide from `centre` to `target` at zoom value `scale`. elementSize is the
// largest of the element's length and end sizes (model units), or 0 for a node,
// whose glide keeps the zoom. None when the zoom value is not positive or the
// target is (practically) the centre.
std::optional<OffsetPlan> PlanOffset(const std::array<double, 3>& centre, const std::array<double, 3>& target,
                                     double scale, double elementSize, double pixelsPerUnit, int clientWidth,
                                     int clientHeight);

// The centre after `step` steps (1..kSteps).
std::array<double, 3> OffsetCentre(const OffsetPlan& plan, int step);

} // namespace tv
