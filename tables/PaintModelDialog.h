#pragma once
// The Selection dialog: the items moved to the visible list are painted in
// their colours ("Paint selected"), or every item of the category ("Paint All"),
// optionally with the colour legend.

#include "model/Painting.h"
#include "tables/CategoryItemsDialog.h"

#include <QColor>

#include <functional>
#include <optional>

class QCheckBox;

namespace tv {

class PaintModelDialog : public CategoryItemsDialog {
    Q_OBJECT
public:
    PaintModelDialog(Plant& model, QWidget* parent);

    bool PaintAllChosen() const;
    QCheckBox* LegendBox() const { return legendBox; }
    void Apply() override;

    // "Change select color...": the current item of the left list, or else of
    // the right one, takes the chosen colour; nothing without a current item.
    void ChangeSelectColour();
    // "Set contrast colors".
    void SetContrastColours();
    // Asks for a colour (the platform colour dialog, starting at white); tests
    // put their own chooser in.
    void SetColourChooser(std::function<std::optional<QColor>()> chooser) { chooseColour = std::move(chooser); }

protected:
    const std::vector<bool>* Applicable() override;
    void Decorate(QListWidgetItem* item, int categoryItem) const override;

private:
    QCheckBox* legendBox = nullptr;
    std::vector<bool> applicable;
    std::function<std::optional<QColor>()> chooseColour;
};

} // namespace tv
