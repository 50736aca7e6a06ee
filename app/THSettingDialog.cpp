/*
 * A modal dialog for the time-history range: two lists of the same frame names give the first and
 * last frame, a spin box the step and a check box looping. OK and "Save in file" both close
 * through Confirm, which reads the widgets with Choice and keeps the dialog open while the last
 * frame comes before the first. Cancel skips that check. The overridden done and showEvent keep
 * the dialog's place between openings.
 */
#include "app/THSettingDialog.h"

#include "text/TextLanguage.h"
#include "widgets/DialogPlace.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The bytes that BiText::get returns are read as UTF-8, which the Cyrillic texts here need.
QString text(const tv::BiText& t) { return QString::fromUtf8(t.get()); }

} // namespace

THSettingDialog::THSettingDialog(const std::vector<QString>& frames, const TimeHistoryChoice& initial, QWidget* parent)
    : QDialog(parent)
{
    // The message comes before the caption here, while QMessageBox::warning takes the caption
    // first, so the lambda swaps them.
    warn = [](QWidget* owner, const QString& message, const QString& caption) {
        QMessageBox::warning(owner, caption, message);
    };
    setWindowTitle(text({"Time History Parameters...", "Параметры вынужденных колебаний..."}));
    setFont(QFont("Courier New"));
    fromList = new QListWidget(this);
    toList = new QListWidget(this);
    for (const QString& name : frames) {
        fromList->addItem(name);
        toList->addItem(name);
    }
    // An initial index outside the list leaves no current row, and Choice then reads row 0.
    if (initial.first >= 0 && initial.first < fromList->count())
        fromList->setCurrentRow(initial.first);
    if (initial.last >= 0 && initial.last < toList->count())
        toList->setCurrentRow(initial.last);
    stepBox = new QSpinBox(this);
    stepBox->setRange(1, 9999);
    // QSpinBox clamps to the range set above, so a step of 0 in `initial` shows as 1.
    stepBox->setValue(initial.step);
    loopBox = new QCheckBox(text({"Loop process? ", "Циклически? "}), this);
    loopBox->setChecked(initial.loop);

    auto* ok = new QPushButton(text({"OK", "OK"}), this);
    auto* cancel = new QPushButton(text({"Cancel", "Отмена"}), this);
    auto* save = new QPushButton(text({"Save in file", "Сохранить в файл"}), this);
    ok->setDefault(true);
    // The result code given here is what exec returns once Confirm lets the dialog close: Accepted
    // for OK, SaveInFile for Save.
    connect(ok, &QPushButton::clicked, this, [this] { Confirm(QDialog::Accepted); });
    connect(save, &QPushButton::clicked, this, [this] { Confirm(SaveInFile); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(text({"From frame:   ", "С кадра:      "}), this), 0, 0);
    grid->addWidget(new QLabel(text({"To frame:    ", "По кадр:     "}), this), 0, 1);
    grid->addWidget(fromList, 1, 0);
    grid->addWidget(toList, 1, 1);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(new QLabel(text({"Step:", "Шаг:"}), this));
    stepRow->addWidget(stepBox);
    stepRow->addWidget(loopBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(stepRow);
    layout->addLayout(buttons);
}

TimeHistoryChoice THSettingDialog::Choice() const
{
    TimeHistoryChoice c;
    // currentRow is -1 with nothing selected, and max turns that into frame 0.
    c.first = std::max(0, fromList->currentRow());
    c.last = std::max(0, toList->currentRow());
    c.step = stepBox->value();
    c.loop = loopBox->isChecked();
    return c;
}

void THSettingDialog::Confirm(int result)
{
    const TimeHistoryChoice c = Choice();
    // Equal frames pass: first 3 with last 3 closes, while first 4 with last 3 warns and keeps the
    // dialog open.
    if (c.last < c.first) {
        warn(this,
                      text({"\"From frame\" must be greater \"To frame\"",
                            "\"Начальный кадр\" должен быть больше \"Конечного кадра\""}),
                      text({"Incorrectness", "Некорректные данные"}));
        return;
    }
    done(result);
}

void THSettingDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    MoveToRememberedPlace(*this, remembered);
}

void THSettingDialog::done(int result)
{
    // accept, reject and Confirm all end here, so the place is noted on every close, before the
    // base done hides the dialog.
    RememberPlace(*this, remembered);
    QDialog::done(result);
}
