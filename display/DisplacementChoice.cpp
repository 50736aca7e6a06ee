/*
 * Moves the displacement dialog's choice in both directions. CurrentDisplacementChoice copies the
 * drawing options and gradient mode out of DisplayState, together with a form given by the caller.
 * ApplyDisplacementChoice shows a form of the chosen set, then writes the same options back.
 */
#include "display/DisplacementChoice.h"

#include "display/ResultModes.h"
#include "model/PlantResults.h"

namespace tv {

// The form comes from the caller, not from the display, while every other field mirrors the
// current display.
DisplacementChoice CurrentDisplacementChoice(const DisplayState& display, int form)
{
    DisplacementChoice choice;
    choice.form = form;
    const DisplacementOptions& options = display.displacement;
    choice.spline = options.spline;
    choice.showUndeformed = options.showUndeformed;
    choice.undeformedAsLines = options.undeformedAsLines;
    choice.linesWhileRotating = options.linesWhileRotating;
    choice.gradientMode = display.result.gradientMode;
    return choice;
}

void ApplyDisplacementChoice(PlantResults& results, DisplayState& display, bool accelerations,
                             const DisplacementChoice& choice)
{
    // The flag alone chooses between the acceleration set and the displacement set.
    const VectorForms& set = accelerations ? results.Accelerations() : results.Displacements();
    if (set.HasForms()) {
        // An out-of-range choice falls back to form 0. For example, with count 3, both form 5 and
        // form -1 show form 0.
        const int form = choice.form >= 0 && choice.form < set.count ? choice.form : 0;
        if (accelerations)
            ShowAccelerationForm(results, display.result, form);
        else
            ShowDisplacementForm(results, display.result, form);
    } else {
        // Leaves the mode at 0: no set has form -1.
        ShowDisplacementForm(results, display.result, -1);
    }
    // The options are written back even when the set has no forms.
    DisplacementOptions& options = display.displacement;
    options.spline = choice.spline;
    options.showUndeformed = choice.showUndeformed;
    options.undeformedAsLines = choice.undeformedAsLines;
    options.linesWhileRotating = choice.linesWhileRotating;
    display.result.gradientMode = choice.gradientMode;
}

} // namespace tv
