/*
 * Edits a scale, an x/y/z shift and an optional rotate angle, handing them back as a
 * SymbolScaleEntry. The constructor fills the fields from the given values and leaves the angle
 * disabled; callers may then enable the angle or change the "Go in table >>" button. OK and "Go in
 * table >>" both go through Finish, which closes the dialog only after Validate has parsed every
 * field into entry. Cancel rejects without touching entry, which then keeps the constructor's
 * scale and shift with angle untouched.
 */
#include "view/SetScaleDialog.h"

#include "text/TextLanguage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Wraps the text BiText chooses from the pair as a QString.
QString T(const char* en, const char* ru) { return QString::fromUtf8(tv::BiText{en, ru}.get()); }

// Numbers as the user types them: a comma is taken for the decimal point.
bool ParseReal(const QString& text, double& out)
{
    QString t = text.trimmed();
    t.replace(',', '.');
    bool ok = false;
    out = t.toDouble(&ok);
    return ok;
}

// Seven significant digits let a float such as 0.1f show as 0.1 instead of its full double
// expansion 0.100000001490116.
QString Number(double v) { return QString::number(v, 'g', 7); }

}  // namespace

SetScaleDialog::SetScaleDialog(float scale, const tv::SVec3& shift, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString());
    entry.scale = scale;
    entry.shift = shift;

    auto* group = new QGroupBox(T("  Shift parameters  ", "  Параметры сдвига  "), this);
    auto* shiftForm = new QFormLayout(group);
    const char* names[3][2] = {{"Shift X:", "Сдвиг X:"}, {"Shift Y:", "Сдвиг Y:"}, {"Shift Z:", "Сдвиг Z:"}};
    const float values[3] = {shift.x, shift.y, shift.z};
    for (int k = 0; k < 3; ++k) {
        shiftEdits[k] = new QLineEdit(Number(values[k]), group);
        shiftForm->addRow(T(names[k][0], names[k][1]), shiftEdits[k]);
    }

    auto* form = new QFormLayout;
    scaleEdit = new QLineEdit(Number(scale), this);
    form->addRow(T("New Scale: ", "Новый масштаб: "), scaleEdit);
    angleLabel = new QLabel(T("Rotate angle: ", "Угол поворота: "), this);
    angleEdit = new QLineEdit("0", this);
    form->addRow(angleLabel, angleEdit);
    // Stays disabled until EnableRotateAngle; while disabled, Validate skips it and stores 0.
    angleLabel->setEnabled(false);
    angleEdit->setEnabled(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(T("OK", "ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(T("Cancel", "Отмена"));
    goButton = new QPushButton(T("Go in table >>", "В таблицу >>"), this);
    // Ends with GoInTable, but only after the same validation as OK.
    connect(goButton, &QPushButton::clicked, this, [this] { Finish(GoInTable); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Finish(QDialog::Accepted); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(goButton);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(form);
    layout->addLayout(bottom);

    // The default message box; Validate's refuse focuses the field afterwards.
    rangeMessage = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
}

void SetScaleDialog::EnableRotateAngle(int degrees)
{
    angleEdit->setText(QString::number(degrees));
    angleLabel->setEnabled(true);
    angleEdit->setEnabled(true);
}

void SetScaleDialog::SetGoInTable(bool enabled, const QString& text)
{
    goButton->setEnabled(enabled);
    if (!text.isEmpty())
        goButton->setText(text);
}

void SetScaleDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The scale text is focused and selected so that typing replaces it at once.
    scaleEdit->setFocus();
    scaleEdit->selectAll();
}

bool SetScaleDialog::Validate()
{
    // Shows the message, focuses and selects the offending field, and returns false, so Validate
    // stops at the first bad field.
    auto refuse = [this](QLineEdit* e, const QString& text) {
        rangeMessage(text);
        e->setFocus();
        e->selectAll();
        return false;
    };
    double values[3] = {};
    // Shift fields are checked in x, y, z order; a parsed value that is not finite is refused.
    for (int k = 0; k < 3; ++k)
        if (!ParseReal(shiftEdits[k]->text(), values[k]) || !std::isfinite(values[k]))
            return refuse(shiftEdits[k], T("Enter a number.", "Введите число."));
    double scale = 0.0;
    // The negated range test also refuses NaN, because every comparison with NaN is false. Zero
    // and 9e15 themselves are accepted.
    if (!ParseReal(scaleEdit->text(), scale) || !(scale >= 0.0 && scale <= 9e15))
        return refuse(scaleEdit, T("Enter a number between %1 and %2.", "Введите число от %1 до %2.").arg(0).arg(9e15));
    int angle = 0;
    if (angleEdit->isEnabled()) {
        bool ok = false;
        angle = angleEdit->text().trimmed().toInt(&ok);
        if (!ok || angle < -360 || angle > 360)
            return refuse(angleEdit, T("Enter an integer between %1 and %2.", "Введите целое число от %1 до %2.")
                                         .arg(-360)
                                         .arg(360));
    }
    // entry changes only once every field has passed, so a refused attempt leaves it as it was.
    entry.scale = static_cast<float>(scale);
    entry.shift = tv::SVec3(static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]));
    entry.rotateAngle = angle;
    return true;
}

void SetScaleDialog::Finish(int code)
{
    // A failed validation keeps the dialog open for correction.
    if (Validate())
        done(code);
}
