#pragma once
// The list of the stresses dialog as the display sees it: the stress cases
// first, then the HELB cases, one entry each.

#include "display/ResultChoice.h"

#include <optional>

class Plant;
class PlantResults;

namespace tv {

// The entry shown now: the chosen HELB case, else the shown stress case, else 0.
int ShownStressEntry(const PlantResults& results, const ResultChoice& choice);

// Takes the options and shows entry `entry`: a stress case with `range` as its
// stored range, or a HELB case (the stress case is then cleared). An entry
// past the list changes only the options. True when a HELB case was chosen.
bool ShowStressEntry(Plant& model, ResultChoice& choice, int entry, const StressOptions& options,
                     const std::optional<StressRange>& range);

// A stress case is shown.
bool StressCaseShown(const ResultChoice& choice);

} // namespace tv
