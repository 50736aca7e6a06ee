#pragma once
// The displacement dialog's choice as the display takes it: the form shown
// and the drawing options of the deformed shape.

#include "display/DisplayState.h"

class PlantResults;

namespace tv {

struct DisplacementChoice {
    int form = -1; // -1: none selected
    bool spline = true;
    bool showUndeformed = true;
    bool undeformedAsLines = false;
    bool linesWhileRotating = false;
    int gradientMode = 0; // 0 none, 1 stepped, 2 smooth
};

// The choice the dialog opens with: form `form` and the current options.
DisplacementChoice CurrentDisplacementChoice(const DisplayState& display, int form);

// Shows the chosen form of the displacements (or accelerations) with the
// choice's options; a form outside the set shows form 0, and an empty set
// leaves the result display at mode 0.
void ApplyDisplacementChoice(PlantResults& results, DisplayState& display, bool accelerations,
                             const DisplacementChoice& choice);

} // namespace tv
