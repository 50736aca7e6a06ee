#pragma once
// The settings record as the view, its frame renderer and the element drawing read it.

#include "geometry/elements/ElementSettings.h"
#include "render/frame/ViewSettings.h"

class TarvexVSetting;

namespace tv {

ViewSettings ViewSettingsFromRecord(const TarvexVSetting& record);
// Line width, side and bend counts and the valve style of the record, for a
// document's element drawing settings.
ElementDrawSettings ElementDrawSettingsFromRecord(const TarvexVSetting& record);

} // namespace tv
