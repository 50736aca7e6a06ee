#pragma once
// Markers left by node searches: element positions.

#include <cstdint>
#include <vector>

class SearchMarkersBase {
protected:
    void ClearSearchMarkers() { searchMarkers.clear(); }

    std::vector<std::int32_t> searchMarkers;
};
