/*
 * Lets the user choose one stress or HELB case and the display filters, and hands them back as a
 * Choice. The list shows the stress cases first and the HELB titles after them, so a row at or
 * beyond StressCaseCount is a HELB case. For a HELB case the filters and the relative/calculated
 * choice are disabled. The overstressed and range boxes exclude each other, and the From/To fields
 * are enabled only for the range filter on a stress case. The fields are checked as floats when
 * one loses focus (queued) and on OK, with checking guarding against re-entry while a warning is
 * open.
 */
#include "view/StressDialog.h"

#include "model/StressRangeInput.h"
#include "text/TextLanguage.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using tv::BiText;

namespace {

QString text(const BiText& t) { return QString::fromUtf8(t.get()); }

} // namespace

// A stored position moves the dialog at once. Since this is called after construction, it
// overrides the placement beside the parent that the constructor chose.
void StressDialog::RememberPositionIn(std::optional<QPoint>* place)
{
    remembered = place;
    if (remembered && *remembered)
        move(**remembered);
}

StressDialog::StressDialog(const std::vector<Case>& cases, const std::vector<QString>& helbCases, const Choice& initial,
                     QWidget* parent)
    : QDialog(parent), stressCases(cases)
{
    setWindowTitle(text({"View stresses...", "Просмотр напряжений..."}));
    warn = [this](const QString& message, const QString& caption) {
        QMessageBox::warning(this, caption, message);
    };

    list = new QListWidget(this);
    int widest = 0;
    const QFontMetrics metrics(list->font());
    for (const Case& c : stressCases) {
        auto* item = new QListWidgetItem(c.title, list);
        // Cases that reach the allowable stress stand out.
        if (c.warning)
            item->setForeground(QColor(200, 0, 0));
        // The widest title in pixels sizes the list below.
        widest = std::max(widest, metrics.horizontalAdvance(c.title));
    }
    for (const QString& title : helbCases) {
        new QListWidgetItem(title, list);
        widest = std::max(widest, metrics.horizontalAdvance(title));
    }
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Adds 40 pixels of margin to the widest title, capped at 600. A 700-pixel title thus gives
    // 600 and a horizontal scroll bar.
    list->setMinimumWidth(std::min(widest + 40, 600));

    overstressed = new QCheckBox(
        text({"   Show overstressed elements only", "   Показать только перенапряженные элементы"}), this);
    range = new QCheckBox(text({" Show only elements for which value \"FS\" is within range",
                                " Показать только элементы, для которых значение \"FS\" в диапазоне"}),
                          this);
    from = new QLineEdit(this);
    to = new QLineEdit(this);
    from->setObjectName("from");
    to->setObjectName("to");
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(new QLabel(text({"From: ", "От: "}), this));
    rangeRow->addWidget(from);
    rangeRow->addWidget(new QLabel(text({"To: ", "До: "}), this));
    rangeRow->addWidget(to);

    auto* kind = new QGroupBox(text({" Type of stress View ", " Тип отображения напряжений "}), this);
    relative = new QRadioButton(text({"Relative", "Относительные"}), kind);
    calculated = new QRadioButton(text({"Calculated", "Расчетные"}), kind);
    auto* kindLayout = new QVBoxLayout(kind);
    kindLayout->addWidget(relative);
    kindLayout->addWidget(calculated);
    jacket = new QCheckBox(text({"   Show stresses for the Jacket", "   Показать напряжения для рубашки"}), this);

    auto* ok = new QPushButton(text({"OK", "OK"}), this);
    auto* cancel = new QPushButton(text({"Cancel", "Отмена"}), this);
    tableButton = new QPushButton(text({"Show up in table of results", "Показать в таблице результатов"}), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &StressDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &StressDialog::reject);
    // Closes with ShowInTable, bypassing accept's field checks; done still notes the position.
    connect(tableButton, &QPushButton::clicked, this, [this] { done(ShowInTable); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tableButton);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(overstressed);
    layout->addWidget(range);
    layout->addLayout(rangeRow);
    layout->addWidget(kind);
    layout->addWidget(jacket);
    layout->addLayout(buttons);

    // The two filters exclude each other.
    connect(overstressed, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            range->setChecked(false);
        UpdateControls();
    });
    connect(range, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            overstressed->setChecked(false);
        UpdateControls();
    });
    // Changing the row replaces the fields' text with that case's stored range, discarding what
    // was typed. ShowStoredRange ignores HELB rows.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        ShowStoredRange(row);
        UpdateControls();
    });
    // Both fields' focus-out events pass through this dialog's eventFilter.
    from->installEventFilter(this);
    to->installEventFilter(this);

    overstressed->setChecked(initial.overstressedOnly);
    // When both filters come in set, overstressed wins, which keeps them exclusive.
    range->setChecked(initial.rangeOnly && !initial.overstressedOnly);
    jacket->setChecked(initial.jacket);
    (initial.calculated ? calculated : relative)->setChecked(true);
    if (list->count() > 0) {
        // The initial entry is clamped to the list; for example, 7 with 5 rows selects row 4.
        list->setCurrentRow(std::clamp(initial.entry, 0, list->count() - 1));
        // The fields show the chosen case's stored range before any initial from/to text may
        // replace it.
        ShowStoredRange(list->currentRow());
    }
    // The initial texts replace the stored range only when at least one of them is non-empty.
    if (!initial.from.isEmpty() || !initial.to.isEmpty()) {
        from->setText(initial.from);
        to->setText(initial.to);
    }
    UpdateControls();

    // Default placement is 30 and 68 pixels from the parent window's corner.
    if (parent)
        move(parent->window()->pos() + QPoint(30, 68));
}

void StressDialog::ShowStoredRange(int row)
{
    // No current row (-1) and HELB rows leave the fields as they are.
    if (row < 0 || row >= StressCaseCount())
        return;
    const auto& stored = stressCases[static_cast<std::size_t>(row)].storedRange;
    // A case without a stored range passes -1 for both ends to RangeFieldText.
    from->setText(QString::fromStdString(tv::RangeFieldText(stored ? stored->first : -1.0f)));
    to->setText(QString::fromStdString(tv::RangeFieldText(stored ? stored->second : -1.0f)));
}

// False when no row is current, since -1 is below any case count.
bool StressDialog::HelbChosen() const { return list->currentRow() >= StressCaseCount(); }

void StressDialog::UpdateControls()
{
    const bool helb = HelbChosen();
    const bool stressCase = list->currentRow() >= 0 && !helb;
    overstressed->setEnabled(!helb);
    range->setEnabled(!helb);
    relative->setEnabled(!helb);
    calculated->setEnabled(!helb);
    // Every stress case has room for a stored range.
    const bool fields = range->isChecked() && stressCase;
    from->setEnabled(fields);
    to->setEnabled(fields);
}

StressDialog::Choice StressDialog::Chosen() const
{
    Choice c;
    c.entry = list->currentRow();
    c.overstressedOnly = overstressed->isChecked();
    c.rangeOnly = range->isChecked();
    c.jacket = jacket->isChecked();
    c.calculated = calculated->isChecked();
    c.from = from->text();
    c.to = to->text();
    return c;
}

bool StressDialog::CheckField(QLineEdit* field, bool onFocusLoss)
{
    if (tv::IsFloatField(field->text().toStdString()))
        return true;
    const bool isFrom = field == from;
    QString message;
    if (onFocusLoss)
        message = isFrom ? text({"Please enter float type value for \"From\" field",
                                 "Пожалуйста введите в поле \"От\" вещественое число."})
                         : text({"Please enter float type value for \"To\" field",
                                 "Пожалуйста введите в поле \"До\" вещественое число."});
    else
        message = isFrom ? text({"Please enter float type value for \"From\" field",
                                 "Введите в поле \"От\" вещественое число."})
                         : text({"Please enter float type value for \"To\" field",
                                 "Введите в поле \"До\" вещественое число."});
    // checking stays set while the warning is shown, so the focus-out the message box causes is
    // not checked again.
    checking = true;
    warn(message, QString::fromUtf8("Некорректные данные"));
    field->setFocus();
    field->selectAll();
    checking = false;
    return false;
}

bool StressDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The message box itself takes the focus away: no second check for that.
    if (event->type() == QEvent::FocusOut && !checking && (watched == from || watched == to)) {
        // Checked once the focus has moved, so that the selection of the field
        // outlives the line edit's own focus-out handling.
        auto* field = static_cast<QLineEdit*>(watched);
        // The queued call runs after focus has moved. Before checking, it tests again that the
        // field is enabled and that no check is already showing.
        QMetaObject::invokeMethod(
            this, [this, field] {
                if (field->isEnabled() && !checking)
                    CheckField(field, true);
            },
            Qt::QueuedConnection);
    }
    // The event always passes on; the filter never consumes it.
    return QDialog::eventFilter(watched, event);
}

void StressDialog::accept()
{
    // Only enabled fields are checked, so text left in a disabled field is handed back unchecked.
    if (from->isEnabled() && !CheckField(from, false))
        return;
    if (to->isEnabled() && !CheckField(to, false))
        return;
    // With the range filter on and no HELB row chosen, leaving both fields blank is refused even
    // though each passed CheckField.
    if (range->isChecked() && !HelbChosen() && from->text().trimmed().isEmpty() && to->text().trimmed().isEmpty()) {
        checking = true;
        warn(text({"Please enter a value of in at least one of the fields \"From\" and \"To\"",
                   "Введите значение хотя бы в одно из полей \"От\" и \"До\"."}),
             QString::fromUtf8("Некорректные данные"));
        checking = false;
        from->setFocus();
        return;
    }
    QDialog::accept();
}

void StressDialog::done(int result)
{
    // Every way of closing goes through done, including Cancel via QDialog::reject and
    // ShowInTable, so each notes the position.
    if (remembered)
        *remembered = pos();
    QDialog::done(result);
}
