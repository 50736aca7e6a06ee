#pragma once
// The running animation of the result display: which timer runs, and one tick
// of it on the display choice. The view's timer calls Tick and repaints.

#include "display/ResultChoice.h"
#include "model/FormAnimation.h"

class PlantResults;

namespace tv {

class FormAnimator {
public:
    // Prepares the animation of the chosen display mode and returns its timer
    // id; 0 (nothing starts) in a mode without one.
    int Start(const ResultChoice& choice, int framesCount);
    // One frame; false when the animation ended by itself (a time history
    // without the loop flag past its last frame).
    bool Tick(const PlantResults& results, ResultChoice& choice);
    // Ends the animation; displacement and acceleration swings restore the
    // ratio they started from.
    void Stop(ResultChoice& choice);

    int TimerId() const { return timerId; }
    bool Running() const { return timerId != 0; }
    // The eigen factor and complex phase (radians) of the current frame.
    float EigenFactor() const { return forms.Factor(); }
    double ComplexPhase() const { return cfres.Phase(); }

private:
    int timerId = 0;
    FormsAnimationParam forms;
    CfresAnimationParam cfres;
    RatioSwing swing;
};

} // namespace tv
