#pragma once
// The settings record as the view and the element drawing read it.

#include "view/ViewSettings.h"

class TarvexVSetting;

namespace tv {

ViewSettings ViewSettingsFromRecord(const TarvexVSetting& record);
// Copies line width, side and bend counts and the valve style into the
// process-wide element drawing settings.
void ApplyElementDrawSettings(const TarvexVSetting& record);

} // namespace tv
