#include "bench/DxfLines.h"

#include "export/dxf/DxfEntities.h"

namespace tvbench {

void writeDxfLines(tv::DxfWriter& w, long lines)
{
    tv::dxf::beginSection(w, "ENTITIES");
    for (long i = 0; i < lines; ++i) {
        // Pipe-like runs laid out on a grid, so that the numbers have the digits
        // of a real drawing.
        const double x = 1000.0 * static_cast<double>(i % 317), y = 750.0 * static_cast<double>(i / 317);
        const tv::DxfPoint a{x + 0.125, y - 12.5, 3000.0 + static_cast<double>(i % 7) * 250.0};
        const tv::DxfPoint b{a.x + 987.654, a.y + 123.456, a.z - 45.678};
        tv::dxf::line(w, "PIPE", a, b, 4);
    }
    tv::dxf::endSection(w);
    tv::dxf::writeEnd(w);
}

std::size_t dxfLinesSize(long lines)
{
    tv::DxfWriter w;  // not opened: everything stays in its buffer
    writeDxfLines(w, lines);
    return w.buffer().size();
}

} // namespace tvbench
