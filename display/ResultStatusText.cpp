/*
 * Builds the status-bar texts from the display mode, each one an English and Russian pair passed
 * through BiText::str. The form name comes from the set's view through SelectedForm.
 * ModelStatusText hands form displays to ResultStatusText, and the ratio text comes from the shown
 * view's SelectedRatioText.
 */
#include "display/ResultStatusText.h"

#include "model/Plant.h"
#include "model/PlantResults.h"
#include "text/TextLanguage.h"

namespace tv {

namespace {

template <class Set> const std::string* FormName(const Set& set, const FormView& view)
{
    // Null when the view has no chosen form or its index is outside the set.
    const auto* form = SelectedForm(set, view);
    return form ? &form->name : nullptr;
}

} // namespace

std::string ResultStatusText(const PlantResults& model, const ResultChoice& choice)
{
    const std::string* name = nullptr;
    BiText label{"", ""};
    switch (choice.mode) {
    case ResultDisplacement:
        name = FormName(model.Displacements(), choice.forms.displacements);
        label = {"Status: Displacement - ", "Статус: Перемещение - "};
        break;
    case ResultEigen:
        name = FormName(model.Eigen(), choice.forms.eigen);
        label = {"Status: EigenForms ", "Статус: Собст. колеб. "};
        break;
    case ResultComplex:
        name = FormName(model.Complex(), choice.forms.complex);
        label = {"Status: ComplexForms ", "Статус: Комплекс. колеб. "};
        break;
    case ResultTimeHistory:
        name = FormName(model.TimeHistory(), choice.forms.frames);
        label = {"Status: Time History ", "Статус: Вынужд. колеб. "};
        break;
    // Acceleration forms land here, so they get no form status.
    default:
        return std::string();
    }
    // A missing name, as with no form chosen, leaves the label alone.
    return label.str() + (name ? *name : std::string());
}

std::string ModelStatusText(const Plant& model, const ResultChoice& choice)
{
    // An empty model shows the piping text whatever the mode.
    if (model.ElementCount() == 0)
        return BiText{" Status: Piping", " Статус: Трубопровод"}.str();
    const int mode = choice.mode;
    if (mode == ResultStress) {
        const auto& tables = model.StressTables();
        const std::int32_t t = choice.stressTable;
        // A table index outside the list gives an empty title after the label.
        const std::string name = t >= 0 && static_cast<std::size_t>(t) < tables.size() ? tables[t].title : "";
        return BiText{"Status: (Stress) ", "Статус: (Напряжение) "}.str() + name;
    }
    // Acceleration falls through to the paint category text, the same as having no display.
    if (mode != ResultNone && mode != ResultAcceleration)
        return ResultStatusText(model, choice);
    // Without a deformed shape the pane tells what the model is painted by.
    if (model.Categories().empty())
        return BiText{"Status: ", "Статус: "}.str();
    const int c = model.paintCategory;
    // A paint category outside the list gives the same piping text as an empty model.
    if (c < 0 || static_cast<std::size_t>(c) >= model.Categories().size())
        return BiText{" Status: Piping", " Статус: Трубопровод"}.str();
    return BiText{"Status: (Sel.: ", "Статус: (Выдел.: "}.str() + model.Categories()[c]->Title() + ")";
}

std::string ResultScaleText(const PlantResults& model, const ResultChoice& choice)
{
    const int mode = choice.mode;
    // The acceleration forms are drawn at a scale of their own, but the pane
    // keeps to displacements as it does with nothing shown.
    if (mode == ResultDisplacement) {
        const std::string text = choice.forms.displacements.SelectedRatioText();
        // A displacement form without ratio text falls through to the placeholder with the leading
        // space.
        if (!text.empty())
            return BiText{"D.Scale: ", "П.масштаб: "}.str() + text;
    } else if (mode == ResultEigen || mode == ResultComplex || mode == ResultTimeHistory) {
        std::string text = mode == ResultEigen ? choice.forms.eigen.SelectedRatioText()
            : mode == ResultComplex            ? choice.forms.complex.SelectedRatioText()
                                               : choice.forms.frames.SelectedRatioText();
        // The form displays always show their label, with --:-- standing in for a missing ratio.
        if (text.empty())
            text = "--:--";
        return BiText{"F.Scale: ", "Масшт. форм: "}.str() + text;
    }
    return BiText{" D.Scale: --:--", " П.масштаб: --:--"}.str();
}

} // namespace tv
