/*
 * Lets the user pick a rotation centre: combo entry 0 is the user's own centre, and entry k + 1 is
 * node k. Choosing an entry fills the three number fields from its point, and they are editable
 * only for entry 0. Typing in the combo picks the first node whose label contains the text. Centre
 * parses the fields in the C locale and, for any field that fails to parse, uses that coordinate
 * of the chosen point.
 */
#include "view/ChangeCenterDialog.h"

#include "text/TextLanguage.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ChangeCenterDialog::ChangeCenterDialog(const std::array<double, 3>& centre, const std::vector<Node>& n, int userNode,
                                 QWidget* parent)
    : QDialog(parent), userCentre(centre), nodes(n)
{
    setWindowTitle(tv::BiText{"Set new Center...", "Задать новый центр..."}.get());
    combo = new QComboBox(this);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItem(tv::BiText{"Users", "Пользовательский"}.get());
    for (const Node& node : nodes)
        combo->addItem(node.label);
    auto* form = new QFormLayout;
    form->addRow(tv::BiText{"Point the Center: ", "Центр в узле: "}.get(), combo);
    const tv::BiText names[3] = {{"Coordinate X center: ", "Координата X центра: "},
                                 {"Coordinate Y center: ", "Координата Y центра: "},
                                 {"Coordinate Z center: ", "Координата Z центра: "}};
    for (int k = 0; k < 3; ++k) {
        fields[k] = new QLineEdit(this);
        auto* validator = new QDoubleValidator(fields[k]);
        // The C locale gives a dot decimal separator, the same one that QString::number writes and
        // Centre parses.
        validator->setLocale(QLocale::c());
        fields[k]->setValidator(validator);
        form->addRow(names[k].get(), fields[k]);
    }
    applyButton = new QPushButton(tv::BiText{"Apply", "Применить"}.get(), this);
    cancelButton = new QPushButton(tv::BiText{"Cancel", "Отмена"}.get(), this);
    // Only a press on a button closes the dialog.
    applyButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    connect(applyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(combo, qOverload<int>(&QComboBox::activated), this, &ChangeCenterDialog::Choose);
    // textEdited fires only on user typing, so setCurrentIndex below does not reach this path.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { Choose(IndexForTypedText(text)); });
    // A valid userNode starts on its own entry, so userNode 2 with five nodes starts at index 3;
    // any other value starts on "Users".
    const int start = userNode >= 0 && userNode < static_cast<int>(nodes.size()) ? userNode + 1 : 0;
    combo->setCurrentIndex(start);
    Choose(start);
}

void ChangeCenterDialog::Choose(int index)
{
    // An index outside 0 to the node count falls back to "Users" rather than reading past nodes.
    if (index < 0 || index > static_cast<int>(nodes.size()))
        index = 0;
    chosen = index;
    const std::array<double, 3>& p = index == 0 ? userCentre : nodes[index - 1].point;
    for (int k = 0; k < 3; ++k) {
        fields[k]->setText(QString::number(p[k], 'g', 10));
        fields[k]->setReadOnly(index != 0);
    }
}

int ChangeCenterDialog::IndexForTypedText(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    for (std::size_t k = 0; k < nodes.size(); ++k)
        if (nodes[k].label.contains(text))
            return static_cast<int>(k) + 1;
    return 0;
}

std::array<double, 3> ChangeCenterDialog::Centre() const
{
    std::array<double, 3> c{};
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        const double v = QLocale::c().toDouble(fields[k]->text(), &ok);
        // With node 0 chosen at (1, 2, 3) and the Y field emptied, the result is (x, 2, z).
        c[k] = ok ? v : (chosen == 0 ? userCentre[k] : nodes[chosen - 1].point[k]);
    }
    return c;
}

// Enter and Escape only move focus to Apply or Cancel, so neither key accepts or rejects by
// itself.
void ChangeCenterDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: applyButton->setFocus(); return;
    case Qt::Key_Escape: cancelButton->setFocus(); return;
    default: QDialog::keyPressEvent(event);
    }
}
