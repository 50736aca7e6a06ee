#pragma once
// The legends of the stress and HELB displays, drawn in window coordinates at the
// first legend position, and the two legend positions themselves.

#include "display/ResultChoice.h"
#include "model/StressLegend.h"
#include "render/scene/SceneLayers.h"

class Plant;

namespace tv {

struct LegendPosition {
    static constexpr int kUnset = -99999;
    int x = kUnset;
    int y = kUnset;
    int interval = 100;
};

class LegendLayer {
public:
    // Draws what the model shows: the stress legend in display mode 5 (ratio or
    // calculated values), the HELB legend while a HELB case is chosen. A new
    // window size resets the positions first (unless Ctrl and Shift are held and
    // the positions are already set).
    void Draw(const Plant& model, const ResultChoice& choice, const SceneParams& scene, int width, int height);

    // A legend is shown that the first position places.
    static bool ShowsLegend(const Plant& model, const ResultChoice& choice);
    // Moves the first (second) legend by (dx, dy) pixels.
    void MoveFirst(int dx, int dy);
    void MoveSecond(int dx, int dy);
    // The size factor of the gradient legend changes by 0.1 per step, within 0.6..1.0.
    void ChangeSizeFactor(int steps);
    float SizeFactor() const { return sizeFactor; }

    // The positions for a window of this size: the first at (width - 350, 15), the
    // second at (0, 0), both with interval 100. keep: positions already set stay.
    void Resized(int width, int height, bool keep);

    LegendPosition first;
    LegendPosition second{0, 0, 100};   // placed the same for every window size

private:
    float sizeFactor = 1.0f;
    int lastWidth = -1;
    int lastHeight = -1;
};

// One legend drawn at (x, y) with the bitmap-font lists at fontBase; texts in
// textColour, HELB names in black.
void DrawLegendLayout(const LegendLayout& layout, int x, int y, unsigned fontBase, const StressRgb& textColour,
                      bool helbMarkers);

} // namespace tv
