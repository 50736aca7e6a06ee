#pragma once
// Raw tables of the per-element category sections (small-bore marks, seismic categories).

#include <cstdint>
#include <vector>

struct CategoryTables {
};
