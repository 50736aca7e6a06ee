/*
 * Turns the model's structure into JSON values for the dump: one object per element, plus lists of
 * branch starts, tees and categories. Floats pass through jsonFloat, and labels and names pass
 * through ansiToUtf8.
 */
#include "app/cli/ModelStructureJson.h"

#include "app/cli/JsonNumbers.h"
#include "geometry/elements/Elements.h"
#include "resultsfile/TextCodec.h"

namespace tv {

using nlohmann::ordered_json;

namespace {

ordered_json vec(const Vec3& v) { return {jsonFloat(v.x), jsonFloat(v.y), jsonFloat(v.z)}; }

} // namespace

// i must lie within the element count, because GetElement's result is dereferenced without a
// check.
ordered_json elementJson(const Plant& model, std::int32_t i)
{
    const Element& e = *model.GetElement(i);
    ordered_json o;
    o["index"] = i;
    o["type"] = e.Type();
    o["class"] = ElementClassName(e);
    o["label"] = ansiToUtf8(e.NarrowLabel());
    o["start"] = vec(e.Start());
    o["end"] = vec(e.EndPoint());
    o["direction"] = vec(e.Direction());
    o["length"] = jsonFloat(e.GetLength());
    o["axialLength"] = jsonFloat(e.GetAxialLength());
    o["radius"] = jsonFloat(e.GetRadius());
    o["endRadius"] = jsonFloat(e.GetEndRadius());
    o["sizeMeasure"] = jsonFloat(e.GetSizeMeasure());
    o["teeCode"] = e.TeeCode();
    o["name"] = ansiToUtf8(ElementName(e));
    // Only bend elements get the mitre members. mitreCount is -1 for a bend that is not mitred,
    // and bendRadius repeats the end radius.
    if (const auto* bend = dynamic_cast<const BendElement*>(&e)) {
        o["mitred"] = bend->IsMitred();
        o["mitreCount"] = bend->IsMitred() ? bend->MitreCount() : -1;
        o["bendRadius"] = jsonFloat(bend->GetEndRadius());
    }
    ordered_json values = ordered_json::array();
    // One value per category, in category order. A category whose elementValues holds no entry i
    // gives 0 for this element.
    for (const auto& c : model.Categories())
        values.push_back(static_cast<std::size_t>(i) < c->elementValues.size()
                             ? c->elementValues[static_cast<std::size_t>(i)]
                             : 0);
    o["categories"] = std::move(values);
    return o;
}

ordered_json branchStartsJson(const Plant& model)
{
    ordered_json list = ordered_json::array();
    for (std::int32_t s : model.BranchStarts())
        list.push_back(s);
    return list;
}

ordered_json teesJson(const Plant& model)
{
    ordered_json list = ordered_json::array();
    for (const auto& tee : model.Tees())
        list.push_back({{"label", ansiToUtf8(tee->Label())}, {"position", vec(tee->Position())}, {"size", jsonFloat(tee->Size())}});
    return list;
}

ordered_json categoriesJson(const Plant& model)
{
    ordered_json list = ordered_json::array();
    for (const auto& c : model.Categories()) {
        ordered_json items = ordered_json::array();
        // Items are read by index up to ItemCount, so itemNames and itemColours must each hold at
        // least that many entries.
        for (int k = 0; k < c->ItemCount(); ++k)
            items.push_back({{"name", c->itemNames[static_cast<std::size_t>(k)]},
                             {"colour", c->itemColours[static_cast<std::size_t>(k)]}});
        list.push_back({{"title", c->Title()}, {"items", std::move(items)}});
    }
    return list;
}

} // namespace tv
