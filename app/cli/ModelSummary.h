#pragma once
// The short human-readable summary of `tarvexv-cli info`.

#include "model/Plant.h"

#include <iosfwd>

namespace tv {

// Elements by kind, tees, categories with their item counts, load cases and the
// result sets of the selected load case.
void writeModelSummary(const Plant& model, std::ostream& out);

} // namespace tv
