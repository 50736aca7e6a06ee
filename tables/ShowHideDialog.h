#pragma once
// The Show/hide dialog: the items moved to the visible list are shown, the rest
// of the model is hidden ("Show Visible"), or the whole model is shown ("Show All").

#include "model/ShowHide.h"
#include "model/ShowHideRecord.h"
#include "tables/CategoryItemsDialog.h"

namespace tv {

class ShowHideDialog : public CategoryItemsDialog {
    Q_OBJECT
public:
    // `toggles` and `store` may be null (every support kind drawn, nothing remembered).
    ShowHideDialog(Plant& model, const SupportSymbolToggles* toggles, ShowHideStore* store, std::string resultsPath,
                   QWidget* parent);

    bool ShowAllChosen() const;
    void Apply() override;

private:
    const SupportSymbolToggles* toggles;
    ShowHideStore* store;
    std::string resultsPath;
};

} // namespace tv
