#pragma once
// How the forms of one form set are shown: which form is chosen and each
// form's display ratio. The forms themselves stay with the plant's results;
// the view is part of the user's choice and starts afresh with every read.

#include "model/ResultSets.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

struct FormView {
    std::int32_t selected = -1;                   // -1 while the set has no forms
    std::vector<std::int32_t> ratioIndices;       // each form's entry of the ratio table
    std::vector<float> ratios;                    // the ratio drawn (a swing passes between entries)
    std::vector<std::array<char, 20>> ratioTexts; // its text for the status bar

    // A set of `count` forms: form 0 chosen (none without forms), every
    // ratio 0 until the automatic ratios are set.
    void Start(std::int32_t count);
    // Makes the arrays hold `count` forms when they do not, keeping the choice
    // (for a view that was never started on the set).
    void Fit(std::int32_t count);
    bool HasRatio(std::int32_t form) const
    {
        return form >= 0 && static_cast<std::size_t>(form) < ratios.size() &&
            static_cast<std::size_t>(form) < ratioIndices.size() && static_cast<std::size_t>(form) < ratioTexts.size();
    }
    // The chosen form's ratio text; empty when none is chosen.
    std::string SelectedRatioText() const;
};

// The chosen form of `set` as `view` has it; null when none is chosen.
template <class Set> const auto* SelectedForm(const Set& set, const FormView& view)
{
    const std::int32_t f = view.selected;
    return f >= 0 && static_cast<std::size_t>(f) < set.forms.size() ? &set.forms[static_cast<std::size_t>(f)] : nullptr;
}

// The views of the five form sets of a load case.
struct FormViews {
    FormView displacements;
    FormView accelerations;
    FormView eigen;
    FormView complex;
    FormView frames; // the time history's
};

// Form `form` takes ratio entry `index` (clamped): ratio, index and text.
// Nothing happens for a form outside the view.
void SetFormRatio(FormView& view, std::int32_t form, std::int32_t index);
// The form's ratio moves one step; false for a form outside the view.
bool StepFormRatio(FormView& view, std::int32_t form, std::int32_t direction);
// A ratio between the table's entries, with its text (the swing).
void SetFreeRatio(FormView& view, std::int32_t form, float ratio, const char* text);
// Every form of the set gets the ratio of its own largest translation.
// `zeroCase`: a form that does not move takes 1:10000 (complex forms do not).
template <class Set> void SetAutoRatios(const Set& set, FormView& view, double pixelScale, bool zeroCase);
// Every form gets the ratio of the largest translation over all forms (the
// time-history frames share one ratio).
void SetSharedAutoRatio(const VectorForms& set, FormView& view, double pixelScale);

} // namespace tv
