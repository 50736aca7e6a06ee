#pragma once
// The bundled sample model: a small pump discharge plant that shows everything
// the viewer can draw. samples/sample-plant.bin is this file, written by
// tarvexv-gensample; a test keeps the two equal.

#include <cstdint>
#include <vector>

namespace tvw {

std::vector<std::uint8_t> samplePlantBytes();

} // namespace tvw
