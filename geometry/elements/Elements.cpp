#include "geometry/elements/Elements.h"

namespace tv {

const char* ElementClassName(const Element& e)
{
    // Jacket classes first: each derives from its opaque class.
    if (dynamic_cast<const JPipeE*>(&e)) return "JPipeE";
    if (dynamic_cast<const JBendE*>(&e)) return "JBendE";
    if (dynamic_cast<const JRedcE*>(&e)) return "JRedcE";
    if (dynamic_cast<const JExpjE*>(&e)) return "JExpjE";
    if (dynamic_cast<const JRigdE*>(&e)) return "JRigdE";
    if (dynamic_cast<const PipeE*>(&e)) return "PipeE";
    if (dynamic_cast<const BendE*>(&e)) return "BendE";
    if (dynamic_cast<const BeamE*>(&e)) return "BeamE";
    if (dynamic_cast<const RedcE*>(&e)) return "RedcE";
    if (dynamic_cast<const ValvE*>(&e)) return "ValvE";
    if (dynamic_cast<const ExpjE*>(&e)) return "ExpjE";
    if (dynamic_cast<const RigdE*>(&e)) return "RigdE";
    if (dynamic_cast<const FlexE*>(&e)) return "FlexE";
    if (dynamic_cast<const CsprE*>(&e)) return "CsprE";
    return "Element";
}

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
