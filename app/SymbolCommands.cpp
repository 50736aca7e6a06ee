#include "app/SymbolCommands.h"

#include "app/CTarvexVDoc.h"
#include "text/TextLanguage.h"
#include "view/ViewCommands.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

const std::vector<SymbolSwitch>& SymbolSwitches()
{
    static const std::vector<SymbolSwitch> switches = {
        {32819, 0x0001, 'A', "Anchors", "A - Anchors"},
        {32820, 0x1000, 'W', "Welds", "W - Welds"},
        {32821, 0x0002, 'D', "Dampers", "D - Dampers"},
        {32822, 0x0004, 'L', "Local Weights", "L - Valves/Weight"},
        {32823, 0x0008, 'H', "Hangers", "H - Hangers"},
        {32824, 0x0100, 'R', "Rod Hangers", "R - Rod Hangers"},
        {32825, 0x0040, 'S', "Supports", "S - Supports"},
        {32826, 0x0010, 'F', "Forces", "F - Conc. Forces"},
        {32827, 0x0020, 'B', "Gaps", "B - Gaps"},
        {32828, 0x0080, 'U', "Snubbers", "U - SnUbbers"},
        {32829, 0x0200, 'I', "Slidings", "I - Slidings"},
        {32830, 0x0400, 'G', "Guides", "G - Guides"},
        {32831, 0x0800, 'J', "Restraints", "J - Restraints"},
        {32832, 0x4000, 'C', "Rigid Struts", "C - Rigid struts"},
        {32905, 0x8000, 'T', "Tees", "T - Tees"},
        {32833, 0x2000, 0, "Movements Indicator", "Movements indicator"},
    };
    return switches;
}

SupportDlg::SupportDlg(CTarvexVDoc& d, QWidget* parent) : QDialog(parent), doc(d)
{
    setWindowTitle(tv::BiText{"View symbols...", "Показать символы..."}.get());
    auto* grid = new QGridLayout;
    const CViewComponentsManager& components = doc.ViewComponents();
    int row = 0;
    for (const SymbolSwitch& s : SymbolSwitches()) {
        auto* box = new QCheckBox(QString::fromLatin1(s.dialogText), this);
        box->setEnabled(components.Present(s.bit));
        box->setChecked(components.Shown(s.bit));
        grid->addWidget(box, row % 9, row / 9);
        kinds.emplace_back(s.bit, box);
        ++row;
    }
    nodeLabels = new QCheckBox("N - Node Labels", this);
    nodePoints = new QCheckBox("P - Node Points", this);
    nodeLabels->setChecked(doc.Display().labelsValue == tv::DisplayShown);
    nodePoints->setChecked(doc.Display().pointsValue == tv::DisplayShown);
    grid->addWidget(nodeLabels, row % 9, row / 9);
    ++row;
    grid->addWidget(nodePoints, row % 9, row / 9);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* showAll = buttons->addButton(tv::BiText{"Show All", "Показать все"}.get(), QDialogButtonBox::ActionRole);
    QPushButton* hideAll = buttons->addButton(tv::BiText{"Hide All", "Скрыть все"}.get(), QDialogButtonBox::ActionRole);
    QPushButton* apply = buttons->addButton(tv::BiText{"Apply", "Применить"}.get(), QDialogButtonBox::ApplyRole);
    connect(showAll, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(hideAll, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(apply, &QPushButton::clicked, this, &SupportDlg::Apply);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

QCheckBox* SupportDlg::KindBox(std::uint16_t bit) const
{
    for (const auto& [b, box] : kinds)
        if (b == bit)
            return box;
    return nullptr;
}

void SupportDlg::SetAll(bool on)
{
    // Boxes of kinds the model lacks stay clear; applying would drop them anyway.
    for (const auto& [bit, box] : kinds)
        box->setChecked(on && box->isEnabled());
    nodeLabels->setChecked(on);
    nodePoints->setChecked(on);
}

void SupportDlg::Apply()
{
    std::uint16_t shown = 0;
    for (const auto& [bit, box] : kinds)
        if (box->isChecked())
            shown |= bit;
    doc.ViewComponents().SetShown(shown);
    doc.Display().labelsValue = nodeLabels->isChecked() ? tv::DisplayShown : tv::DisplayHidden;
    doc.Display().pointsValue = nodePoints->isChecked() ? tv::DisplayShown : tv::DisplayHidden;
    doc.ApplySymbolSwitches();
    emit doc.displayChanged();
    emit applied();
}
