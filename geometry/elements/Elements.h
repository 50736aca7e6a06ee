#pragma once
// Every class of the element family.

#include "geometry/elements/BeamElement.h"
#include "geometry/elements/BendElement.h"
#include "geometry/elements/ColdSpringElement.h"
#include "geometry/elements/Element.h"
#include "geometry/elements/ExpansionJointElement.h"
#include "geometry/elements/FlexibleElement.h"
#include "geometry/elements/PipeElement.h"
#include "geometry/elements/ReducerElement.h"
#include "geometry/elements/RigidElement.h"
#include "geometry/elements/ValveElement.h"

namespace tv {

// The class name of an element ("Element" for a branch-end point).
const char* ElementClassName(const Element& e);
// The name of a valve, expansion joint or flexible element; "" for other kinds.
const char* ElementName(const Element& e);

} // namespace tv
