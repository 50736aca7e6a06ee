#include "geometry/elements/Elements.h"

namespace tv {

const char* ElementClassName(const Element& e) { return e.ClassName(); }

const char* ElementName(const Element& e)
{
    if (const auto* v = dynamic_cast<const ValvE*>(&e))
        return v->Name();
    if (const auto* j = dynamic_cast<const ExpjE*>(&e))
        return j->Name();
    if (const auto* f = dynamic_cast<const FlexE*>(&e))
        return f->Name();
    return "";
}

} // namespace tv
