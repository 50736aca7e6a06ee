#pragma once
// The result layer of the displacement (mode 1), acceleration (mode 6), eigen
// (2), complex (3) and time-history (4) displays: the deformed shape as lines (a cubic curve per element or straight)
// or as deformed tubes coloured by the size of the movement, and the gradient
// legend of those tubes. The frame renderer sets up the modelview before Draw.

#include "display/ResultChoice.h"
#include "render/scene/SceneLayers.h"

class Plant;

namespace tv {
class FormAnimator;
}

namespace tv {

class DeformedShapeLayer {
public:
    DeformedShapeLayer(const Plant& model, const ResultChoice& choice) : model(model), choice(choice) {}

    // Draws the current form of mode 1, 2, 3, 4 or 6; other modes draw nothing.
    void Draw(const SceneParams& scene, int mode) const;
    // The gradient legend in window coordinates (when a gradient mode is on and
    // the style is not the line model).
    void DrawLegend(const SceneParams& scene, int mode, int width, int height) const;

    // The gradient legend's place and size (Ctrl+Shift keys move and size it).
    int legendX = 0;
    int legendY = 0;
    float legendSize = 1.0f;
    // The running animation whose frame is drawn; null or stopped: the still shape.
    const FormAnimator* animator = nullptr;

private:
    void DrawLines(int mode, const DisplacementOptions& options) const;
    void DrawTubes(int mode, const DisplacementOptions& options) const;

    const Plant& model;
    const ResultChoice& choice;
};

} // namespace tv
