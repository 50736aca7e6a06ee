/*
 * Gives the one shared options object, created on first call.
 */
#include "model/DisplacementOptions.h"

namespace tv {

DisplacementOptions& displacementOptions()
{
    static DisplacementOptions options;
    return options;
}

} // namespace tv
