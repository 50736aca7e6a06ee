#pragma once
// Stress colours on the model's elements: a chosen stress case colours the ends
// (and the rings of bends) of every considered element by the class of its
// stress, optionally only where the allowable stress is exceeded, and a
// safety-factor range hides the elements whose value lies outside it.

#include "display/ResultChoice.h"
#include "model/StressScale.h"

#include <cstdint>
#include <optional>
#include <string>

class Plant;

namespace tv {

// Shows stress case `table`: the HELB case is cleared, the case becomes current
// (display mode 5) with `range` as its stored range, the scale is recomputed and
// the elements are coloured. False (and nothing changed) for a table that does
// not exist.
bool ApplyStressCase(Plant& model, ResultChoice& choice, std::int32_t table, const StressOptions& options,
                     const std::optional<StressRange>& range);

// Shows HELB case `index` (into the list of breaks; -1 or out of range: none): the
// stress case and its colours are cleared.
void ApplyHelbCase(Plant& model, ResultChoice& choice, std::int32_t index);

// The labels of the two nodes of the element holding the largest value of the
// shown scale (without trailing spaces); empty when there is none.
std::string StressMaxStartLabel(const Plant& model, const ResultChoice& choice);
std::string StressMaxEndLabel(const Plant& model, const ResultChoice& choice);

// Every item of the chosen HELB case inverts its shown state (the blink); false
// when no HELB case is chosen.
bool ToggleHelbMarks(Plant& model, const ResultChoice& choice);

// The stress colours come off both element copies and the range filter's
// hidden elements are shown again.
void RemoveStressColours(Plant& model, ResultChoice& choice);

} // namespace tv
