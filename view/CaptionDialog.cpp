/*
 * Builds the modeless caption dialog as three tabs and moves values between its widgets and the
 * CaptionOptions and CaptionStyle records. The Make*Page methods, run once from the constructor,
 * create the widgets and store them in the members that the other methods read, so those methods
 * work only after construction. SetAvailable and SetStyle push model state in, while Options,
 * Style, Framed and SelectAndCopy read the user's choices back. The buttons only emit signals, so
 * applying, copying, saving and closing are left to whoever listens.
 */
#include "view/CaptionDialog.h"

#include "widgets/ColorMenuButton.h"
#include "model/ComponentSwitches.h"
#include "text/TextLanguage.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace tv {

namespace {

// Builds a QString from an English and Russian pair by decoding BiText's chosen text as UTF-8;
// every label in the dialog goes through it.
QString T(const char* en, const char* ru) { return QString::fromUtf8(BiText{en, ru}.get()); }

// The component boxes' texts by sub-kind.
const BiText kComponentTexts[19] = {
    {"", ""},
    {"Valves", "Задвижки"},
    {"Expansion joints", "Компенсаторы"},
    {"Flexs", "Упругие элементы"},
    {"&Anchors", "&Анкеры"},
    {"Welds", "Сварные швы"},
    {"&Dampers", "&Демпферы"},
    {"Weights", "Сосредоточенные веса"},
    {"&Hangers", "&Пружинные подвески"},
    {"Conc. &Forces", "&Сосредоточенные силы"},
    {"&Gaps", "&Зазоры"},
    {"&Supports", "&Опоры"},
    {"Sn&Ubbers", "&Амортизаторы"},
    {"&Rod Hangers", "&Жесткие подвески"},
    {"Guides", "Направляющие опоры"},
    {"Slidings", "Скользящие опоры"},
    {"Restraints", "Однокомпонентные опоры"},
    {"Movements indicator", "Указатели перемещений"},
    {"Rigid struts", "Жесткие распорки"},
};

// The colour dialog starts at white; an invalid colour, which QColorDialog returns on cancel, is
// passed on as nullopt.
ColorMenuButton* ColourButton(QWidget* parent)
{
    // The Russian button offers other colours too.
    const QString other = russianTexts() ? QString::fromUtf8("Другие...") : QString();
    return new ColorMenuButton(
        other,
        [parent]() -> std::optional<QColor> {
            const QColor c = QColorDialog::getColor(Qt::white, parent);
            if (!c.isValid())
                return std::nullopt;
            return c;
        },
        parent);
}

}  // namespace

// Tab order follows the Make calls; Apply and Close neither accept nor reject the dialog, they
// only emit applyClicked and closeClicked.
CaptionDialog::CaptionDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(T("Caption parameters", "Параметры надписей"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    tabs->addTab(MakeFirstPage(), T("  Main Data  ", " Основная "));
    tabs->addTab(MakeSecondPage(), T("  ID of components  ", " Обозначения "));
    tabs->addTab(MakeThirdPage(), T("  Settings  ", " Настройки "));
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton(T("Apply", "Применить"), QDialogButtonBox::ApplyRole);
    QPushButton* close = buttons->addButton(T("Close", "Закрыть"), QDialogButtonBox::RejectRole);
    apply->setObjectName("apply");
    close->setObjectName("close");
    layout->addWidget(buttons);
    connect(apply, &QPushButton::clicked, this, &CaptionDialog::applyClicked);
    connect(close, &QPushButton::clicked, this, &CaptionDialog::closeClicked);
}

// QDialog::reject is not called, so the dialog is not hidden here; the receiver of closeClicked
// decides whether it closes.
void CaptionDialog::reject() { emit closeClicked(); }

QWidget* CaptionDialog::MakeFirstPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);

    auto* show = new QGroupBox(T("   Show text for   ", "   Показать текст для   "), page);
    auto* showLayout = new QVBoxLayout(show);
    nodeLabels = new QCheckBox(T("Labels for nodes", "Метки узлов"), show);
    internalLabels = new QCheckBox(T("Show labels for internal nodes", "Метки внутренних узлов"), show);
    componentIds = new QCheckBox(T("ID of components", "Обозначения компонентов"), show);
    userText = new QCheckBox(T("User text", "Текст пользователя"), show);
    userText->setObjectName("userText");
    markedSegments = new QCheckBox(T("Marked segments", "Отмеченные участки"), show);
    // The first page starts from the default option word, not from saved options, and
    // internalLabels is enabled only while nodeLabels is checked.
    const CaptionOptions defaults = CaptionOptions::FromWord(kDefaultCaptionOptionWord);
    nodeLabels->setChecked(defaults.nodeLabels);
    internalLabels->setChecked(defaults.internalNodeLabels);
    internalLabels->setEnabled(defaults.nodeLabels);
    componentIds->setChecked(defaults.componentIds);
    userText->setChecked(defaults.userText);
    markedSegments->setChecked(defaults.markedSegments);
    // clicked fires only on user clicks, so a programmatic setChecked on nodeLabels leaves the
    // enabled state of internalLabels as it was.
    connect(nodeLabels, &QCheckBox::clicked, internalLabels, &QCheckBox::setEnabled);
    for (QCheckBox* box : {nodeLabels, internalLabels, componentIds, userText, markedSegments})
        showLayout->addWidget(box);
    layout->addWidget(show);

    auto* clipboard = new QGroupBox(T("   Clipboard   ", "   Буфер обмена   "), page);
    auto* clipLayout = new QHBoxLayout(clipboard);
    auto* copy = new QPushButton(T("Copy to Clipboard", "Копировать в буфер"), clipboard);
    selectAndCopy = new QPushButton(T("Select and Copy", "Выделить и копировать"), clipboard);
    // Checkable, so its state is reported through toggled, which also fires when SetSelectAndCopy
    // changes it.
    selectAndCopy->setCheckable(true);
    selectAndCopy->setObjectName("selectAndCopy");
    clipLayout->addWidget(copy);
    clipLayout->addWidget(selectAndCopy);
    layout->addWidget(clipboard);
    connect(copy, &QPushButton::clicked, this, &CaptionDialog::copyClicked);
    connect(selectAndCopy, &QPushButton::toggled, this, &CaptionDialog::selectAndCopyToggled);

    auto* save = new QGroupBox(T("   Save and restore   ", "   Сохранение и восстановление   "), page);
    auto* saveLayout = new QHBoxLayout(save);
    saveButton = new QPushButton(T("Save Text", "Сохранить текст"), save);
    restoreButton = new QPushButton(T("Restore Text", "Восстановить текст"), save);
    auto* removeAll = new QPushButton(T("Remove all text", "Удалить весь текст"), save);
    removeAll->setObjectName("removeAll");
    saveLayout->addWidget(saveButton);
    saveLayout->addWidget(restoreButton);
    saveLayout->addWidget(removeAll);
    layout->addWidget(save);
    connect(saveButton, &QPushButton::clicked, this, &CaptionDialog::saveClicked);
    connect(restoreButton, &QPushButton::clicked, this, &CaptionDialog::restoreClicked);
    connect(removeAll, &QPushButton::clicked, this, &CaptionDialog::removeAllClicked);
    layout->addStretch();
    return page;
}

QWidget* CaptionDialog::MakeSecondPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    // Sub-kinds 1 to 18 fill nine rows by two columns, column first: k = 1 goes to row 0 column 0,
    // k = 9 to row 8 column 0, k = 10 to row 0 column 1; slot 0 of components stays null.
    for (int k = 1; k <= 18; ++k) {
        auto* box = new QCheckBox(QString::fromUtf8(kComponentTexts[k].get()), page);
        components[static_cast<std::size_t>(k)] = box;
        grid->addWidget(box, (k - 1) % 9, (k - 1) / 9);
    }
    layout->addLayout(grid);
    addNodeNames = new QCheckBox(T("Add name of nodes", "Добавить имена узлов"), page);
    addDesignation = new QCheckBox(T("Add designation of components", "Добавить обозначения компонентов"), page);
    layout->addWidget(addNodeNames);
    layout->addWidget(addDesignation);
    auto* row = new QHBoxLayout;
    auto* showAll = new QPushButton(T("Show All", "Показать все"), page);
    auto* hideAll = new QPushButton(T("Hide All", "Скрыть все"), page);
    showAll->setObjectName("showAll");
    hideAll->setObjectName("hideAll");
    row->addWidget(showAll);
    row->addWidget(hideAll);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    connect(showAll, &QPushButton::clicked, this, [this] { ShowAll(true); });
    connect(hideAll, &QPushButton::clicked, this, [this] { ShowAll(false); });
    return page;
}

QWidget* CaptionDialog::MakeThirdPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(T("   Text Font Parameters   ", "   Параметры шрифта текста   "), page);
    auto* grid = new QGridLayout(group);
    fontName = new QComboBox(group);
    // Names starting with '@' and repeated names are skipped, so each family appears once.
    for (const QString& family : QFontDatabase::families())
        if (!family.startsWith('@') && fontName->findText(family) < 0)
            fontName->addItem(family);
    fontSize = new QComboBox(group);
    // Sizes are text entries; SetStyle finds a size by its text and Style reads it back with
    // toInt, so a size outside 1 to 100 cannot be shown.
    for (int k = 1; k <= 100; ++k)
        fontSize->addItem(QString::number(k));
    fontStyle = new QListWidget(group);
    // The row encodes the style: bit 1 is bold and bit 0 italic, matching SetStyle's (bold ? 2 :
    // 0) + (italic ? 1 : 0) and the tests in Style, so row 3 is Bold Italic.
    fontStyle->addItems({T("Normal", "Обычный"), T("Italic", "Курсив"), T("Bold", "Полужирный"),
                         T("Bold Italic", "Полужирный курсив")});
    fontStyle->setMaximumHeight(90);
    sample = new QLineEdit(T("Text", "Текст"), group);
    sample->setReadOnly(true);
    sample->setMinimumHeight(50);
    grid->addWidget(new QLabel(T("Font name:", "Шрифт:"), group), 0, 0);
    grid->addWidget(fontName, 1, 0);
    grid->addWidget(new QLabel(T("Font size:", "Размер:"), group), 0, 1);
    grid->addWidget(fontSize, 1, 1);
    grid->addWidget(new QLabel(T("Font style:", "Начертание:"), group), 0, 2);
    grid->addWidget(fontStyle, 1, 2);
    grid->addWidget(sample, 2, 0, 1, 3);
    layout->addWidget(group);

    frame = new QCheckBox(T("Show frame for text", "Текст в рамке"), page);
    layout->addWidget(frame);
    auto* colours = new QGridLayout;
    textColour = ColourButton(page);
    useBackground = new QCheckBox(T("Use background", "Использовать фон"), page);
    backgroundColour = ColourButton(page);
    transparency = new QSpinBox(page);
    transparency->setRange(0, 100);
    auto* transparencyLabel = new QLabel(T("Transparency: ", "Прозрачность: "), page);
    colours->addWidget(new QLabel(T("Text color: ", "Цвет текста: "), page), 0, 0);
    colours->addWidget(textColour, 0, 1);
    colours->addWidget(useBackground, 1, 0);
    colours->addWidget(backgroundColour, 1, 1);
    colours->addWidget(transparencyLabel, 2, 0);
    colours->addWidget(transparency, 2, 1);
    layout->addLayout(colours);
    layout->addStretch();
    // The background colour, the transparency and its label are enabled only while Use background
    // is checked.
    connect(useBackground, &QCheckBox::toggled, this, [this, transparencyLabel](bool on) {
        backgroundColour->setEnabled(on);
        transparency->setEnabled(on);
        transparencyLabel->setEnabled(on);
    });
    connect(fontName, &QComboBox::currentIndexChanged, this, &CaptionDialog::UpdateSample);
    connect(fontSize, &QComboBox::currentIndexChanged, this, &CaptionDialog::UpdateSample);
    connect(fontStyle, &QListWidget::currentRowChanged, this, &CaptionDialog::UpdateSample);
    return page;
}

// Each call resets the component boxes: a box is enabled when its kind is present, and checked
// only if it is also on in the default option word, so earlier user choices are lost.
void CaptionDialog::SetAvailable(std::uint16_t presentSupportBits, bool valves, bool joints, bool flexes)
{
    const CaptionOptions defaults = CaptionOptions::FromWord(kDefaultCaptionOptionWord);
    for (const CaptionComponent& c : CaptionComponents()) {
        bool present = false;
        // Sub-kinds 1 to 3 come from the flags, any other from its kind code's bit in
        // presentSupportBits; with joints false, the sub-kind 2 box ends disabled and unchecked
        // whatever the default says.
        if (c.subKind == 1)
            present = valves;
        else if (c.subKind == 2)
            present = joints;
        else if (c.subKind == 3)
            present = flexes;
        else
            present = (presentSupportBits & ComponentSwitches::KindBit(c.kindCode)) != 0;
        QCheckBox* box = components[static_cast<std::size_t>(c.subKind)];
        box->setEnabled(present);
        box->setChecked(present && defaults.components[static_cast<std::size_t>(c.subKind)]);
    }
}

void CaptionDialog::SetStyle(const CaptionStyle& style, bool framed)
{
    // A face the system lacks stays chosen, so that "Apply" keeps it.
    if (fontName->findText(style.font.family()) < 0)
        fontName->insertItem(0, style.font.family());
    // After the insert above the family is always found, so this index is valid.
    fontName->setCurrentIndex(fontName->findText(style.font.family()));
    // A pixel size wins; a font set in points reports pixelSize -1 and falls back to its point
    // size, and when that number is not in the 1 to 100 list the size selection stays as it was.
    const int size = style.font.pixelSize() > 0 ? style.font.pixelSize() : static_cast<int>(style.font.pointSize());
    const int sizeIndex = fontSize->findText(QString::number(std::abs(size)));
    if (sizeIndex >= 0)
        fontSize->setCurrentIndex(sizeIndex);
    // Weights above Medium count as bold, so DemiBold and Bold both select a bold row.
    const bool bold = style.font.weight() > QFont::Medium;
    fontStyle->setCurrentRow((bold ? 2 : 0) + (style.font.italic() ? 1 : 0));
    frame->setChecked(framed);
    textColour->SetColor(QColor(style.text.red(), style.text.green(), style.text.blue()));
    backgroundColour->SetColor(QColor(style.backgroundColour.red(), style.backgroundColour.green(),
                                      style.backgroundColour.blue()));
    // Only the background alpha becomes the transparency, as a percentage rounded down: alpha 128
    // gives 128 * 100 / 255 = 50, and Style turns 50 into 50 * 255 / 100 = 127, so a round trip
    // can shift alpha by one.
    transparency->setValue(style.backgroundColour.alpha() * 100 / 255);
    useBackground->setChecked(style.background);
    // setChecked emits toggled only when the state changes, so these two are set directly to cover
    // a box that already had this state.
    backgroundColour->setEnabled(style.background);
    transparency->setEnabled(style.background);
    // The index-change signals do not fire for an unchanged index, so the sample is refreshed
    // here.
    UpdateSample();
}

// Slot 0 of components keeps whatever a default-constructed CaptionOptions holds, since it has no
// box.
CaptionOptions CaptionDialog::Options() const
{
    CaptionOptions o;
    o.nodeLabels = nodeLabels->isChecked();
    o.internalNodeLabels = internalLabels->isChecked();
    o.componentIds = componentIds->isChecked();
    o.userText = userText->isChecked();
    o.markedSegments = markedSegments->isChecked();
    for (int k = 1; k <= 18; ++k)
        o.components[static_cast<std::size_t>(k)] = components[static_cast<std::size_t>(k)]->isChecked();
    o.addNodeNames = addNodeNames->isChecked();
    o.addDesignation = addDesignation->isChecked();
    return o;
}

// A fresh font is built from the family name, so only face, pixel size, italic and weight carry
// over; a row of -1, with nothing chosen, gives normal upright.
CaptionStyle CaptionDialog::Style() const
{
    CaptionStyle s;
    s.font = QFont(fontName->currentText());
    s.font.setStyleHint(QFont::SansSerif);
    s.font.setPixelSize(fontSize->currentText().toInt());
    const int row = fontStyle->currentRow();
    s.font.setItalic(row == 1 || row == 3);
    s.font.setWeight(row >= 2 ? QFont::Bold : QFont::Normal);
    const QColor text = textColour->Color();
    // Text is always opaque; the transparency value goes straight into the background alpha, 0
    // giving alpha 0 and 100 giving 255.
    s.text = QColor(text.red(), text.green(), text.blue(), 255);
    s.background = useBackground->isChecked();
    const QColor b = backgroundColour->Color();
    s.backgroundColour = QColor(b.red(), b.green(), b.blue(), transparency->value() * 255 / 100);
    return s;
}

bool CaptionDialog::Framed() const { return frame->isChecked(); }

bool CaptionDialog::SelectAndCopy() const { return selectAndCopy->isChecked(); }

void CaptionDialog::SetSelectAndCopy(bool on) { selectAndCopy->setChecked(on); }

// Disabled boxes, whose kinds are absent, stay unchecked even for Show All; the two add-boxes
// follow the argument whether enabled or not.
void CaptionDialog::ShowAll(bool on)
{
    for (int k = 1; k <= 18; ++k) {
        QCheckBox* box = components[static_cast<std::size_t>(k)];
        box->setChecked(on && box->isEnabled());
    }
    addNodeNames->setChecked(on);
    addDesignation->setChecked(on);
}

// The font comes through Style, so the sample shows what Apply would read.
void CaptionDialog::UpdateSample()
{
    QFont f = Style().font;
    sample->setFont(f);
}

}  // namespace tv
