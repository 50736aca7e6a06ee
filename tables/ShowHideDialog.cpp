/*
 * Builds the show/hide dialog on the shared category-items dialog for the Shown flag, with a fixed
 * two-language text table, opened on the model's show/hide category. Apply writes the choice into
 * the model, records it when a store was set, then emits applied.
 */
#include "tables/ShowHideDialog.h"

#include <QRadioButton>

namespace tv {

namespace {

const CategoryItemsDialog::Texts kTexts{
    {"Show/hide dialog", "Показать/скрыть"},
    {"Show All", "Показать все"},
    {"Show Visible", "Показать видимые"},
};

} // namespace

ShowHideDialog::ShowHideDialog(Plant& m, const SupportSymbolToggles* t, ShowHideStore* s, std::string path,
                               QWidget* parent)
    : CategoryItemsDialog(m, ItemFlag::Shown, kTexts, parent), toggles(t), store(s), resultsPath(std::move(path))
{
    Open(model.showHideCategory, model.ShowAll());
}

bool ShowHideDialog::ShowAllChosen() const { return AllChoice()->isChecked(); }

void ShowHideDialog::Apply()
{
    const std::vector<std::string> names = VisibleNames();
    applyShowHide(model, ShowAllChosen(), ChosenCategory(), names, toggles);
    if (store)
        recordShowHide(*store, resultsPath, model, ShowAllChosen(), ChosenCategory(), names.empty());
    emit applied();
}

} // namespace tv
