#include "display/FormAnimator.h"

#include "display/ResultModes.h"
#include "model/PlantResults.h"

namespace tv {

namespace {

const DISPLSET* SwingSet(const PlantResults& model, const ResultChoice& choice)
{
    const int mode = choice.mode;
    if (mode == ResultDisplacement)
        return &model.Displacements();
    if (mode == ResultAcceleration)
        return &model.Accelerations();
    return nullptr;
}

} // namespace

int FormAnimator::Start(PlantResults& model, const ResultChoice& choice, int framesCount)
{
    const int mode = choice.mode;
    const int id = AnimationTimerId(mode);
    if (id == 0)
        return 0;
    if (const DISPLSET* set = SwingSet(model, choice)) {
        const std::int32_t f = set->selected;
        if (f < 0 || static_cast<std::size_t>(f) >= set->ratios.size() ||
            static_cast<std::size_t>(f) >= set->ratioIndices.size())
            return 0;
        swing.Start(set->ratioIndices[f], set->ratios[f]);
    } else if (mode == ResultEigen) {
        forms.Prepare(framesCount);
    } else if (mode == ResultComplex) {
        cfres.Prepare(framesCount);
    }
    timerId = id;
    return id;
}

bool FormAnimator::Tick(PlantResults& model, const ResultChoice& choice)
{
    switch (timerId) {
    case kDisplacementAnimationTimer:
    case kAccelerationAnimationTimer:
        swing.Step();
        SetSwingRatio(model, choice, swing.Ratio(), swing.Text().c_str());
        return true;
    case kEigenAnimationTimer:
        forms.Step();
        return true;
    case kComplexAnimationTimer:
        cfres.Step();
        return true;
    case kTimeHistoryAnimationTimer:
        return StepTimeHistoryFrame(model, choice);
    default:
        return false;
    }
}

void FormAnimator::Stop(PlantResults& model, const ResultChoice& choice)
{
    if (timerId == kDisplacementAnimationTimer || timerId == kAccelerationAnimationTimer)
        RestoreRatio(model, choice, swing.SavedIndex());
    timerId = 0;
}

} // namespace tv
