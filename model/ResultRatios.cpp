// Display ratios and deflection tables of the result sets.

#include "model/DeflectionTable.h"
#include "model/DisplacementRatios.h"
#include "model/ResultBaseModel.h"

#include <cstring>

void CResultBaseModel::SetAutoRatios(double pixelScale)
{
    tv::SetAutoRatios(displacements, pixelScale, true);
    tv::SetAutoRatios(accelerations, pixelScale, true);
    tv::SetAutoRatios(eigen, pixelScale, true);
    tv::SetAutoRatios(complex, pixelScale, false);
    tv::SetSharedAutoRatio(timeHistory, pixelScale);
}

const DISPLSET* CResultBaseModel::DisplayedSet() const
{
    switch (resultDisplayMode) {
    case ResultDisplacement: return &displacements;
    case ResultAcceleration: return &accelerations;
    case ResultEigen: return &eigen;
    case ResultTimeHistory: return &timeHistory;
    default: return nullptr;
    }
}

bool CResultBaseModel::StepRatio(std::int32_t direction)
{
    switch (resultDisplayMode) {
    case ResultComplex:
        return tv::StepFormRatio(complex, complex.selected, direction);
    case ResultTimeHistory: {
        bool any = false;
        for (std::int32_t f = 0; f < timeHistory.count; ++f)
            any = tv::StepFormRatio(timeHistory, f, direction) || any;
        return any;
    }
    case ResultDisplacement:
    case ResultAcceleration:
    case ResultEigen: {
        DISPLSET& set = const_cast<DISPLSET&>(*DisplayedSet());
        return tv::StepFormRatio(set, set.selected, direction);
    }
    default:
        return false;
    }
}

void CResultBaseModel::RestoreRatio(std::int32_t index)
{
    if (resultDisplayMode == ResultDisplacement)
        tv::SetFormRatio(displacements, displacements.selected, index);
    else if (resultDisplayMode == ResultAcceleration)
        tv::SetFormRatio(accelerations, accelerations.selected, index);
}

void CResultBaseModel::SetSwingRatio(float ratio, const char* text)
{
    DISPLSET* set = resultDisplayMode == ResultDisplacement   ? &displacements
                    : resultDisplayMode == ResultAcceleration ? &accelerations
                                                              : nullptr;
    if (!set || set->selected < 0 || static_cast<std::size_t>(set->selected) >= set->ratios.size() ||
        static_cast<std::size_t>(set->selected) >= set->ratioTexts.size())
        return;
    set->ratios[set->selected] = ratio;
    auto& slot = set->ratioTexts[set->selected];
    slot.fill('\0');
    if (text)
        std::strncpy(slot.data(), text, slot.size() - 1);
}

const RotationRecord::DeflectionTable* CResultBaseModel::DeflectionTableOf(bool accelerationSet, std::int32_t i,
                                                                             std::int32_t f) const
{
    const DISPLSET& set = accelerationSet ? accelerations : displacements;
    RotationBlocks& blocks = accelerationSet ? accelerationRotations : displacementRotations;
    const Element* e = GetElement(i);
    // Bends draw their shape through their mesh rings instead.
    if (!e || e->Type() == tv::kBranchEnd || e->IsBend())
        return nullptr;
    if (f < 0 || f >= set.count || static_cast<std::size_t>(f) >= set.forms.size())
        return nullptr;
    RotationRecord* r = blocks.At(i, f);
    const float* tA = set.forms[f].At(i);
    const float* tB = set.forms[f].At(i + 1);
    if (!r || !tA || !tB)
        return nullptr;
    if (!r->HasDeflection())
        tv::ComputeDeflection(e->Direction(), e->GetLength(), tA, tB, r->start, r->end, r->Deflection());
    return &r->Deflection();
}
