#include "app/cli/ModelJson.h"

#include "app/cli/JsonNumbers.h"
#include "app/cli/ModelStructureJson.h"
#include "app/cli/SupportJson.h"
#include "model/LoadFailureText.h"

namespace tv {

using nlohmann::ordered_json;

namespace {

ordered_json floats(const float* v, int n)
{
    ordered_json a = ordered_json::array();
    for (int i = 0; i < n; ++i)
        a.push_back(jsonFloat(v[i]));
    return a;
}

ordered_json floats(const std::array<float, 3>& v) { return floats(v.data(), 3); }

// One entry per element position: the `n` values the form holds for it.
template <class Set> ordered_json formsJson(const Set& set, int n, const std::vector<float>* largest)
{
    ordered_json forms = ordered_json::array();
    for (std::size_t f = 0; f < set.forms.size(); ++f) {
        const auto& form = set.forms[f];
        ordered_json o;
        o["name"] = form.name;
        if (largest)
            o["largest"] = f < largest->size() ? ordered_json(jsonFloat((*largest)[f])) : ordered_json(nullptr);
        ordered_json values = ordered_json::array();
        const std::size_t per = static_cast<std::size_t>(n);
        for (std::size_t at = 0; at + per <= form.values.size(); at += per)
            values.push_back(floats(form.values.data() + at, n));
        o["values"] = std::move(values);
        forms.push_back(std::move(o));
    }
    return {{"forms", std::move(forms)}};
}

ordered_json stressTablesJson(const CModel& model)
{
    ordered_json tables = ordered_json::array();
    const StressRecords& records = model.ElementStresses();
    for (std::int32_t k = 0; k < model.StressTableCount(); ++k) {
        const StressTable& t = model.StressTables()[k];
        ordered_json rows = ordered_json::array();
        for (std::int32_t j = 0; j < model.ResultPositionCount(); ++j) {
            const StressRecord* r = records.At(j, k);
            rows.push_back(r ? floats(r->data(), 7) : ordered_json(nullptr));
        }
        tables.push_back({{"title", t.title}, {"warning", t.warning}, {"records", std::move(rows)}});
    }
    return tables;
}

ordered_json breaksJson(const CModel& model)
{
    ordered_json breaks = ordered_json::array();
    for (const auto& helb : model.Breaks()) {
        ordered_json items = ordered_json::array();
        for (const auto& item : helb->items)
            items.push_back({{"kind", item->kind},
                             {"element", item->element},
                             {"name", item->name},
                             {"position", floats(item->position)},
                             {"colour", floats(item->colour)}});
        breaks.push_back({{"title", helb->title}, {"items", std::move(items)}});
    }
    return breaks;
}

} // namespace

ordered_json loadCasesJson(const CModel& model)
{
    ordered_json list = ordered_json::array();
    for (const auto& name : model.LoadCases())
        list.push_back(name);
    return list;
}

ordered_json resultsJson(const CModel& model)
{
    ordered_json r;
    r["displacements"] = formsJson(model.Displacements(), 3, &model.DisplacementLargest());
    r["accelerations"] = formsJson(model.Accelerations(), 3, &model.AccelerationLargest());
    r["eigen"] = formsJson(model.Eigen(), 3, nullptr);
    r["complex"] = formsJson(model.Complex(), 6, nullptr);
    r["timeHistory"] = formsJson(model.TimeHistory(), 3, nullptr);
    r["stressTables"] = stressTablesJson(model);
    r["breaks"] = breaksJson(model);
    return r;
}

nlohmann::ordered_json modelToJson(const CModel& model, bool loaded)
{
    ordered_json doc;
    doc["ok"] = loaded;
    const std::string& message = model.LastMessage();
    doc["message"] = message.empty() ? ordered_json(nullptr) : ordered_json(message);
    // What a load that stood could not read: a file cut short, damaged results.
    ordered_json warnings = ordered_json::array();
    for (const std::string& w : model.LoadWarnings())
        warnings.push_back(w);
    doc["warnings"] = std::move(warnings);
    doc["elements"] = elementsJson(model);
    doc["branchStarts"] = branchStartsJson(model);
    doc["supports"] = supportsJson(model);
    doc["tees"] = teesJson(model);
    doc["categories"] = categoriesJson(model);
    doc["loadCases"] = loadCasesJson(model);
    doc["selectedLoadCase"] = model.ResultsBlockFound() ? model.SelectedLoadCase() : -1;
    doc["results"] = resultsJson(model);
    return doc;
}

} // namespace tv
