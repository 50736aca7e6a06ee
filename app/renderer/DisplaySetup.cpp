#include "app/renderer/DisplaySetup.h"

#include "app/cli/RenderOptions.h"
#include "display/DisplacementChoice.h"
#include "display/DisplayState.h"
#include "display/ResultModes.h"
#include "display/StressCases.h"
#include "model/Plant.h"

#include <optional>

namespace tv {

void SetUpDisplay(Plant& model, DisplayState& display, RenderDisplay what, int item)
{
    switch (what) {
    case RenderDisplay::Piping: return;
    case RenderDisplay::Stresses:
        // The stresses dialog keeps the stress options and applies no range of its own.
        ShowStressEntry(model, display.result, item, display.result.stress.options, std::nullopt);
        return;
    case RenderDisplay::Displacements:
    case RenderDisplay::Accelerations:
        // The displacement dialog keeps the drawing choices and the gradient shown.
        ApplyDisplacementChoice(model, display, what == RenderDisplay::Accelerations,
                                CurrentDisplacementChoice(display, item));
        return;
    case RenderDisplay::Eigen: ShowEigenForm(model, display.result, item); return;
    }
}

} // namespace tv
