#pragma once
// Raw tables of the per-element category sections (small-bore marks, seismic categories).

#include <cstdint>
#include <vector>

struct CategoryTables {
    // SBPS: small-bore-pipe marks, as read. A non-zero mark holds a BRCH element
    // type in its high 16 bits and the 1-based ordinal of the element among the
    // elements of that type in its low 16 bits; the marks are checked where used.
    bool hasSmallBore = false;
    std::vector<std::int32_t> smallBoreMarks;

    // SCTG: one seismic category value per BRCH entry, as read. The values apply
    // only when their number equals the BRCH entry count, which the model builder
    // checks (the section may come before BRCH).
    bool hasSeismicCategories = false;
    std::vector<std::int32_t> seismicCategories;
};
