/*
 * Returns one process-wide settings object, built with its defaults on first call.
 */
#include "geometry/elements/ElementSettings.h"

namespace tv {

ElementDrawSettings& elementDrawSettings()
{
    static ElementDrawSettings settings;
    return settings;
}

} // namespace tv
