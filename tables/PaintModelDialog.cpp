/*
 * Adds painting to the category-items dialog. A legend box and two colour buttons sit in its extra
 * area, and each list entry gets a swatch in its item's colour. Apply hands the chosen category,
 * the Paint All choice, the legend choice and the visible names to applyPainting. Colour changes
 * edit the current category's itemColours in place, then refill the lists so the swatches follow.
 */
#include "tables/PaintModelDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tv {

namespace {

const CategoryItemsDialog::Texts kTexts{
    {"Selection...", "Выделение..."},
    {"Paint All", "Раскрасить все"},
    {"Paint selected", "Раскрасить выбранные"},
};
const BiText kLegend{"Show colors legend", "Показать легенду цветов"};
const BiText kChangeColour{"Change\nselect color...", "Изменить\nцвет выделения..."};
const BiText kContrast{"Set contrast colors", "Контрастные цвета"};

// Colours are kept as one integer with red in the low byte, green in the next and blue in the
// third; e.g. red 255 and blue 16 give 0x1000FF.
QColor fromColourRef(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::int32_t toColourRef(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

} // namespace

PaintModelDialog::PaintModelDialog(Plant& m, QWidget* parent) : CategoryItemsDialog(m, ItemFlag::Painted, kTexts, parent)
{
    legendBox = new QCheckBox(QString::fromUtf8(kLegend.get()), this);
    legendBox->setChecked(model.ShowLegend());
    auto* changeButton = new QPushButton(QString::fromUtf8(kChangeColour.get()), this);
    auto* contrastButton = new QPushButton(QString::fromUtf8(kContrast.get()), this);
    // With auto-default off, focus never makes them the default button, so Enter keeps its meaning
    // in the dialog.
    for (QPushButton* b : {changeButton, contrastButton})
        b->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(legendBox);
    row->addStretch();
    row->addWidget(changeButton);
    row->addWidget(contrastButton);
    ExtraArea()->addLayout(row);
    connect(changeButton, &QPushButton::clicked, this, &PaintModelDialog::ChangeSelectColour);
    connect(contrastButton, &QPushButton::clicked, this, &PaintModelDialog::SetContrastColours);
    // The default chooser. A cancelled colour dialog returns an invalid colour, which becomes no
    // choice.
    chooseColour = [this]() -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(Qt::white, this);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    // Called after the extra controls and the chooser are in place.
    Open(model.paintCategory, model.PaintAll());
}

bool PaintModelDialog::PaintAllChosen() const { return AllChoice()->isChecked(); }

const std::vector<bool>* PaintModelDialog::Applicable()
{
    // Recomputed on each call and held in a member, so the returned pointer stays valid after the
    // call returns.
    applicable = applicableItems(model, ChosenCategory());
    return &applicable;
}

void PaintModelDialog::Decorate(QListWidgetItem* item, int categoryItem) const
{
    const Category* c = CurrentCategory();
    // Without a category, or with an item beyond the colour table, the entry gets no swatch.
    if (!c || categoryItem < 0 || static_cast<std::size_t>(categoryItem) >= c->itemColours.size())
        return;
    QPixmap swatch(24, 12);
    swatch.fill(fromColourRef(c->itemColours[static_cast<std::size_t>(categoryItem)]));
    item->setIcon(QIcon(swatch));
}

void PaintModelDialog::Apply()
{
    applyPainting(model, PaintAllChosen(), legendBox->isChecked(), ChosenCategory(), VisibleNames());
    emit applied();
}

void PaintModelDialog::ChangeSelectColour()
{
    Category* c = CurrentCategory();
    const int item = CurrentItem();
    if (!c || item < 0 || item >= c->ItemCount() || !chooseColour)
        return;
    const std::optional<QColor> chosen = chooseColour();
    if (!chosen)
        return;
    // Only the colour table changes here; FillLists then redraws the swatches.
    c->itemColours[static_cast<std::size_t>(item)] = toColourRef(*chosen);
    FillLists();
}

void PaintModelDialog::SetContrastColours()
{
    // The lists are refilled even without a current category.
    if (Category* c = CurrentCategory())
        setContrastColours(*c, applicableItems(model, ChosenCategory()));
    FillLists();
}

} // namespace tv
