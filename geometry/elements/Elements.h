#pragma once
// Every class of the element family.

#include "geometry/elements/BeamE.h"
#include "geometry/elements/BendE.h"
#include "geometry/elements/CsprE.h"
#include "geometry/elements/Element.h"
#include "geometry/elements/ExpjE.h"
#include "geometry/elements/FlexE.h"
#include "geometry/elements/PipeE.h"
#include "geometry/elements/RedcE.h"
#include "geometry/elements/RigdE.h"
#include "geometry/elements/ValvE.h"

namespace tv {

// The class name of an element ("Element" for a branch-end point).
const char* ElementClassName(const Element& e);
// The name of a valve, expansion joint or flexible element; "" for other kinds.
const char* ElementName(const Element& e);

} // namespace tv
