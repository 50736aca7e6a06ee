#include "geometry/elements/ElementSettings.h"

namespace tv {

ElementDrawSettings& elementDrawSettings()
{
    static ElementDrawSettings settings;
    return settings;
}

ElementColourScales& elementColourScales()
{
    static ElementColourScales scales;
    return scales;
}

} // namespace tv
