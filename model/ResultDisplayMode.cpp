// The result display mode and the selections that go with it.

#include "model/ResultBaseModel.h"

std::int32_t CResultBaseModel::ResultPositionCount() const
{
    // Without a set element list the model's own element count is used, the same count the forms
    // pass uses for its label-only table.
    return resultElements ? resultElements->Count() : ElementCount();
}

void CResultBaseModel::ResetTimeHistoryAnimation()
{
    // The loop flag is left as it was.
    timeHistoryFirst = 0;
    timeHistoryLast = 0;
    timeHistoryStep = 1;
}

void CResultBaseModel::ClearDisplacementSet(DISPLSET& set)
{
    set.Clear();
    // Clearing any displacement-type set also resets the time-history frame range.
    ResetTimeHistoryAnimation();
}

void CResultBaseModel::ClearComplexSet(DISPLSET_EX& set)
{
    set.Clear();
    // The phase returns to 0 degrees along with the cleared set.
    complexPhase = 0;
    ResetTimeHistoryAnimation();
}

namespace {

template <class Set> bool selectForm(Set& set, std::int32_t form)
{
    // On failure selected is left unchanged; e.g. with 4 forms, form 4 is refused.
    if (!set.HasForms() || form < 0 || form >= set.count)
        return false;
    set.selected = form;
    return true;
}

} // namespace

void CResultBaseModel::SetDisplacementMode(std::int32_t form)
{
    // A refused form ends whatever display was active, not just this one.
    resultDisplayMode = selectForm(displacements, form) ? ResultDisplacement : ResultNone;
}

void CResultBaseModel::SetEigenMode(std::int32_t form)
{
    resultDisplayMode = selectForm(eigen, form) ? ResultEigen : ResultNone;
}

void CResultBaseModel::SetComplexMode(std::int32_t form)
{
    resultDisplayMode = selectForm(complex, form) ? ResultComplex : ResultNone;
}

void CResultBaseModel::SetAccelerationMode(std::int32_t form)
{
    resultDisplayMode = selectForm(accelerations, form) ? ResultAcceleration : ResultNone;
}

void CResultBaseModel::SetTimeHistoryMode(std::int32_t firstFrame, std::int32_t lastFrame, std::int32_t step, bool loop)
{
    // With no time-history forms only the frame range is reset; the display mode stays as it was.
    if (!timeHistory.HasForms()) {
        ResetTimeHistoryAnimation();
        return;
    }
    // The frames and step are stored as given, without checks; selected moves only when firstFrame
    // is a valid frame.
    timeHistoryFirst = firstFrame;
    timeHistoryLast = lastFrame;
    timeHistoryStep = step;
    timeHistoryLoop = loop;
    // The display starts at the first frame.
    if (firstFrame >= 0 && firstFrame < timeHistory.count)
        timeHistory.selected = firstFrame;
    resultDisplayMode = ResultTimeHistory;
}

void CResultBaseModel::SetStressMode(std::int32_t table)
{
    // An invalid table ends the display but keeps the stress colouring and the selected table.
    if (table < 0 || table >= StressTableCount()) {
        resultDisplayMode = ResultNone;
        return;
    }
    selectedStressTable = table;
    stressColouring = true;
    resultDisplayMode = ResultStress;
}

void CResultBaseModel::SetStressRange(std::int32_t table, const std::optional<tv::StressRange>& range)
{
    if (table < 0 || table >= StressTableCount())
        return;
    stressTables[static_cast<std::size_t>(table)].storedRange = range;
}

void CResultBaseModel::ClearStressCase()
{
    if (stressColouring || resultDisplayMode == ResultStress)
        RemoveElementStressColours();
    stressColouring = false;
    selectedStressTable = -1;
    if (resultDisplayMode == ResultStress)
        resultDisplayMode = ResultNone;
}

void CResultBaseModel::SelectBreak(std::int32_t index)
{
    // Any index outside the list of breaks becomes -1.
    selectedBreak = index >= 0 && static_cast<std::size_t>(index) < breaks.size() ? index : -1;
}

// A displacement display over stress colours goes back to the stress display;
// any other display ends, and its stress colours come off the elements.
bool CResultBaseModel::LeaveResultDisplay()
{
    const bool wasActive = resultDisplayMode != ResultNone;
    if (resultDisplayMode == ResultDisplacement) {
        // This selects form 0; the mode it sets is replaced on both paths below.
        SetDisplacementMode(0);
        if (stressColouring) {
            resultDisplayMode = ResultStress;
            return true;
        }
    }
    if (stressColouring || resultDisplayMode == ResultStress) {
        RemoveElementStressColours();
        stressColouring = false;
    }
    resultDisplayMode = ResultNone;
    // The result tells whether a display was active before the call, even when the stress display
    // takes over.
    return wasActive;
}
