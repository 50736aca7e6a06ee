/*
 * Maps the stresses dialog's single list onto stress tables and HELB cases: entries below the
 * table count are tables, and later ones are breaks offset by that count.
 */
#include "display/StressCases.h"

#include "display/StressColours.h"
#include "model/Plant.h"

namespace tv {

int ShownStressEntry(const PlantResults& results, const ResultChoice& choice)
{
    if (choice.selectedBreak >= 0)
        return results.StressTableCount() + choice.selectedBreak;
    if (choice.stressTable >= 0)
        return choice.stressTable;
    return 0;
}

bool ShowStressEntry(Plant& model, ResultChoice& choice, int entry, const StressOptions& options,
                     const std::optional<StressRange>& range)
{
    choice.stress.options = options;
    const int stressCases = model.StressTableCount();
    if (entry >= 0 && entry < stressCases) {
        ApplyStressCase(model, choice, entry, options, range);
        return false;
    }
    if (entry >= stressCases) {
        ApplyHelbCase(model, choice, entry - stressCases);
        return true;
    }
    // A negative entry only stores the options.
    return false;
}

bool StressCaseShown(const ResultChoice& choice)
{
    return choice.mode == ResultStress && choice.stressTable >= 0;
}

} // namespace tv
