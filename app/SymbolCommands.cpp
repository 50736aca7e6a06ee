/*
 * Builds the symbols dialog. It has one check box per support-symbol switch plus four display
 * boxes, and each box starts from the document's view components and display state. Apply writes
 * every box back into the document, then emits displayChanged and applied. OK applies and then
 * accepts; Cancel rejects without writing. The remembered place is restored after each show and
 * noted in done.
 */
#include "app/SymbolCommands.h"

#include "document/Document.h"
#include "text/TextLanguage.h"
#include "view/ViewCommands.h"
#include "widgets/DialogPlace.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

SupportDialog::SupportDialog(Document& d, QWidget* parent) : QDialog(parent), doc(d)
{
    setWindowTitle(tv::BiText{"View symbols...", "Показать символы..."}.get());
    auto* grid = new QGridLayout;
    const ComponentSwitches& components = doc.ViewComponents();
    int row = 0;
    // Boxes fill the grid by columns, nine per column: index 9 lands in row 0 of column 1, index
    // 10 in row 1 of column 1.
    for (const SymbolSwitch& s : SymbolSwitches()) {
        auto* box = new QCheckBox(QString::fromUtf8(s.dialogText.get()), this);
        // A kind the model lacks is disabled but still shows its current shown state.
        box->setEnabled(components.Present(s.bit));
        box->setChecked(components.Shown(s.bit));
        grid->addWidget(box, row % 9, row / 9);
        // The pairs keep switch order; KindBox and Apply walk them.
        kinds.emplace_back(s.bit, box);
        ++row;
    }
    nodeLabels = new QCheckBox(tv::BiText{"N - Node Labels", "N - Имена узлов"}.get(), this);
    nodePoints = new QCheckBox(tv::BiText{"P - Node Points", "P - Точки узлов"}.get(), this);
    nodeLabels->setChecked(doc.Display().labelsValue == tv::kDisplayShown);
    nodePoints->setChecked(doc.Display().pointsValue == tv::kDisplayShown);
    grid->addWidget(nodeLabels, row % 9, row / 9);
    ++row;
    grid->addWidget(nodePoints, row % 9, row / 9);
    symbolLabels = new QCheckBox(tv::BiText{"Labels of symbols", "Надписи символов"}.get(), this);
    symbolNodes = new QCheckBox(tv::BiText{"Nodes of symbols", "Узлы символов"}.get(), this);
    symbolLabels->setObjectName("1030");
    symbolNodes->setObjectName("1031");
    symbolLabels->setChecked(doc.Display().supportLabels);
    symbolNodes->setChecked(doc.Display().supportMarkerTexts);
    // row still points at the node-points slot, so it is advanced before each symbol box.
    ++row;
    grid->addWidget(symbolLabels, row % 9, row / 9);
    ++row;
    grid->addWidget(symbolNodes, row % 9, row / 9);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* showAll = buttons->addButton(tv::BiText{"Show All", "Показать все"}.get(), QDialogButtonBox::ActionRole);
    QPushButton* hideAll = buttons->addButton(tv::BiText{"Hide All", "Скрыть все"}.get(), QDialogButtonBox::ActionRole);
    QPushButton* apply = buttons->addButton(tv::BiText{"Apply", "Применить"}.get(), QDialogButtonBox::ApplyRole);
    connect(showAll, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(hideAll, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(apply, &QPushButton::clicked, this, &SupportDialog::Apply);
    // OK writes the boxes before closing; Cancel does not undo anything an earlier Apply already
    // wrote.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

// Linear search; null when no switch has that bit, and the first match when several do.
QCheckBox* SupportDialog::KindBox(std::uint16_t bit) const
{
    for (const auto& [b, box] : kinds)
        if (b == bit)
            return box;
    return nullptr;
}

void SupportDialog::SetAll(bool on)
{
    // Boxes of kinds the model lacks stay clear; applying would drop them anyway.
    for (const auto& [bit, box] : kinds)
        box->setChecked(on && box->isEnabled());
    nodeLabels->setChecked(on);
    nodePoints->setChecked(on);
    symbolLabels->setChecked(on);
    symbolNodes->setChecked(on);
}

void SupportDialog::Apply()
{
    // The mask is rebuilt from zero, so a cleared box drops its bit, and a checked disabled box
    // still sets its bit.
    std::uint16_t shown = 0;
    for (const auto& [bit, box] : kinds)
        if (box->isChecked())
            shown |= bit;
    doc.ViewComponents().SetShown(shown);
    doc.Display().labelsValue = nodeLabels->isChecked() ? tv::kDisplayShown : tv::kDisplayHidden;
    doc.Display().pointsValue = nodePoints->isChecked() ? tv::kDisplayShown : tv::kDisplayHidden;
    doc.Display().supportLabels = symbolLabels->isChecked();
    doc.Display().supportMarkerTexts = symbolNodes->isChecked();
    // Runs after every field is written and before either signal is emitted.
    doc.ApplySymbolSwitches();
    emit doc.displayChanged();
    emit applied();
}

void SupportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Placing the dialog after the base show handling lets the remembered place apply to the shown
    // window.
    MoveToRememberedPlace(*this, remembered);
}

void SupportDialog::done(int result)
{
    // The place is noted before QDialog::done, for OK and Cancel alike.
    RememberPlace(*this, remembered);
    QDialog::done(result);
}
