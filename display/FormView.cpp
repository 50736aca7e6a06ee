/*
 * Keeps per-form display ratios in three parallel vectors (index, value, text) that stay the same
 * length, one slot per form. HasRatio checks the form index before any setter touches a slot. The
 * auto-ratio functions size the vectors to a form set and derive each index from a form's largest
 * translation in pixels.
 */
#include "display/FormView.h"

#include "model/DisplacementRatios.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tv {

void FormView::Start(std::int32_t count)
{
    // A zero or negative count gives empty vectors.
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    ratioIndices.assign(n, 0);
    ratios.assign(n, 0.0f);
    ratioTexts.assign(n, std::array<char, 20>{});
    // Start resets every slot to zero and selects form 0, or -1 when there are no forms.
    selected = n > 0 ? 0 : -1;
}

void FormView::Fit(std::int32_t count)
{
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    // When the sizes already match, the existing ratios are kept; otherwise resize keeps the old
    // entries and zero-fills any new ones.
    if (ratios.size() == n && ratioIndices.size() == n && ratioTexts.size() == n)
        return;
    ratioIndices.resize(n, 0);
    ratios.resize(n, 0.0f);
    ratioTexts.resize(n, std::array<char, 20>{});
}

std::string FormView::SelectedRatioText() const
{
    if (!HasRatio(selected))
        return std::string();
    const auto& slot = ratioTexts[static_cast<std::size_t>(selected)];
    // strnlen is bounded by the slot size, so the read stops at 20 characters even without a
    // terminator.
    return std::string(slot.data(), strnlen(slot.data(), slot.size()));
}

namespace {

void SetText(std::array<char, 20>& slot, const char* text)
{
    // Zeroing the slot first and copying at most 19 characters keeps its last byte '\0'. A
    // 25-character text keeps its first 19 characters, and a null text leaves the slot empty.
    slot.fill('\0');
    if (text)
        std::strncpy(slot.data(), text, slot.size() - 1);
}

} // namespace

void SetFormRatio(FormView& view, std::int32_t form, std::int32_t index)
{
    if (!view.HasRatio(form))
        return;
    // An index outside the table is clamped to it; for example, -3 becomes 0.
    index = std::clamp(index, 0, kRatioCount - 1);
    const DisplayRatio r = RatioTable()[static_cast<std::size_t>(index)];
    const auto f = static_cast<std::size_t>(form);
    view.ratioIndices[f] = index;
    // The ratio is the table entry's numerator divided by its denominator, computed in float.
    view.ratios[f] = static_cast<float>(r.numerator) / static_cast<float>(r.denominator);
    SetText(view.ratioTexts[f], RatioText(index).c_str());
}

bool StepFormRatio(FormView& view, std::int32_t form, std::int32_t direction)
{
    if (!view.HasRatio(form))
        return false;
    // SetFormRatio clamps the stepped index, so stepping past either end stays at that end.
    SetFormRatio(view, form, SteppedRatioIndex(view.ratioIndices[static_cast<std::size_t>(form)], direction));
    return true;
}

// A free ratio sets only the value and text, so ratioIndices keeps its last table index.
void SetFreeRatio(FormView& view, std::int32_t form, float ratio, const char* text)
{
    if (!view.HasRatio(form))
        return;
    view.ratios[static_cast<std::size_t>(form)] = ratio;
    SetText(view.ratioTexts[static_cast<std::size_t>(form)], text);
}

template <class Set> void SetAutoRatios(const Set& set, FormView& view, double pixelScale, bool zeroCase)
{
    // Each form gets its own index, derived from its largest translation times pixelScale.
    view.Fit(static_cast<std::int32_t>(set.forms.size()));
    for (std::size_t f = 0; f < set.forms.size(); ++f) {
        const float pixels = static_cast<float>(LargestTranslation(set.forms[f]) * pixelScale);
        SetFormRatio(view, static_cast<std::int32_t>(f), AutoRatioIndex(pixels, zeroCase));
    }
}

void SetSharedAutoRatio(const VectorForms& set, FormView& view, double pixelScale)
{
    view.Fit(static_cast<std::int32_t>(set.forms.size()));
    float largest = 0.0f;
    for (const VectorForm& form : set.forms)
        largest = std::max(largest, LargestTranslation(form));
    // A single index comes from the largest translation over all forms and is given to every form;
    // an empty set leaves the vectors empty.
    const std::int32_t index = AutoRatioIndex(static_cast<float>(largest * pixelScale));
    for (std::size_t f = 0; f < set.forms.size(); ++f)
        SetFormRatio(view, static_cast<std::int32_t>(f), index);
}

// Explicit instantiations for the two form-set types used, since the template body lives in this
// file.
template void SetAutoRatios(const VectorForms&, FormView&, double, bool);
template void SetAutoRatios(const ComplexForms&, FormView&, double, bool);

} // namespace tv
