/*
 * Drives the result animation through one timer id. Start picks the timer for the display mode and
 * prepares its state, Tick advances whichever kind the stored timerId names, and Stop resets it to
 * 0.
 */
#include "display/FormAnimator.h"

#include "display/ResultModes.h"
#include "model/PlantResults.h"

namespace tv {

int FormAnimator::Start(const ResultChoice& choice, int framesCount)
{
    const int mode = choice.mode;
    // A timer id of 0 means the mode has no animation; timerId is then left as it was.
    const int id = AnimationTimerId(mode);
    if (id == 0)
        return 0;
    if (mode == ResultDisplacement || mode == ResultAcceleration) {
        const FormView& view = *DisplayedView(choice);
        const std::int32_t f = view.selected;
        // A displacement or acceleration swing needs a ratio slot for the selected form; without
        // one, nothing starts.
        if (!view.HasRatio(f))
            return 0;
        swing.Start(view.ratioIndices[static_cast<std::size_t>(f)], view.ratios[static_cast<std::size_t>(f)]);
    } else if (mode == ResultEigen) {
        forms.Prepare(framesCount);
    } else if (mode == ResultComplex) {
        cfres.Prepare(framesCount);
    }
    // The timer id is stored only after preparation succeeded, so Running() stays false on any
    // early return.
    timerId = id;
    return id;
}

bool FormAnimator::Tick(const PlantResults& results, ResultChoice& choice)
{
    switch (timerId) {
    case kDisplacementAnimationTimer:
    case kAccelerationAnimationTimer:
        swing.Step();
        SetSwingRatio(choice, swing.Ratio(), swing.Text().c_str());
        return true;
    case kEigenAnimationTimer:
        forms.Step();
        return true;
    case kComplexAnimationTimer:
        cfres.Step();
        return true;
    case kTimeHistoryAnimationTimer:
        // Only the time-history case can end on its own by returning false.
        return StepTimeHistoryFrame(results, choice);
    default:
        return false;
    }
}

void FormAnimator::Stop(ResultChoice& choice)
{
    // Only the swing timers changed the ratio, so only they restore the saved index.
    if (timerId == kDisplacementAnimationTimer || timerId == kAccelerationAnimationTimer)
        RestoreRatio(choice, swing.SavedIndex());
    timerId = 0;
}

} // namespace tv
