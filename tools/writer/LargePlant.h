#pragma once
// Large generated plants for load and memory measurements: a header with side
// branches that leave it (and each other) at tees, made of pipes, bends,
// reducers, valves, expansion joints and rigid elements, with supports of every
// common kind and the results of any number of load cases. The same options
// always give the same bytes.

#include "tools/writer/ResultsFileWriter.h"

#include <cstdint>
#include <string>

namespace tvw {

// Result kinds a generated load case holds; combine with |.
enum LargePlantResults : unsigned {
    LargePlantDisplacements = 1u << 0,  // DSPL
    LargePlantAccelerations = 1u << 1,  // ACCE
    LargePlantStresses = 1u << 2,       // STRS
    LargePlantEigen = 1u << 3,          // FREQ
    LargePlantAllResults = 0xfu,
};

struct LargePlantOptions {
    std::int32_t elements = 2000;  // elements over all branches, at least one per branch
    std::int32_t branches = 20;
    std::int32_t loadCases = 2;
    unsigned results = LargePlantDisplacements | LargePlantStresses | LargePlantEigen;
    std::int32_t formsPerKind = 3;  // forms of each DSPL, ACCE and FREQ section
    std::int32_t stressTables = 2;  // STRS sections per load case
    std::uint32_t seed = 1;
};

// What a generated plant holds.
struct LargePlantSummary {
    std::int32_t nodes = 0;     // node labels
    std::int32_t entries = 0;   // element list entries: the elements and one start per branch
    std::int32_t pipes = 0, bends = 0, reducers = 0, valves = 0, expansionJoints = 0, rigids = 0;
    std::int32_t tees = 0;
    std::int32_t anchors = 0, restraints = 0, springs = 0, rodHangers = 0, struts = 0, snubbers = 0;
    std::int64_t bytes = 0;
};

// The whole file. Throws std::invalid_argument for options it cannot honour: a
// count below its minimum, fewer elements than branches, or a plant so large
// that an element table outgrows the 65,536 records an element code can address
// (from about 120,000 elements on).
ResultsFileWriter largePlant(const LargePlantOptions& options, LargePlantSummary* summary = nullptr);

// Writes it to `path`; false when the file cannot be written.
bool saveLargePlant(const std::string& path, const LargePlantOptions& options,
                    LargePlantSummary* summary = nullptr);

} // namespace tvw
