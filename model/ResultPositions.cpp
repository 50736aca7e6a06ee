// The result positions and the stored stress ranges.

#include "model/PlantResults.h"

// Without resultElements, each element is its own result position.
std::int32_t PlantResults::ResultPositionCount() const
{
    return resultElements ? resultElements->Count() : ElementCount();
}

void PlantResults::SetStressRange(std::int32_t table, const std::optional<tv::StressRange>& range)
{
    // A table index outside 0..StressTableCount()-1 changes nothing; an empty range clears the
    // stored one.
    if (table < 0 || table >= StressTableCount())
        return;
    stressTables[static_cast<std::size_t>(table)].storedRange = range;
}
