/*
 * Builds the shared body of the show/hide dialogs and keeps its two lists in step with the chosen
 * category's item flags. Every change of category, filter or range text refills both lists through
 * FillLists, which takes the left (hidden) and right (visible) item indexes from fillItemLists;
 * each list entry carries its category index as Qt::UserRole data. The move buttons change the
 * flags by item name through setNamedItems, clearAllItems and invertAllItems, select the second
 * radio choice and refill the lists. Subclasses supply Apply and may narrow the items with
 * Applicable or decorate entries with Decorate; closing the dialog by any route applies once and
 * then deletes it.
 */
#include "tables/CategoryItemsDialog.h"

#include "model/ItemMoves.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tv {

namespace {

const BiText kCategory{"Category:", "Категория:"};
const BiText kFilter{"Filter:", "Фильтр:"};
const BiText kRange{"Filter by diameters: ", "Фильтр по диаметрам: "};
const BiText kFrom{"From: ", "От: "};
const BiText kTo{"To: ", "До: "};
const BiText kHidden{"Hidden:", "Скрытые:"};
const BiText kVisible{"Visible:", "Видимые:"};
const BiText kShow{"Show ->", "Показать ->"};
const BiText kShowAll{"Show All ->", "Показать все ->"};
const BiText kHide{"<-  Hide", "<-  Скрыть"};
const BiText kHideAll{"<-  Hide All", "<-  Скрыть все"};
const BiText kApply{"Apply", "Применить"};

QString q(const BiText& t) { return QString::fromUtf8(t.get()); }

} // namespace

CategoryItemsDialog::CategoryItemsDialog(Plant& m, ItemFlag f, const Texts& texts, QWidget* parent)
    : QDialog(parent), model(m), flag(f)
{
    // Modeless: the other windows stay usable while the dialog is open.
    setModal(false);
    setWindowTitle(q(texts.title));

    categoryBox = new QComboBox(this);
    // The combo box index equals the index into model.Categories(); CurrentCategory relies on this
    // to map the choice back to a category.
    for (const auto& c : model.Categories())
        categoryBox->addItem(QString::fromStdString(c->Title()));
    allRadio = new QRadioButton(q(texts.allChoice), this);
    listedRadio = new QRadioButton(q(texts.listedChoice), this);
    // The group makes the two radio buttons exclusive.
    auto* radios = new QButtonGroup(this);
    radios->addButton(allRadio);
    radios->addButton(listedRadio);
    filterEdit = new QLineEdit(this);
    filterEdit->setMaxLength(256);
    rangeLabel = new QLabel(q(kRange), this);
    fromLabel = new QLabel(q(kFrom), this);
    toLabel = new QLabel(q(kTo), this);
    fromEdit = new QLineEdit(this);
    toEdit = new QLineEdit(this);
    leftList = new QListWidget(this);
    rightList = new QListWidget(this);
    // Several entries can be selected at once for Show and Hide.
    for (QListWidget* list : {leftList, rightList})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    showButton = new QPushButton(q(kShow), this);
    showAllButton = new QPushButton(q(kShowAll), this);
    hideButton = new QPushButton(q(kHide), this);
    hideAllButton = new QPushButton(q(kHideAll), this);
    auto* invertButton = new QPushButton(QStringLiteral("<->"), this);
    auto* applyButton = new QPushButton(q(kApply), this);
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    // Apply is the default button, so Enter in a line edit applies. The other buttons have
    // autoDefault turned off so that focusing one of them does not take over Enter.
    applyButton->setDefault(true);
    for (QPushButton* b : {showButton, showAllButton, hideButton, hideAllButton, invertButton, okButton})
        b->setAutoDefault(false);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(q(kCategory), this), 0, 0);
    top->addWidget(categoryBox, 0, 1, 1, 3);
    top->addWidget(allRadio, 1, 0, 1, 2);
    top->addWidget(listedRadio, 1, 2, 1, 2);
    top->addWidget(new QLabel(q(kFilter), this), 2, 0);
    top->addWidget(filterEdit, 2, 1, 1, 3);
    top->addWidget(rangeLabel, 3, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(fromLabel);
    range->addWidget(fromEdit);
    range->addWidget(toLabel);
    range->addWidget(toEdit);
    top->addLayout(range, 3, 1, 1, 3);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(q(kHidden), this));
    left->addWidget(leftList);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* b : {showButton, showAllButton, hideButton, hideAllButton, invertButton})
        middle->addWidget(b);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(q(kVisible), this));
    right->addWidget(rightList);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(middle);
    lists->addLayout(right, 1);

    // An empty area between the lists and the bottom buttons, where subclasses add their own
    // controls through ExtraArea.
    extraArea = new QVBoxLayout;
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(applyButton);
    bottom->addWidget(okButton);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(lists, 1);
    all->addLayout(extraArea);
    all->addLayout(bottom);

    connect(categoryBox, &QComboBox::currentIndexChanged, this, [this] { OnCategoryChanged(); });
    for (QLineEdit* e : {filterEdit, fromEdit, toEdit})
        connect(e, &QLineEdit::textChanged, this, [this] { FillLists(); });
    connect(showButton, &QPushButton::clicked, this, &CategoryItemsDialog::ShowSelected);
    connect(showAllButton, &QPushButton::clicked, this, &CategoryItemsDialog::ShowAllListed);
    connect(hideButton, &QPushButton::clicked, this, &CategoryItemsDialog::HideSelected);
    connect(hideAllButton, &QPushButton::clicked, this, &CategoryItemsDialog::HideAll);
    connect(invertButton, &QPushButton::clicked, this, &CategoryItemsDialog::InvertAll);
    connect(leftList, &QListWidget::itemDoubleClicked, this, [this] { ShowSelected(); });
    connect(rightList, &QListWidget::itemDoubleClicked, this, [this] { HideSelected(); });
    connect(applyButton, &QPushButton::clicked, this, [this] { Apply(); });
    // OK stands for closing: it applies and closes like Esc and the Close box.
    connect(okButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Signals are blocked while the index is set, so OnCategoryChanged runs only once, after the radio
// choice is set. An index out of range falls back to 0, or to -1 when the box is empty; for
// example, category 7 with five categories opens category 0.
void CategoryItemsDialog::Open(int category, bool allChoice)
{
    const int n = categoryBox->count();
    {
        const QSignalBlocker block(categoryBox);
        categoryBox->setCurrentIndex(category >= 0 && category < n ? category : (n > 0 ? 0 : -1));
    }
    (allChoice ? allRadio : listedRadio)->setChecked(true);
    OnCategoryChanged();
}

// All five range widgets are hidden and shown together, so the label alone is enough to check.
bool CategoryItemsDialog::RangeShown() const { return !rangeLabel->isHidden(); }

int CategoryItemsDialog::ChosenCategory() const { return categoryBox->currentIndex(); }

Category* CategoryItemsDialog::CurrentCategory() const
{
    const int i = ChosenCategory();
    const auto& list = model.Categories();
    // An index of -1 (an empty box) or one past the end gives null, and every move checks for
    // that.
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

void CategoryItemsDialog::OnCategoryChanged()
{
    const bool range = ChosenCategory() == kDiameterCategory;
    for (QWidget* w : std::initializer_list<QWidget*>{rangeLabel, fromLabel, toLabel, fromEdit, toEdit})
        w->setHidden(!range);
    FillLists();
}

void CategoryItemsDialog::FillLists()
{
    // The lists are cleared first, so with no category both stay empty and the buttons below are
    // disabled.
    leftList->clear();
    rightList->clear();
    Category* c = CurrentCategory();
    if (c) {
        const NamePattern pattern(filterEdit->text().toStdString());
        // The range is parsed on every refill, but it is passed on only when the diameter category
        // is chosen; other categories get null.
        const DiameterRange range =
            DiameterRange::Parse(fromEdit->text().toStdString(), toEdit->text().toStdString());
        const ItemLists lists = fillItemLists(*c, flag, pattern, ChosenCategory() == kDiameterCategory ? &range : nullptr,
                                              Applicable());
        auto add = [&](QListWidget* list, const std::vector<int>& items) {
            for (int i : items) {
                // i indexes c->itemNames. The UserRole data lets CurrentItem map an entry back to
                // this index.
                auto* item = new QListWidgetItem(QString::fromStdString(c->itemNames[static_cast<std::size_t>(i)]), list);
                item->setData(Qt::UserRole, i);
                // The full name as a tip only when the list is too narrow for it.
                const QFontMetrics fm(list->font());
                // A tip is added when the text plus one average character is wider than the
                // viewport. For example, with a 200 px viewport, a 195 px text and a 7 px average
                // character, 202 > 200 gives a tip, cut to the first 80 characters.
                if (list->viewport()->width() < fm.horizontalAdvance(item->text()) + fm.averageCharWidth())
                    item->setToolTip(item->text().left(80));
                Decorate(item, i);
            }
        };
        add(leftList, lists.left);
        add(rightList, lists.right);
    }
    // Each move button is enabled only when the list it moves from has entries.
    showButton->setEnabled(leftList->count() > 0);
    showAllButton->setEnabled(leftList->count() > 0);
    hideButton->setEnabled(rightList->count() > 0);
    hideAllButton->setEnabled(rightList->count() > 0);
}

std::vector<std::string> CategoryItemsDialog::SelectedNames(QListWidget* list) const
{
    std::vector<std::string> names;
    // The model is updated by name, so the selection is read as entry texts, not as indexes.
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->isSelected())
            names.push_back(list->item(r)->text().toStdString());
    return names;
}

std::vector<std::string> CategoryItemsDialog::VisibleNames() const
{
    std::vector<std::string> names;
    for (int r = 0; r < rightList->count(); ++r)
        names.push_back(rightList->item(r)->text().toStdString());
    return names;
}

int CategoryItemsDialog::CurrentItem() const
{
    // The left list is checked first, so its current item wins even when the right list also has
    // one.
    for (QListWidget* list : {leftList, rightList})
        if (QListWidgetItem* item = list->currentItem())
            return item->data(Qt::UserRole).toInt();
    return -1;
}

void CategoryItemsDialog::ShowSelected()
{
    Category* c = CurrentCategory();
    if (!c)
        return;
    // The old row and the new count go to keptListIndex, so the current row stays near where it
    // was. NoUpdate moves the current row without selecting it.
    const int current = leftList->currentRow();
    setNamedItems(*c, flag, SelectedNames(leftList), true);
    listedRadio->setChecked(true);
    FillLists();
    leftList->setCurrentRow(keptListIndex(current, leftList->count()), QItemSelectionModel::NoUpdate);
}

void CategoryItemsDialog::ShowAllListed()
{
    Category* c = CurrentCategory();
    if (!c)
        return;
    // Takes only the entries the left list shows, that is, those that pass the filter and range,
    // not every hidden item of the category.
    std::vector<std::string> names;
    for (int r = 0; r < leftList->count(); ++r)
        names.push_back(leftList->item(r)->text().toStdString());
    setNamedItems(*c, flag, names, true);
    listedRadio->setChecked(true);
    FillLists();
}

void CategoryItemsDialog::HideSelected()
{
    Category* c = CurrentCategory();
    if (!c)
        return;
    const int current = rightList->currentRow();
    setNamedItems(*c, flag, SelectedNames(rightList), false);
    listedRadio->setChecked(true);
    FillLists();
    rightList->setCurrentRow(keptListIndex(current, rightList->count()), QItemSelectionModel::NoUpdate);
}

void CategoryItemsDialog::HideAll()
{
    // With no category the flags are left alone, but the radio choice still switches and the lists
    // are refilled.
    if (Category* c = CurrentCategory())
        clearAllItems(*c, flag);
    listedRadio->setChecked(true);
    FillLists();
}

void CategoryItemsDialog::InvertAll()
{
    if (Category* c = CurrentCategory())
        invertAllItems(*c, flag);
    listedRadio->setChecked(true);
    FillLists();
}

void CategoryItemsDialog::done(int r)
{
    // The flag makes Apply run at most once, however many times done is called.
    if (!closing) {
        closing = true;
        Apply();
    }
    QDialog::done(r);
    // Closed means gone, whether or not it was ever shown.
    deleteLater();
}

} // namespace tv
