#pragma once
// Markers left by node searches.

class SearchMarkersBase {
protected:
    void ClearSearchMarkers() {}
};
