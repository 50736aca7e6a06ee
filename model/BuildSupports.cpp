// Attaches the supports and loads to the built elements, gives them their
// results, and marks the valves that have results.

#include "model/Plant.h"

#include "geometry/elements/ValveElement.h"
#include "model/SupportAttachment.h"

#include <algorithm>

namespace {

// Seismic value v of a support as an item of the seismic-groups category:
// group -v for a negative value, none otherwise, and none for a group the
// category does not have.
std::int16_t seismicItem(std::int32_t v, int itemCount)
{
    if (v >= 0 || v < -itemCount)
        return 0;
    return static_cast<std::int16_t>(-v);
}

} // namespace

void Plant::BuildSupports(const BinFileTables& tables)
{
    // A new file starts without the result marks of the previous one.
    resultState = 0;
    markerFlag = false;
    valveResults = false;

    const SupportResultTable& results = tables.supports.results;
    std::vector<tv::PendingSupport> pending = tv::createSupports(*this, tables);
    supports.reserve(pending.size());
    for (tv::PendingSupport& p : pending) {
        SupportBase* s = AddSupport(std::move(p.support));
        std::int32_t status = 0;
        std::int32_t textPos = 0;
        if (p.resultKind && results.entry(*p.resultKind, p.record, status, textPos)) {
            s->SetFaulty(status);
            s->SetResultText(results.textAt(textPos));
            NoteResultStatus(status, false);
        }
        s->BuildSymbol(SymbolLimit());
    }

    ApplyValveResults(tables);

    Category* groups = FindCategory(CategoryTitle::SeismicGroups);
    if (!groups || !tables.supports.seismicGroups())
        return;
    auto& values = groups->elementValues;
    auto set = [&](std::int32_t i, std::int16_t v) {
        if (i >= 0 && static_cast<std::size_t>(i) < values.size())
            values[static_cast<std::size_t>(i)] = v;
    };
    for (std::size_t k = 0; k < pending.size(); ++k) {
        if (!pending[k].seismicKind)
            continue;
        const std::int16_t item = seismicItem(supports[k]->SeismicValue(), groups->ItemCount());
        const LabelMatches list = ElementsWithLabel(pending[k].label);
        if (!list)
            continue;
        for (std::int32_t i : list) {
            set(i, item);
            // The element that ends at the node carries the group too.
            if (i > 0 && GetElement(i - 1)->Type() != tv::kBranchEnd)
                set(i - 1, item);
        }
    }
}

void Plant::NoteResultStatus(std::int32_t status, bool valve)
{
    if (status == 0)
        return;
    supportResultsPresent = true;
    supportResultsShown = true;
    if (valve) {
        valveResults = true;
        if (resultState == 0)
            resultState = 3;
        else if (resultState == 2)
            resultState = 1;
    } else {
        if (resultState == 0)
            resultState = 2;
        else if (resultState == 3)
            resultState = 1;
    }
    if (status == 1)
        markerFlag = true;
}

void Plant::ApplyValveResults(const BinFileTables& tables)
{
    const SupportResultTable& results = tables.supports.results;
    if (!results.block(SupportResultKind::VALV).present)
        return;
    const GeometryTables& g = tables.geometry;
    const std::int32_t entries = std::min<std::int32_t>(g.entryCount, static_cast<std::int32_t>(g.entryCodes.size()));
    // Element j was created by entry j + 1; the valve's record number is the
    // position in the entry's code.
    for (std::int32_t e = 1; e < entries; ++e) {
        const std::int32_t code = g.entryCodes[static_cast<std::size_t>(e)];
        if (tv::entryType(code) != tv::EntryValve)
            continue;
        auto* fine = dynamic_cast<ValveElement*>(GetElement(e - 1));
        auto* coarse = dynamic_cast<ValveElement*>(GetCoarseElement(e - 1));
        std::int32_t status = 0;
        std::int32_t textPos = 0;
        if (!fine || !coarse || !results.entry(SupportResultKind::VALV, tv::entryPosition(code), status, textPos))
            continue;
        const std::string text = results.textAt(textPos);
        for (ValveElement* v : {fine, coarse}) {
            v->SetResultText(text);
            if (status > 0)
                v->SetResultMarked(true);
        }
        NoteResultStatus(status, true);
    }
}

void Plant::ShowValveMarks()
{
    if (!valveResults)
        return;
    for (std::int32_t i = 0; i < elementCount; ++i)
        for (Element* e : {GetElement(i), GetCoarseElement(i)})
            if (auto* v = dynamic_cast<ValveElement*>(e); v && v->IsResultMarked())
                v->SetDrawn(true);
}

void Plant::ToggleValveMarks()
{
    if (!valveResults)
        return;
    for (std::int32_t i = 0; i < elementCount; ++i)
        for (Element* e : {GetElement(i), GetCoarseElement(i)})
            if (auto* v = dynamic_cast<ValveElement*>(e); v && v->IsResultMarked())
                v->SetDrawn(!v->IsDrawn());
}
