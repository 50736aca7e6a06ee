/*
 * Doubles or halves the drawn sizes of the model: element radii, support sizes with their symbols
 * rebuilt, and the default pipe radius.
 */
#include "model/DiameterScale.h"

#include "model/Plant.h"

namespace tv {

void ScaleDiameters(Plant& model, bool up)
{
    const float factor = up ? 2.0f : 0.5f;
    for (int i = 0; i < model.ElementCount(); ++i) {
        // Both the element and its coarse copy change, and either may be null.
        for (Element* e : {model.GetElement(i), model.GetCoarseElement(i)}) {
            if (!e)
                continue;
            if (up)
                e->GrowRadius();
            else
                e->ShrinkRadius();
        }
    }
    for (const auto& s : model.Supports()) {
        s->SetSize(s->Size() * factor);
        s->BuildSymbol(model.SymbolLimit());
    }
    // Only the default radius changes; the other mesh settings are passed back as they are.
    model.SetMeshSettings(model.SideCount(), model.BendSegmentCount(), model.DefaultRadius() * factor, model.ValvesAsBow());
}

} // namespace tv
