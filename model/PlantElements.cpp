/*
 * Without cross-sections, walks the elements in order and carries a running radius that each
 * reducer changes and each branch end resets.
 */
#include "model/PlantElements.h"

void PlantElements::ApplyDefaultRadii()
{
    if (hasSections)
        return;
    float r = defaultRadius;
    for (std::int32_t i = 0; i < elementCount; ++i) {
        for (Element* e : {GetElement(i), GetCoarseElement(i)}) {
            if (!e)
                continue;
            // A widening reducer with r = 100 becomes 100 to 200, a narrowing one 100 to 50.
            if (e->Type() == tv::kReducer || e->Type() == tv::kJacketReducer) {
                if (e->GetEndRadius() > e->GetRadius())
                    e->SetRadii(r, 2.0f * r);
                else
                    e->SetRadii(r, r / 2.0f);
            } else {
                e->SetRadius(r);
            }
        }
        // The fine copy alone decides the radius carried to the next element.
        const Element* e = GetElement(i);
        if (!e)
            continue;
        if (e->Type() == tv::kReducer || e->Type() == tv::kJacketReducer)
            r = e->GetEndRadius();
        else if (e->Type() == tv::kBranchEnd)
            r = defaultRadius;
    }
}
