/*
 * Free helpers that report an element's class name and, for the three named kinds, its stored
 * name.
 */
#include "geometry/elements/Elements.h"

namespace tv {

const char* ElementClassName(const Element& e) { return e.ClassName(); }

const char* ElementName(const Element& e)
{
    // Tries each named kind in turn by dynamic cast; any other kind falls through to the empty
    // literal.
    if (const auto* v = dynamic_cast<const ValveElement*>(&e))
        return v->Name();
    if (const auto* j = dynamic_cast<const ExpansionJointElement*>(&e))
        return j->Name();
    if (const auto* f = dynamic_cast<const FlexibleElement*>(&e))
        return f->Name();
    return "";
}

} // namespace tv
