/*
 * Builds the two status-bar strings of the result displays from the model's display mode. The
 * first is the mode's label followed by the selected form's name. The second is the display ratio
 * of the selected form, read from that form's fixed-size character buffer and cut at its first
 * zero byte. Each label is an English/Russian pair held in BiText, and its str() gives the text
 * that is used.
 */
#include "model/ResultStatusText.h"

#include "model/ResultBaseModel.h"
#include "model/TextLanguage.h"

#include <cstring>

namespace tv {

namespace {

template <class Set> const std::string* formName(const Set& set)
{
    const auto* form = set.Selected();
    return form ? &form->name : nullptr;
}

// Empty when the selected index lies outside the set's count or outside its ratio texts. strnlen
// stops at the buffer's size, so a buffer with no terminating zero is still read only within its
// bounds.
template <class Set> std::string ratioText(const Set& set)
{
    const std::int32_t f = set.selected;
    if (f < 0 || f >= set.count || static_cast<std::size_t>(f) >= set.ratioTexts.size())
        return std::string();
    return std::string(set.ratioTexts[f].data(), strnlen(set.ratioTexts[f].data(), set.ratioTexts[f].size()));
}

} // namespace

// Stress, none and any other mode give an empty text. A mode with no selected form gives its label
// alone.
std::string ResultStatusText(const CResultBaseModel& model)
{
    const std::string* name = nullptr;
    BiText label{"", ""};
    switch (model.ResultDisplayMode()) {
    case ResultDisplacement:
        name = formName(model.Displacements());
        label = {"Status: Displacement - ", "Статус: Перемещение - "};
        break;
    case ResultAcceleration:
        name = formName(model.Accelerations());
        label = {"Status: Acceleration - ", "Статус: Ускорение - "};
        break;
    case ResultEigen:
        name = formName(model.Eigen());
        label = {"Status: EigenForms ", "Статус: Собст. колеб. "};
        break;
    case ResultComplex:
        name = formName(model.Complex());
        label = {"Status: ComplexForms ", "Статус: Комплекс. колеб. "};
        break;
    case ResultTimeHistory:
        name = formName(model.TimeHistory());
        label = {"Status: Time History ", "Статус: Вынужд. колеб. "};
        break;
    default:
        return std::string();
    }
    return label.str() + (name ? *name : std::string());
}

std::string ResultScaleText(const CResultBaseModel& model)
{
    const int mode = model.ResultDisplayMode();
    if (mode == ResultDisplacement || mode == ResultAcceleration) {
        const std::string text =
            ratioText(mode == ResultDisplacement ? model.Displacements() : model.Accelerations());
        if (!text.empty())
            return BiText{"D.Scale: ", "П.масштаб: "}.str() + text;
    } else if (mode == ResultEigen || mode == ResultComplex || mode == ResultTimeHistory) {
        std::string text = mode == ResultEigen     ? ratioText(model.Eigen())
                           : mode == ResultComplex ? ratioText(model.Complex())
                                                   : ratioText(model.TimeHistory());
        // Form modes always show a scale, with --:-- when no ratio text exists. Displacement or
        // acceleration without a ratio fall through to the default text, which starts with a
        // space.
        if (text.empty())
            text = "--:--";
        return BiText{"F.Scale: ", "Масшт. форм: "}.str() + text;
    }
    return BiText{" D.Scale: --:--", " П.масштаб: --:--"}.str();
}

} // namespace tv
