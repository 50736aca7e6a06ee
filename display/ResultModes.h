#pragma once
// Changes of the result display: functions of the loaded results and the
// user's choice. They change the choice only, except where the stress
// colours come off the elements.

#include "display/ResultChoice.h"

#include <cstdint>

class Plant;
class PlantResults;

namespace tv {

// A fresh choice for newly read results: the chosen break and the complex
// phase go back to none and 0, and a time history plays all its frames once.
// The mode, the stress view's options, the eigen sign and the gradient stay.
// Every set's first form is chosen, and every ratio is 0 until SetAutoRatios.
void StartResultChoice(const PlantResults& results, ResultChoice& choice);
// Every form's ratio chosen from its largest translation in screen pixels
// (pixelScale: pixels per model unit); the time-history frames share one.
void SetAutoRatios(const PlantResults& results, ResultChoice& choice, double pixelScale);

// Mode setters. A mode whose set is empty (or whose index is not in the set)
// sets mode 0; the time-history setter then leaves the mode unchanged.
void ShowDisplacementForm(const PlantResults& results, ResultChoice& choice, std::int32_t form);
void ShowEigenForm(const PlantResults& results, ResultChoice& choice, std::int32_t form);
void ShowComplexForm(const PlantResults& results, ResultChoice& choice, std::int32_t form);
void ShowAccelerationForm(const PlantResults& results, ResultChoice& choice, std::int32_t form);
void ShowTimeHistory(const PlantResults& results, ResultChoice& choice, std::int32_t firstFrame, std::int32_t lastFrame,
                     std::int32_t step, bool loop);
// Mode 5 with stress table `table`, without colouring anything (see
// StressColours.h for the whole stress case).
void ShowStressTable(const PlantResults& results, ResultChoice& choice, std::int32_t table);

// Ends the stress display: the colours come off the elements and mode 5 ends.
void ClearStressCase(Plant& model, ResultChoice& choice);
// The chosen HELB case; -1 (or any index outside the list of breaks) for none.
void SelectBreak(const PlantResults& results, ResultChoice& choice, std::int32_t index);

// Leaves the result display before a load. A displacement display over stress
// colours goes back to the stress display; any other display ends, and its
// stress colours come off the elements. Returns whether a display was active.
bool LeaveResultDisplay(Plant& model, ResultChoice& choice);

// The time-history frame after the animation's step; false when the animation
// is to stop there (past the last frame without the loop flag).
bool StepTimeHistoryFrame(const PlantResults& results, ResultChoice& choice);
// The Space key: eigen forms flip their sign, complex forms turn by 90
// degrees, time histories show their next frame. False in the other modes.
bool ApplySpaceKey(const PlantResults& results, ResultChoice& choice);

// The set shown in mode 1, 2, 4 or 6; null in the other modes.
const VectorForms* DisplayedSet(const PlantResults& results, const ResultChoice& choice);
// That set's view in the choice; null in the other modes.
const FormView* DisplayedView(const ResultChoice& choice);
// The current form's ratio (every frame's in time-history mode) one step up
// (direction < 0) or down (> 0); false when the mode has no ratio.
bool StepRatio(const PlantResults& results, ResultChoice& choice, std::int32_t direction);
// The current form of mode 1 or 6 takes ratio entry `index` (after a swing).
void RestoreRatio(ResultChoice& choice, std::int32_t index);
// The current form's ratio of mode 1 or 6 set freely, with its text (the swing).
void SetSwingRatio(ResultChoice& choice, float ratio, const char* text);

} // namespace tv
