#include "display/StressColours.h"

#include "display/ResultModes.h"

#include "geometry/elements/BendElement.h"
#include "model/Plant.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tv {

namespace {

// Rings and vertices per ring of a coloured element's mesh; false when the mesh
// has no such layout.
bool RingLayout(const Element& e, int vertices, int& rings, int& perRing)
{
    if (e.IsBend()) {
        const auto* bend = dynamic_cast<const BendElement*>(&e);
        rings = bend ? bend->RingCount() : 0;
        if (rings <= 0)
            return false;
        perRing = vertices / rings;
    } else {
        // Tubes and cones: three rings (start, middle, end) and one more vertex.
        rings = 3;
        perRing = (vertices - 1) / 3;
    }
    return perRing > 0;
}

// The element's mesh as it is made without result colours.
void RebuildMesh(const Plant& model, Element& e, bool fine)
{
    model.ApplyMeshDetail(e, fine);
}

// Paints one freshly built copy: the end value over the whole element, then the
// middle value over every ring of a bend but the last, then the begin value on
// the first ring. A part whose value may not be coloured gets the element's own
// colour back (the later, shorter bands would otherwise show an earlier one).
void PaintElement(Element& e, const bool paint[3], const float v[3], const StressScale& scale)
{
    int rings = 0;
    int perRing = 0;
    const int vertices = e.MakeMesh().VertexCount();
    if (vertices == 0 || !RingLayout(e, vertices, rings, perRing))
        return;
    const tv::Rgb own = e.FirstColour();
    const StressRgb base{own.r, own.g, own.b};
    auto band = [&](int k, int lastRing) {
        const StressRgb c = paint[k] ? StressClassColour(std::max(0, StressClass(v[k], scale)), scale) : base;
        e.PaintRings(c.data(), lastRing, perRing);
    };
    band(1, rings - 1);
    if (e.IsBend() && rings >= 2)
        band(2, rings - 2);
    band(0, 0);
}

void RestoreRangeHidden(Plant& model, StressView& view)
{
    for (std::int32_t i : view.rangeHidden)
        for (Element* e : {model.GetElement(i), model.GetCoarseElement(i)})
            if (e)
                e->shown = 1;
    view.rangeHidden.clear();
}

// Every element of a stress type gets its built colours back.
void ResetStressColours(Plant& model)
{
    const std::int32_t n = model.ElementCount();
    for (std::int32_t i = 0; i < n; ++i) {
        Element* fine = model.GetElement(i);
        Element* coarse = model.GetCoarseElement(i);
        if (!fine || !coarse || !isStressType(fine->Type()))
            continue;
        RebuildMesh(model, *fine, true);
        RebuildMesh(model, *coarse, false);
    }
}

std::string TrimmedLabel(const Element* e)
{
    if (!e)
        return std::string();
    std::string label(e->NarrowLabel(), std::strlen(e->NarrowLabel()));
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}

} // namespace

bool ApplyStressCase(Plant& model, ResultChoice& choice, std::int32_t table, const StressOptions& options,
                     const std::optional<StressRange>& range)
{
    if (table < 0 || table >= model.StressTableCount())
        return false;
    SelectBreak(model, choice, -1);
    ShowStressTable(model, choice, table);
    model.SetStressRange(table, range);

    StressView& display = choice.stress;
    display.options = options;
    RestoreRangeHidden(model, display);
    ResetStressColours(model);
    display.scale = ComputeStressScale(model.ElementAccess(), model.ElementStresses(), table, options);

    const std::int32_t n = model.ElementCount();
    for (std::int32_t i = 0; i < n; ++i) {
        Element* fine = model.GetElement(i);
        Element* coarse = model.GetCoarseElement(i);
        if (!fine || !coarse || !StressConsideredType(fine->Type(), options.jacket))
            continue;
        // An element without stress data counts as 0.
        static const StressRecord kNone{};
        const StressRecord* found = model.ElementStresses().At(i, table);
        const StressRecord& r = found ? *found : kNone;
        float v[3];
        bool paint[3];
        for (int k = 0; k < 3; ++k) {
            v[k] = found ? StressValue(r, k, options.calculated) : 0.0f;
            paint[k] = StressClass(v[k], display.scale) >= 0 && (!options.overstressedOnly || r[k] > r[3]);
        }
        // The range filter looks at the element's largest value.
        const float largest = std::max({v[0], v[1], v[2]});
        PaintElement(*fine, paint, v, display.scale);
        PaintElement(*coarse, paint, v, display.scale);
        if (range && fine->shown && !InStressRange(largest, *range)) {
            fine->shown = 0;
            coarse->shown = 0;
            display.rangeHidden.push_back(i);
        }
    }
    return true;
}

void ApplyHelbCase(Plant& model, ResultChoice& choice, std::int32_t index)
{
    ClearStressCase(model, choice);
    SelectBreak(model, choice, index);
    if (choice.selectedBreak < 0)
        return;
    // A new case starts with its marks shown.
    for (const auto& item : model.Breaks()[static_cast<std::size_t>(choice.selectedBreak)]->items) {
        item->shown = true;
        item->hidden = false;
    }
}

bool ToggleHelbMarks(Plant& model, const ResultChoice& choice)
{
    const std::int32_t chosen = choice.selectedBreak;
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= model.Breaks().size())
        return false;
    for (const auto& item : model.Breaks()[static_cast<std::size_t>(chosen)]->items) {
        item->shown = !item->shown;
        item->hidden = !item->shown;
    }
    return true;
}

std::string StressMaxStartLabel(const Plant& model, const ResultChoice& choice)
{
    const std::int32_t i = choice.stress.scale.maxElement - 1;
    return i >= 0 ? TrimmedLabel(model.GetCoarseElement(i)) : std::string();
}

std::string StressMaxEndLabel(const Plant& model, const ResultChoice& choice)
{
    const std::int32_t i = choice.stress.scale.maxElement - 1;
    return i >= 0 ? TrimmedLabel(model.GetCoarseElement(i + 1)) : std::string();
}

void RemoveStressColours(Plant& model, ResultChoice& choice)
{
    RestoreRangeHidden(model, choice.stress);
    ResetStressColours(model);
}

} // namespace tv
