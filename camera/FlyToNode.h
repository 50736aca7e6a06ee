#pragma once
// The numbers of the flight to a found node: how many steps it takes and how
// much the zoom changes per step. The view runs the steps.

namespace tv {

// Steps of the flight for a model of `elementCount` elements; the on-screen
// OpenGL drawing takes more (smoother) steps than the off-screen drawing.
int FlyStepCount(int elementCount, bool onScreenDrawing);

// The scale change per step. elementSize is the node's element size in model
// units; a small element is enlarged to 10 % of the shorter client side, a large
// one reduced to 25 %, anything between keeps the scale (0).
double FlyScaleStep(double scale, double pixelsPerUnit, double elementSize, int clientWidth, int clientHeight,
                    int steps);

} // namespace tv
