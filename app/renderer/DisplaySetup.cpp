#include "app/renderer/DisplaySetup.h"

#include "app/cli/RenderOptions.h"
#include "document/DisplayState.h"
#include "model/CModel.h"
#include "model/StressColours.h"

#include <optional>

namespace tv {

namespace {

// The stresses dialog keeps the model's stress options and applies no range
// of its own.
void SetUpStresses(CModel& model, int entry)
{
    const int stressCases = model.StressTableCount();
    const StressOptions options = model.StressDisplay().options;
    if (entry >= 0 && entry < stressCases)
        ApplyStressCase(model, entry, options, std::nullopt);
    else if (entry >= stressCases)
        ApplyHelbCase(model, entry - stressCases);
}

// The displacement dialog keeps the drawing choices and the gradient shown;
// a form out of range shows the first one, and a set without forms none.
void SetUpShape(CModel& model, bool accelerations, int form)
{
    const DISPLSET& set = accelerations ? model.Accelerations() : model.Displacements();
    if (!set.HasForms()) {
        model.SetDisplacementMode(-1);
        return;
    }
    const int shown = form >= 0 && form < set.count ? form : 0;
    if (accelerations)
        model.SetAccelerationMode(shown);
    else
        model.SetDisplacementMode(shown);
}

} // namespace

void SetUpDisplay(CModel& model, DisplayState& display, RenderDisplay what, int item)
{
    switch (what) {
    case RenderDisplay::Piping: return;
    case RenderDisplay::Stresses: SetUpStresses(model, item); break;
    case RenderDisplay::Displacements: SetUpShape(model, false, item); break;
    case RenderDisplay::Accelerations: SetUpShape(model, true, item); break;
    case RenderDisplay::Eigen: model.SetEigenMode(item); break;
    }
    display.resultDisplayMode = model.ResultDisplayMode();
}

} // namespace tv
