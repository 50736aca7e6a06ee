/*
 * Builds the dump's JSON for a loaded Plant: the document's members, the element list, the
 * supports and the results of the selected load case. documentMembers and resultMembers name each
 * member once and hand it to a sink. TreeSink puts it into an ordered_json object for modelToJson
 * and resultsJson, while StreamSink writes it at once through a JsonStream for writeModelJson.
 * Both outputs therefore carry the same members in the same order. The lists that can be long
 * (elements, supports) go through the sink's array call, so the stream holds only one item's tree
 * at a time.
 */
#include "app/cli/ModelJson.h"

#include "app/cli/JsonNumbers.h"
#include "app/cli/JsonStream.h"
#include "app/cli/ModelStructureJson.h"
#include "app/cli/SupportJson.h"
#include "model/LoadFailureText.h"

#include <algorithm>

namespace tv {

using nlohmann::ordered_json;

namespace {

// Each float goes through jsonFloat, so it prints with the fewest digits that read back to the
// same float32.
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
    // A form's values are flat, and each run of n makes one entry. A trailing run shorter than n
    // is dropped: n 3 with 7 values gives two entries of three, and the seventh value is left out.
    ordered_json forms = ordered_json::array();
    for (std::size_t f = 0; f < set.forms.size(); ++f) {
        const auto& form = set.forms[f];
        ordered_json o;
        o["name"] = form.name;
        // When a largest list is given, each form gets a "largest" member; a form past that list's
        // end gets null.
        if (largest)
            o["largest"] = f < largest->size() ? ordered_json(jsonFloat((*largest)[f])) : ordered_json(nullptr);
        ordered_json values = ordered_json::array();
        const std::size_t per = static_cast<std::size_t>(n);
        for (std::size_t at = 0; at + per <= form.values.size(); at += per)
            values.push_back(floats(form.values.data() + at, n));
        o["values"] = std::move(values);
        forms.push_back(std::move(o));
    }
    // The braces make an object with one member, {"forms": [...]}, not an array.
    return {{"forms", std::move(forms)}};
}

ordered_json stressTablesJson(const Plant& model)
{
    ordered_json tables = ordered_json::array();
    const StressRecords& records = model.ElementStresses();
    // One table per stress table and one row per result position. A position with no record for
    // that table gives null where its seven values would stand.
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

ordered_json breaksJson(const Plant& model)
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

// The document's members go to one of two sinks: a tree (the library's own
// document, for callers that look into it) or a stream (the dump, which never
// holds the whole document). Both see the same members in the same order.
class TreeSink {
public:
    explicit TreeSink(ordered_json& o) : o(o) {}
    template <class T> void member(const char* key, T&& v) { o[key] = std::forward<T>(v); }
    // An array of n items, item(k) giving item k.
    template <class F> void array(const char* key, std::size_t n, F item)
    {
        ordered_json a = ordered_json::array();
        for (std::size_t k = 0; k < n; ++k)
            a.push_back(item(k));
        o[key] = std::move(a);
    }
    // An object whose members fill(sink) adds.
    template <class F> void object(const char* key, F fill)
    {
        // The inner object is filled by a TreeSink of its own and is only then moved in under key.
        ordered_json inner = ordered_json::object();
        TreeSink sink(inner);
        fill(sink);
        o[key] = std::move(inner);
    }

private:
    ordered_json& o;
};

class StreamSink {
public:
    explicit StreamSink(JsonStream& js) : js(js) {}
    template <class T> void member(const char* key, T&& v)
    {
        js.key(key);
        // Every value is wrapped in an ordered_json before it is written, so a bool, a number or a
        // tree comes out as the TreeSink's assignment would hold it.
        js.value(ordered_json(std::forward<T>(v)));
    }
    template <class F> void array(const char* key, std::size_t n, F item)
    {
        js.key(key);
        // The key comes first, then the bracket, then each item as a value of its own; item(k) is
        // called only as the item is written.
        js.beginArray();
        for (std::size_t k = 0; k < n; ++k)
            js.value(item(k));
        js.endArray();
    }
    template <class F> void object(const char* key, F fill)
    {
        js.key(key);
        js.beginObject();
        // The nested sink writes to the same stream, so its members land between the brackets
        // opened just before.
        StreamSink sink(js);
        fill(sink);
        js.endObject();
    }

private:
    JsonStream& js;
};

template <class Sink> void resultMembers(const Plant& model, Sink& s)
{
    // The vector sets carry 3 values per position and the complex set 6; only displacements and
    // accelerations come with their largest values.
    s.member("displacements", formsJson(model.Displacements(), 3, &model.DisplacementLargest()));
    s.member("accelerations", formsJson(model.Accelerations(), 3, &model.AccelerationLargest()));
    s.member("eigen", formsJson(model.Eigen(), 3, nullptr));
    s.member("complex", formsJson(model.Complex(), 6, nullptr));
    s.member("timeHistory", formsJson(model.TimeHistory(), 3, nullptr));
    s.member("stressTables", stressTablesJson(model));
    s.member("breaks", breaksJson(model));
}

// The order of the calls here is the order of keys in both outputs: JsonStream writes as it goes,
// and ordered_json keeps insertion order.
template <class Sink> void documentMembers(const Plant& model, bool loaded, Sink& s)
{
    s.member("ok", loaded);
    const std::string& message = model.LastMessage();
    // An empty last message is written as null, not as an empty string.
    s.member("message", message.empty() ? ordered_json(nullptr) : ordered_json(message));
    // What a load that stood could not read: a file cut short, damaged results.
    ordered_json warnings = ordered_json::array();
    for (const std::string& w : model.LoadWarnings())
        warnings.push_back(w);
    s.member("warnings", std::move(warnings));
    // A negative element count gives an empty array.
    s.array("elements", static_cast<std::size_t>(std::max(model.ElementCount(), 0)),
            [&](std::size_t i) { return elementJson(model, static_cast<std::int32_t>(i)); });
    s.member("branchStarts", branchStartsJson(model));
    s.array("supports", model.Supports().size(), [&](std::size_t k) { return supportJson(*model.Supports()[k]); });
    s.member("tees", teesJson(model));
    s.member("categories", categoriesJson(model));
    s.member("loadCases", loadCasesJson(model));
    // Without a results block, selectedLoadCase is -1.
    s.member("selectedLoadCase", model.ResultsBlockFound() ? model.SelectedLoadCase() : -1);
    s.object("results", [&](auto& inner) { resultMembers(model, inner); });
}

} // namespace

ordered_json loadCasesJson(const Plant& model)
{
    ordered_json list = ordered_json::array();
    for (const auto& name : model.LoadCases())
        list.push_back(name);
    return list;
}

ordered_json resultsJson(const Plant& model)
{
    ordered_json r = ordered_json::object();
    TreeSink sink(r);
    resultMembers(model, sink);
    return r;
}

ordered_json modelToJson(const Plant& model, bool loaded)
{
    ordered_json doc = ordered_json::object();
    TreeSink sink(doc);
    documentMembers(model, loaded, sink);
    return doc;
}

// The outer object is opened here rather than by a sink, so that "failure" can follow the members
// of documentMembers as the last member before the object is closed.
void writeModelJson(const Plant& model, bool loaded, const std::string* failure, std::ostream& out)
{
    JsonStream js(out);
    js.beginObject();
    StreamSink sink(js);
    documentMembers(model, loaded, sink);
    if (failure)
        sink.member("failure", *failure);
    js.endObject();
}

} // namespace tv
