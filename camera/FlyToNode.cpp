/*
 * Gives the number of steps of the flight to a node and the scale change applied at each step.
 */
#include "camera/FlyToNode.h"

#include <algorithm>

namespace tv {

int FlyStepCount(int elementCount, bool onScreenDrawing)
{
    // 3000 elements drawn on screen take 10 x 2 = 20 steps.
    int n = elementCount < 1000 ? 20 : elementCount < 5000 ? 10 : elementCount < 10000 ? 5 : 2;
    if (onScreenDrawing) {
        if (elementCount < 1000)
            n *= 3;
        else if (elementCount < 5000)
            n *= 2;
    }
    return n;
}

double FlyScaleStep(double scale, double pixelsPerUnit, double elementSize, int clientWidth, int clientHeight,
                    int steps)
{
    if (steps <= 0 || !(scale > 0.0))
        return 0.0;
    const double pixels = elementSize * pixelsPerUnit / scale;
    const double s = std::min(clientWidth, clientHeight);
    double target = 0.0;
    if (pixels <= 0.05 * s)
        target = 0.10 * s;
    else if (pixels >= 0.40 * s)
        target = 0.25 * s;
    if (!(target > 0.0))
        return 0.0;
    // Per-step share of the way to scale x pixels / target: 10 px on a 600 px side targets 60, so
    // scale 1 ends at 1/6, -0.042 per step over 20.
    return (scale * pixels / target - scale) / steps;
}

} // namespace tv
