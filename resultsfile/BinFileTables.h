#pragma once
// The raw tables of one load: filled by the model pass, read by the model
// builder, discarded before the load returns. Nothing in the model points into it.

#include "resultsfile/CategoryTables.h"
#include "resultsfile/GeometryTables.h"
#include "resultsfile/SupportTables.h"

#include <cstdint>
#include <string>

// HEAD: the piping systems.
struct HeadTable {
    std::int32_t systemCount = 0;
    // The names, each ended by a NUL, in system order.
    std::string systemNames;
};

struct BinFileTables {
    HeadTable head;
    GeometryTables geometry;
    SupportTables supports;
    CategoryTables categories;
};
