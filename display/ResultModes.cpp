/*
 * Edits a ResultChoice against the loaded PlantResults to change the result display. Each Show
 * setter checks the index against its set, fits that set's FormView and sets the mode, falling
 * back to ResultNone when the set is empty or the index is outside it. StartResultChoice leaves
 * every ratio at 0 until SetAutoRatios runs. In this file the stress colours leave the elements
 * only in ClearStressCase and LeaveResultDisplay.
 */
#include "display/ResultModes.h"

#include "display/StressColours.h"
#include "model/FormAnimation.h"
#include "model/Plant.h"

#include <cstring>

namespace tv {

namespace {

// Fails for an empty set or an index outside 0..count-1, and then leaves the view as it was.
// Otherwise Fit comes first, so a view never started on this set has arrays of the set's size
// before the index is stored.
template <class Set> bool SelectForm(const Set& set, FormView& view, std::int32_t form)
{
    if (!set.HasForms() || form < 0 || form >= set.count)
        return false;
    view.Fit(set.count);
    view.selected = form;
    return true;
}

// The view whose ratio a swing changes: the shown one of mode 1 or 6.
FormView* SwingView(ResultChoice& choice)
{
    // Only displacement and acceleration displays swing, so in every other mode RestoreRatio and
    // SetSwingRatio do nothing.
    if (choice.mode == ResultDisplacement)
        return &choice.forms.displacements;
    if (choice.mode == ResultAcceleration)
        return &choice.forms.accelerations;
    return nullptr;
}

// The view of the set shown in mode 1, 2, 4 or 6, as const as the choice.
template <class Choice> auto ShownView(Choice& choice) -> decltype(&choice.forms.eigen)
{
    // The decltype return follows the constness of Choice, so a const ResultChoice yields a const
    // FormView* and DisplayedView can share this switch. Complex forms are not covered and give
    // null.
    switch (choice.mode) {
    case ResultDisplacement:
        return &choice.forms.displacements;
    case ResultAcceleration:
        return &choice.forms.accelerations;
    case ResultEigen:
        return &choice.forms.eigen;
    case ResultTimeHistory:
        return &choice.forms.frames;
    default:
        return nullptr;
    }
}

} // namespace

void StartResultChoice(const PlantResults& results, ResultChoice& choice)
{
    choice.selectedBreak = -1;
    choice.complexPhase = 0;
    const VectorForms& frames = results.TimeHistory();
    // A 50-frame history plays frames 0 to 49 by step 1, once. An empty history keeps last at 0,
    // and the mode itself is not touched.
    choice.timeHistory = TimeHistoryPlayback{};
    choice.timeHistory.last = frames.HasForms() ? frames.count - 1 : 0;
    choice.forms.displacements.Start(results.Displacements().count);
    choice.forms.accelerations.Start(results.Accelerations().count);
    choice.forms.eigen.Start(results.Eigen().count);
    choice.forms.complex.Start(results.Complex().count);
    choice.forms.frames.Start(frames.count);
}

void SetAutoRatios(const PlantResults& results, ResultChoice& choice, double pixelScale)
{
    SetAutoRatios(results.Displacements(), choice.forms.displacements, pixelScale, true);
    SetAutoRatios(results.Accelerations(), choice.forms.accelerations, pixelScale, true);
    SetAutoRatios(results.Eigen(), choice.forms.eigen, pixelScale, true);
    // Complex forms pass false, so a complex form that does not move gets no 1:10000 fallback.
    SetAutoRatios(results.Complex(), choice.forms.complex, pixelScale, false);
    SetSharedAutoRatio(results.TimeHistory(), choice.forms.frames, pixelScale);
}

void ShowDisplacementForm(const PlantResults& results, ResultChoice& choice, std::int32_t form)
{
    choice.mode =
        SelectForm(results.Displacements(), choice.forms.displacements, form) ? ResultDisplacement : ResultNone;
}

void ShowEigenForm(const PlantResults& results, ResultChoice& choice, std::int32_t form)
{
    choice.mode = SelectForm(results.Eigen(), choice.forms.eigen, form) ? ResultEigen : ResultNone;
}

void ShowComplexForm(const PlantResults& results, ResultChoice& choice, std::int32_t form)
{
    choice.mode = SelectForm(results.Complex(), choice.forms.complex, form) ? ResultComplex : ResultNone;
}

void ShowAccelerationForm(const PlantResults& results, ResultChoice& choice, std::int32_t form)
{
    choice.mode =
        SelectForm(results.Accelerations(), choice.forms.accelerations, form) ? ResultAcceleration : ResultNone;
}

void ShowTimeHistory(const PlantResults& results, ResultChoice& choice, std::int32_t firstFrame, std::int32_t lastFrame,
                     std::int32_t step, bool loop)
{
    const VectorForms& frames = results.TimeHistory();
    // Without frames only the range and step are reset; the mode, the selection and the loop flag
    // stay as they were.
    if (!frames.HasForms()) {
        choice.timeHistory.first = 0;
        choice.timeHistory.last = 0;
        choice.timeHistory.step = 1;
        return;
    }
    choice.timeHistory = TimeHistoryPlayback{firstFrame, lastFrame, step, loop};
    // The display starts at the first frame.
    if (firstFrame >= 0 && firstFrame < frames.count) {
        // The frames view may never have been started on this set, hence the Fit. A first frame
        // outside the set keeps the previous selection, yet the mode still switches.
        choice.forms.frames.Fit(frames.count);
        choice.forms.frames.selected = firstFrame;
    }
    choice.mode = ResultTimeHistory;
}

void ShowStressTable(const PlantResults& results, ResultChoice& choice, std::int32_t table)
{
    // An invalid table ends the display but keeps the previous stressTable and colouring flag.
    if (table < 0 || table >= results.StressTableCount()) {
        choice.mode = ResultNone;
        return;
    }
    choice.stressTable = table;
    // The flag is raised although nothing is painted here; ApplyStressCase paints after this call.
    choice.stressColouring = true;
    choice.mode = ResultStress;
}

void ClearStressCase(Plant& model, ResultChoice& choice)
{
    // The colours come off only when they may be on. Any mode other than stress keeps running,
    // with only the stress case forgotten.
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
    // Taken before any change, so the result reports the display as it was on entry.
    const bool wasActive = choice.mode != ResultNone;
    if (choice.mode == ResultDisplacement) {
        // Form 0 is reselected. With no displacement forms this sets ResultNone, which the checks
        // below then treat as an ended display.
        ShowDisplacementForm(model, choice, 0);
        if (choice.stressColouring) {
            // The stress colours stay on the elements and the display falls back to stress mode,
            // still counted as active.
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

bool StepTimeHistoryFrame(const PlantResults& results, ResultChoice& choice)
{
    const VectorForms& frames = results.TimeHistory();
    if (!frames.HasForms())
        return false;
    const TimeHistoryPlayback& p = choice.timeHistory;
    bool wrapped = false;
    FormView& view = choice.forms.frames;
    const std::int32_t next = NextTimeHistoryFrame(view.selected, p.first, p.last, p.step, wrapped);
    // Frame numbers outside the set are not shown: the first frame is taken.
    view.selected = next >= 0 && next < frames.count ? next : 0;
    // The new frame is stored even when false is returned, so a stopped animation rests on it.
    return !wrapped || p.loop;
}

bool ApplySpaceKey(const PlantResults& results, ResultChoice& choice)
{
    switch (choice.mode) {
    case ResultEigen:
        choice.eigenSign = choice.eigenSign > 0 ? -1 : 1;
        return true;
    case ResultComplex:
        choice.complexPhase = (choice.complexPhase + 90) % 360;
        return true;
    case ResultTimeHistory:
        // The stop signal is dropped, so the key always advances the frame and reports true.
        StepTimeHistoryFrame(results, choice);
        return true;
    default:
        return false;
    }
}

const VectorForms* DisplayedSet(const PlantResults& results, const ResultChoice& choice)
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

const FormView* DisplayedView(const ResultChoice& choice)
{
    return ShownView(choice);
}

bool StepRatio(const PlantResults& results, ResultChoice& choice, std::int32_t direction)
{
    switch (choice.mode) {
    case ResultComplex: {
        FormView& view = choice.forms.complex;
        view.Fit(results.Complex().count);
        return StepFormRatio(view, view.selected, direction);
    }
    case ResultTimeHistory: {
        FormView& view = choice.forms.frames;
        view.Fit(results.TimeHistory().count);
        bool any = false;
        // The call sits left of || so that short-circuiting never skips a frame once an earlier
        // one has stepped.
        for (std::int32_t f = 0; f < results.TimeHistory().count; ++f)
            any = StepFormRatio(view, f, direction) || any;
        return any;
    }
    case ResultDisplacement:
    case ResultAcceleration:
    case ResultEigen: {
        // In these three modes ShownView and DisplayedSet both return non-null, so neither pointer
        // is checked.
        FormView* view = ShownView(choice);
        view->Fit(DisplayedSet(results, choice)->count);
        return StepFormRatio(*view, view->selected, direction);
    }
    default:
        return false;
    }
}

void RestoreRatio(ResultChoice& choice, std::int32_t index)
{
    if (FormView* view = SwingView(choice))
        SetFormRatio(*view, view->selected, index);
}

void SetSwingRatio(ResultChoice& choice, float ratio, const char* text)
{
    if (FormView* view = SwingView(choice))
        SetFreeRatio(*view, view->selected, ratio, text);
}

} // namespace tv
