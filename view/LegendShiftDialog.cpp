/*
 * A dialog of three spin boxes, filled from a legend position, for the legend's X and Y place and
 * its interval. Position() reads the boxes back. Apply passes that position to the `apply`
 * callback, both from the Apply button and from OK just before the dialog closes. Cancel closes
 * without calling it, but anything an earlier Apply passed on has already taken effect.
 */
#include "view/LegendShiftDialog.h"

#include "text/TextLanguage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using tv::BiText;

LegendShiftDialog::LegendShiftDialog(const tv::LegendPosition& position, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(BiText{"Legend Position", "Положение легенды"}.get()));
    // Each box runs from 0 to its maximum, and QSpinBox clamps a start value outside that range.
    // For example, x = 1500 shows as 1280, and OK then applies 1280.
    auto field = [this](int maximum, int value) {
        auto* box = new QSpinBox(this);
        box->setRange(0, maximum);
        box->setValue(value);
        return box;
    };
    x = field(1280, position.x);
    y = field(1024, position.y);
    interval = field(500, position.interval);
    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8(BiText{"X position:", "Положение X:"}.get()), x);
    form->addRow(QString::fromUtf8(BiText{"Y position:", "Положение Y:"}.get()), y);
    form->addRow(QString::fromUtf8(BiText{"Interval:", "Интервал:"}.get()), interval);

    auto* ok = new QPushButton(QString::fromUtf8(BiText{"OK", "OK"}.get()), this);
    auto* cancel = new QPushButton(QString::fromUtf8(BiText{"Cancel", "Отмена"}.get()), this);
    auto* applyButton = new QPushButton(QString::fromUtf8(BiText{"Apply", "Применить"}.get()), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &LegendShiftDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &LegendShiftDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &LegendShiftDialog::Apply);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(applyButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

tv::LegendPosition LegendShiftDialog::Position() const
{
    tv::LegendPosition p;
    p.x = x->value();
    p.y = y->value();
    p.interval = interval->value();
    return p;
}

void LegendShiftDialog::Apply()
{
    // With no callback set, Apply and OK change nothing outside the dialog.
    if (apply)
        apply(Position());
}

void LegendShiftDialog::accept()
{
    // OK applies first, so the caller has the values before the dialog reports that it was
    // accepted.
    Apply();
    QDialog::accept();
}
