#include "display/ResultModes.h"

#include "display/StressColours.h"
#include "model/DisplacementRatios.h"
#include "model/FormAnimation.h"
#include "model/Plant.h"

#include <cstring>

namespace tv {

namespace {

template <class Set> bool SelectForm(Set& set, std::int32_t form)
{
    if (!set.HasForms() || form < 0 || form >= set.count)
        return false;
    set.selected = form;
    return true;
}

// The set whose ratio a swing changes: the shown one of mode 1 or 6.
DISPLSET* SwingSet(PlantResults& results, const ResultChoice& choice)
{
    if (choice.mode == ResultDisplacement)
        return &results.Displacements();
    if (choice.mode == ResultAcceleration)
        return &results.Accelerations();
    return nullptr;
}

} // namespace

void StartResultChoice(const PlantResults& results, ResultChoice& choice)
{
    choice.selectedBreak = -1;
    choice.complexPhase = 0;
    const DISPLSET& frames = results.TimeHistory();
    choice.timeHistory = TimeHistoryPlayback{};
    choice.timeHistory.last = frames.HasForms() ? frames.count - 1 : 0;
}

void ShowDisplacementForm(PlantResults& results, ResultChoice& choice, std::int32_t form)
{
    choice.mode = SelectForm(results.Displacements(), form) ? ResultDisplacement : ResultNone;
}

void ShowEigenForm(PlantResults& results, ResultChoice& choice, std::int32_t form)
{
    choice.mode = SelectForm(results.Eigen(), form) ? ResultEigen : ResultNone;
}

void ShowComplexForm(PlantResults& results, ResultChoice& choice, std::int32_t form)
{
    choice.mode = SelectForm(results.Complex(), form) ? ResultComplex : ResultNone;
}

void ShowAccelerationForm(PlantResults& results, ResultChoice& choice, std::int32_t form)
{
    choice.mode = SelectForm(results.Accelerations(), form) ? ResultAcceleration : ResultNone;
}

void ShowTimeHistory(PlantResults& results, ResultChoice& choice, std::int32_t firstFrame, std::int32_t lastFrame,
                     std::int32_t step, bool loop)
{
    DISPLSET& frames = results.TimeHistory();
    if (!frames.HasForms()) {
        choice.timeHistory.first = 0;
        choice.timeHistory.last = 0;
        choice.timeHistory.step = 1;
        return;
    }
    choice.timeHistory = TimeHistoryPlayback{firstFrame, lastFrame, step, loop};
    // The display starts at the first frame.
    if (firstFrame >= 0 && firstFrame < frames.count)
        frames.selected = firstFrame;
    choice.mode = ResultTimeHistory;
}

void ShowStressTable(const PlantResults& results, ResultChoice& choice, std::int32_t table)
{
    if (table < 0 || table >= results.StressTableCount()) {
        choice.mode = ResultNone;
        return;
    }
    choice.stressTable = table;
    choice.stressColouring = true;
    choice.mode = ResultStress;
}

void ClearStressCase(Plant& model, ResultChoice& choice)
{
    if (choice.stressColouring || choice.mode == ResultStress)
        RemoveStressColours(model, choice);
    choice.stressColouring = false;
    choice.stressTable = -1;
    if (choice.mode == ResultStress)
        choice.mode = ResultNone;
}

void SelectBreak(const PlantResults& results, ResultChoice& choice, std::int32_t index)
{
    choice.selectedBreak = index >= 0 && static_cast<std::size_t>(index) < results.Breaks().size() ? index : -1;
}

bool LeaveResultDisplay(Plant& model, ResultChoice& choice)
{
    const bool wasActive = choice.mode != ResultNone;
    if (choice.mode == ResultDisplacement) {
        ShowDisplacementForm(model, choice, 0);
        if (choice.stressColouring) {
            choice.mode = ResultStress;
            return true;
        }
    }
    if (choice.stressColouring || choice.mode == ResultStress) {
        RemoveStressColours(model, choice);
        choice.stressColouring = false;
    }
    choice.mode = ResultNone;
    return wasActive;
}

bool StepTimeHistoryFrame(PlantResults& results, const ResultChoice& choice)
{
    DISPLSET& frames = results.TimeHistory();
    if (!frames.HasForms())
        return false;
    const TimeHistoryPlayback& p = choice.timeHistory;
    bool wrapped = false;
    const std::int32_t next = NextTimeHistoryFrame(frames.selected, p.first, p.last, p.step, wrapped);
    // Frame numbers outside the set are not shown: the first frame is taken.
    frames.selected = next >= 0 && next < frames.count ? next : 0;
    return !wrapped || p.loop;
}

bool ApplySpaceKey(PlantResults& results, ResultChoice& choice)
{
    switch (choice.mode) {
    case ResultEigen:
        choice.eigenSign = choice.eigenSign > 0 ? -1 : 1;
        return true;
    case ResultComplex:
        choice.complexPhase = (choice.complexPhase + 90) % 360;
        return true;
    case ResultTimeHistory:
        StepTimeHistoryFrame(results, choice);
        return true;
    default:
        return false;
    }
}

const DISPLSET* DisplayedSet(const PlantResults& results, const ResultChoice& choice)
{
    switch (choice.mode) {
    case ResultDisplacement:
        return &results.Displacements();
    case ResultAcceleration:
        return &results.Accelerations();
    case ResultEigen:
        return &results.Eigen();
    case ResultTimeHistory:
        return &results.TimeHistory();
    default:
        return nullptr;
    }
}

bool StepRatio(PlantResults& results, const ResultChoice& choice, std::int32_t direction)
{
    switch (choice.mode) {
    case ResultComplex: {
        DISPLSET_EX& set = results.Complex();
        return StepFormRatio(set, set.selected, direction);
    }
    case ResultTimeHistory: {
        DISPLSET& frames = results.TimeHistory();
        bool any = false;
        for (std::int32_t f = 0; f < frames.count; ++f)
            any = StepFormRatio(frames, f, direction) || any;
        return any;
    }
    case ResultDisplacement:
    case ResultAcceleration:
    case ResultEigen: {
        DISPLSET& set = choice.mode == ResultDisplacement ? results.Displacements()
            : choice.mode == ResultAcceleration           ? results.Accelerations()
                                                          : results.Eigen();
        return StepFormRatio(set, set.selected, direction);
    }
    default:
        return false;
    }
}

void RestoreRatio(PlantResults& results, const ResultChoice& choice, std::int32_t index)
{
    if (DISPLSET* set = SwingSet(results, choice))
        SetFormRatio(*set, set->selected, index);
}

void SetSwingRatio(PlantResults& results, const ResultChoice& choice, float ratio, const char* text)
{
    DISPLSET* set = SwingSet(results, choice);
    if (!set || set->selected < 0 || static_cast<std::size_t>(set->selected) >= set->ratios.size() ||
        static_cast<std::size_t>(set->selected) >= set->ratioTexts.size())
        return;
    set->ratios[set->selected] = ratio;
    auto& slot = set->ratioTexts[set->selected];
    slot.fill('\0');
    if (text)
        std::strncpy(slot.data(), text, slot.size() - 1);
}

} // namespace tv
