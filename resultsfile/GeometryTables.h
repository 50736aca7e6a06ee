#pragma once
// Raw tables of the geometry and element sections, as the readers fill them.

#include <cstdint>
#include <vector>

struct GeometryTables {
    // NLAB: label table of labelCount entries of labelWidth bytes (NUL added after the last).
    bool hasLabels = false;
    std::int32_t labelCount = 0;
    std::int32_t labelWidth = 0;
    std::vector<char> labels;

    // BRCH: branches and the ordered element list (E entries).
    bool hasBranchList = false;  // the element-code array exists
    std::int32_t branchCount = 0;
    std::int32_t entryCount = 0;
    std::vector<std::int32_t> branchStartPositions;
    std::vector<std::int32_t> entryNodes;
    std::vector<std::int32_t> entryCodes;
    std::vector<std::int32_t> entryThird;
    std::vector<std::int32_t> entrySystems;
};
