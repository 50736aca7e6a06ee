/*
 * Builds a modal dialog from a list of form names and an initial DisplacementChoice, and gives the
 * user's settings back through Choice. OK, a double-click and Cancel end it as usual, and "Save in
 * file..." ends it with the code SaveInFile. The enabled state of dependent boxes follows their
 * controlling boxes through UpdateEnabled. When a place pointer is set, the dialog moves there on
 * showing and writes its position back on closing, whatever the result.
 */
#include "app/DisplacementDialog.h"

#include "text/TextLanguage.h"
#include "widgets/DialogPlace.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Takes the English or Russian text, whichever the process-wide language selects.
QString text(const tv::BiText& t) { return QString::fromUtf8(t.get()); }

} // namespace

DisplacementDialog::DisplacementDialog(Kind k, const std::vector<QString>& names, const DisplacementChoice& initial,
                                 QWidget* parent)
    : QDialog(parent), kind(k)
{
    if (kind == Kind::Accelerations)
        setWindowTitle(text({"View Accelerations", "Показать ускорения"}));
    else if (kind == Kind::Forms)
        setWindowTitle(text({"View EigenForms", "Собственные колебания"}));
    else
        setWindowTitle(text({"View Displacements", "Показать перемещения"}));

    list = new QListWidget(this);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    int widest = 0;
    const QFontMetrics metrics(list->font());
    for (const QString& name : names) {
        list->addItem(name);
        widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    // The list scrolls sideways as far as the longest name needs.
    list->setMinimumWidth(std::min(widest + 30, 400));
    list->setMinimumHeight(kind == Kind::Forms ? 175 : 120);
    // An out-of-range form selects no row, and Choice then returns -1 as the form.
    if (initial.form >= 0 && initial.form < list->count())
        list->setCurrentRow(initial.form);

    spline = new QCheckBox(text({"Spline Approximation", "Сплайн-аппроксимация"}), this);
    undeformed = new QCheckBox(text({"Disable 3D nondeformed view", "Отключить 3D недеформ. вид"}), this);
    undeformedLines = new QCheckBox(text({"Without 3\xD0\x92", "Без 3\xD0\x92"}), this);
    rotating = new QCheckBox(text({"Disable 3D view while rotating", "Без 3D при вращении"}), this);
    gradient = new QCheckBox(text({"Show deformation by gradient color", "Показать деформацию цветом"}), this);
    smooth = new QCheckBox(text({"Smooth gradient transition", "Плавный переход цвета"}), this);
    spline->setChecked(initial.spline);
    undeformed->setChecked(initial.showUndeformed);
    undeformedLines->setChecked(initial.undeformedAsLines);
    rotating->setChecked(initial.linesWhileRotating);
    gradient->setChecked(initial.gradientMode != 0);
    // gradientMode 0 is off, 1 a plain gradient and 2 a smooth one; smooth is ticked only for 2.
    smooth->setChecked(initial.gradientMode == 2);

    auto* ok = new QPushButton(text({"OK", "OK"}), this);
    auto* cancel = new QPushButton(text({"Cancel", "Отмена"}), this);
    save = new QPushButton(text({"Save in file...", "Сохранить в файл..."}), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Goes through the overridden done, so the position is noted for this result too.
    connect(save, &QPushButton::clicked, this, [this] { done(SaveInFile); });
    connect(list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(undeformed, &QCheckBox::toggled, this, &DisplacementDialog::UpdateEnabled);
    connect(gradient, &QCheckBox::toggled, this, &DisplacementDialog::UpdateEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    for (QCheckBox* box : {spline, undeformed, undeformedLines, rotating, gradient, smooth})
        layout->addWidget(box);
    layout->addLayout(buttons);

    // The hidden and disabled boxes keep their initial state, and Choice still reports it.
    if (kind == Kind::Forms) {
        // Forms have no undeformed-model or gradient choice.
        for (QCheckBox* box : {undeformed, undeformedLines, rotating})
            box->hide();
        gradient->setEnabled(false);
        smooth->setEnabled(false);
    }
    // Sets the initial enabled state, since the toggled signals fire only on later changes.
    UpdateEnabled();
}

// For Forms, smooth stays disabled whatever gradient says.
void DisplacementDialog::UpdateEnabled()
{
    undeformedLines->setEnabled(undeformed->isChecked());
    if (kind != Kind::Forms)
        smooth->setEnabled(gradient->isChecked());
}

DisplacementChoice DisplacementDialog::Choice() const
{
    DisplacementChoice c;
    c.form = list->currentRow();
    c.spline = spline->isChecked();
    c.showUndeformed = undeformed->isChecked();
    c.undeformedAsLines = undeformedLines->isChecked();
    c.linesWhileRotating = rotating->isChecked();
    // Gradient on with smooth off gives 1; a ticked smooth counts only while gradient is on.
    c.gradientMode = gradient->isChecked() ? (smooth->isChecked() ? 2 : 1) : 0;
    return c;
}

void DisplacementDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Moved after the base show so that the remembered place wins over Qt's own placement.
    MoveToRememberedPlace(*this, remembered);
}

void DisplacementDialog::done(int result)
{
    // Noted for every result: OK, Cancel and SaveInFile alike.
    RememberPlace(*this, remembered);
    QDialog::done(result);
}
