#pragma once
// The marks of the chosen HELB case on the model: the HELB marker in each item's
// colour at its node, left out while the blink has the item hidden.

#include <cstdint>

class Plant;

namespace tv {

void DrawHelbMarks(const Plant& model, std::int32_t chosen);

} // namespace tv
