#pragma once
// The sample plant as its supports, loads and results see it: node labels and
// positions, the direction table and the element list as written. The supports
// and the results are written in their own files from this layout alone, so
// that they need none of the geometry writer's types.

#include "tools/writer/ByteWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tvw {

using SamplePoint = std::array<double, 3>;

struct SampleEntry {
    std::int32_t node = 0;    // 0-based into the labels
    std::int32_t code = 0;    // as written: 0 starts a branch, else BRCH type << 16 | 1-based ordinal
    std::int32_t branch = 0;  // 0-based branch of the plant
};

struct SampleLayout {
    std::vector<std::string> labels;      // NLAB order
    std::vector<SamplePoint> positions;   // one per label
    std::vector<SamplePoint> directions;  // DIRV order, unit vectors
    std::vector<SampleEntry> entries;     // BRCH order

    // 0-based NLAB index of a label; throws std::invalid_argument for an unknown one.
    std::int32_t node(const std::string& label) const;
    // 0-based DIRV index of a unit vector; throws when the table does not hold it.
    std::int32_t direction(const SamplePoint& d) const;
    const SamplePoint& position(const std::string& label) const { return positions[node(label)]; }
    // The entry that ends at `label` (the entry that makes the element ending there).
    const SampleEntry& entryEndingAt(const std::string& label) const;
};

using SampleSections = std::vector<std::pair<std::string, ByteWriter>>;

// Supports and loads, their results, the seismic groups, the small-bore marks
// and the seismic categories.
SampleSections sampleSupportSections(const SampleLayout& layout);
// The load-case list and the result blocks of every load case.
SampleSections sampleResultSections(const SampleLayout& layout);

} // namespace tvw
