#pragma once
// The common body of the show/hide and painting dialogs: a category box, the
// radio pair, the name filter, the diameter range of the sections category and
// the hidden (left) and visible (right) item lists with the moves between them.

#include "model/Plant.h"
#include "model/ItemFilter.h"
#include "text/TextLanguage.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace tv {

class CategoryItemsDialog : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        BiText title, allChoice, listedChoice;
    };
    CategoryItemsDialog(Plant& model, ItemFlag flag, const Texts& texts, QWidget* parent);

    QComboBox* CategoryBox() const { return categoryBox; }
    QLineEdit* FilterEdit() const { return filterEdit; }
    QLineEdit* FromEdit() const { return fromEdit; }
    QLineEdit* ToEdit() const { return toEdit; }
    QListWidget* HiddenList() const { return leftList; }
    QListWidget* VisibleList() const { return rightList; }
    QRadioButton* AllChoice() const { return allRadio; }
    QRadioButton* ListedChoice() const { return listedRadio; }
    // Whether the range controls are shown (the sections category only).
    bool RangeShown() const;

    int ChosenCategory() const;
    // The texts of the visible list, in list order.
    std::vector<std::string> VisibleNames() const;

    // The moves; each selects the second radio choice and refills the lists.
    void ShowSelected();
    void ShowAllListed();
    void HideSelected();
    void HideAll();
    void InvertAll();

    // Applies the dialog's choice to the model ("Apply").
    virtual void Apply() = 0;
    // "OK", Esc and the Close box: apply, then close (the dialog deletes itself).
    void done(int r) override;

signals:
    // The model was changed by an apply: the views redraw.
    void applied();

protected:
    // The opening state: the remembered category (0 when none) and radio choice.
    void Open(int category, bool allChoice);
    // Refills both lists from the category's flags, the filter and the range.
    void FillLists();
    // The items the lists may hold; null for every item.
    virtual const std::vector<bool>* Applicable() { return nullptr; }
    // Gives a listed item its decoration (the painting dialog's swatch).
    virtual void Decorate(QListWidgetItem* /*item*/, int /*categoryItem*/) const {}
    // The category currently chosen, null when none.
    Category* CurrentCategory() const;
    // The current item of the left list, or else of the right list; -1 for none.
    int CurrentItem() const;
    QVBoxLayout* ExtraArea() const { return extraArea; }
    Plant& model;

private:
    void OnCategoryChanged();
    std::vector<std::string> SelectedNames(QListWidget* list) const;

    ItemFlag flag;
    QComboBox* categoryBox = nullptr;
    QRadioButton* allRadio = nullptr;
    QRadioButton* listedRadio = nullptr;
    QLineEdit* filterEdit = nullptr;
    QLabel* rangeLabel = nullptr;
    QLabel* fromLabel = nullptr;
    QLabel* toLabel = nullptr;
    QLineEdit* fromEdit = nullptr;
    QLineEdit* toEdit = nullptr;
    QListWidget* leftList = nullptr;
    QListWidget* rightList = nullptr;
    QPushButton* showButton = nullptr;
    QPushButton* showAllButton = nullptr;
    QPushButton* hideButton = nullptr;
    QPushButton* hideAllButton = nullptr;
    QVBoxLayout* extraArea = nullptr;
    bool closing = false;
};

} // namespace tv
