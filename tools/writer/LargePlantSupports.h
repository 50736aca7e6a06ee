#pragma once
// The supports of a generated large plant. Kept apart from the geometry because
// the support and geometry writer headers cannot share a translation unit.

#include "tools/writer/LargePlant.h"

#include <cstdint>
#include <vector>

namespace tvw {

// A pipe end that may carry a support.
struct SupportSpot {
    std::int32_t node = 0;   // 0-based NLAB index
    std::int32_t along = 0;  // 1-based DIRV index of the pipe's direction
    bool branchEnd = false;  // the free end of a branch: an anchor
};

// Anchors at the branch ends; restraints, guides, springs, rod hangers, struts
// and snubbers spread over the other spots. `up` is the 1-based DIRV index of
// the upward direction (0 when no element points up). Counts go to `s`.
void writeLargePlantSupports(ResultsFileWriter& w, const std::vector<SupportSpot>& spots, std::int32_t up,
                             LargePlantSummary& s);

} // namespace tvw
