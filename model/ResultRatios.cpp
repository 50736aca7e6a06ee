// Deflection tables of the result sets.

#include "model/DeflectionTable.h"
#include "model/PlantResults.h"

// Gives the deflection table of element i for form f, built from the translations at positions i
// and i+1 and the rotation record; null for a missing element, a branch end, a bend, a form
// outside the set, or missing data.
const RotationRecord::DeflectionTable* PlantResults::DeflectionTableOf(bool accelerationSet, std::int32_t i,
                                                                             std::int32_t f) const
{
    const VectorForms& set = accelerationSet ? accelerations : displacements;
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
    // Deflection() allocates on first use, so each record's table is computed once; later calls
    // return the stored values.
    if (!r->HasDeflection())
        tv::ComputeDeflection(e->Direction(), e->GetLength(), tA, tB, r->start, r->end, r->Deflection());
    return &r->Deflection();
}
