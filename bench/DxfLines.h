#pragma once
// A drawing of nothing but LINE entities, for the DXF writing throughput.

#include "export/dxf/DxfWriter.h"

#include <cstddef>

namespace tvbench {

// The ENTITIES section with `lines` LINE entities and the end of the file.
void writeDxfLines(tv::DxfWriter& w, long lines);
// How many bytes writeDxfLines writes for `lines` entities.
std::size_t dxfLinesSize(long lines);

} // namespace tvbench
