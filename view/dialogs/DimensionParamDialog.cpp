/*
 * Shows a placed dimension's fields in a form, and Apply writes them back. The caller reads
 * exec(): Accepted, Rejected, or Deleted from the "Delete" button. Each label comes in English and
 * Russian, and T picks the text through BiText. The stored texts are single-byte ansi strings,
 * converted through UTF-8 to and from the Qt widgets.
 */
#include "view/dialogs/DimensionParamDialog.h"

#include "text/TextLanguage.h"
#include "resultsfile/TextCodec.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString T(const char* en, const char* ru) { return QString::fromUtf8(tv::BiText{en, ru}.get()); }
QString Wide(const std::string& s) { return QString::fromStdString(tv::ansiToUtf8(s)); }
// Text written back is also clipped by ClipDimensionText after conversion, so prefix, postfix and
// comment all pass the same limit.
std::string Narrow(const QString& s) { return tv::ClipDimensionText(tv::utf8ToAnsi(s.toStdString())); }

QSpinBox* Spin(QWidget* parent, int low, int high, int v)
{
    auto* s = new QSpinBox(parent);
    s->setRange(low, high);
    s->setValue(v);
    return s;
}

} // namespace

DimensionParamDialog::DimensionParamDialog(const tv::Dimension& d, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(T("Dimension parametrs...", "Параметры размера..."));
    auto* layout = new QVBoxLayout(this);
    auto* textGroup = new QGroupBox(T("Text parametr`s", "Параметры текста"), this);
    auto* textForm = new QFormLayout(textGroup);
    shiftX = Spin(textGroup, -99999, 99999, d.shiftX);
    shiftY = Spin(textGroup, -99999, 99999, d.shiftY);
    rotated = new QCheckBox(T("Rotated text", "Повёрнутый текст"), textGroup);
    rotated->setChecked(d.rotatedText);
    textForm->addRow(T("Shifting X:", "Сдвиг X:"), shiftX);
    textForm->addRow(T("Shifting Y:", "Сдвиг Y:"), shiftY);
    textForm->addRow(rotated);
    layout->addWidget(textGroup);

    auto* form = new QFormLayout;
    const float length = d.LeaderLength();
    // A non-finite leader length shows as 0. The length is clamped to the spin range before the
    // cast, because converting a float outside int's range to int is undefined; in range, 123.7
    // becomes 123.
    const float current = std::isfinite(length) ? length : 0.0f;
    leader = Spin(this, -99999, 99999, static_cast<int>(std::clamp(current, -99999.0f, 99999.0f)));
    value = new QLineEdit(QString::fromStdString(tv::DimensionValueField(d)), this);
    prefix = new QLineEdit(Wide(d.prefix), this);
    // The 25-character limit applies only while typing here; Narrow still clips the result.
    prefix->setMaxLength(25);
    postfix = new QLineEdit(Wide(d.postfix), this);
    postfix->setMaxLength(25);
    comment = new QPlainTextEdit(Wide(d.comment), this);
    comment->setMaximumHeight(60);
    form->addRow(T("Leader size: ", "Длина выноски: "), leader);
    form->addRow(T("Value: ", "Значение: "), value);
    form->addRow(T("Prefix: ", "Префикс: "), prefix);
    form->addRow(T("Postfix: ", "Постфикс: "), postfix);
    form->addRow(T("Comment: ", "Комментарий: "), comment);
    layout->addLayout(form);
    mirror = new QCheckBox(T("Mirror inversion", "Зеркальное отражение"), this);
    mirror->setChecked(d.mirror);
    layout->addWidget(mirror);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(T("OK", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(T("Cancel", "Отмена"));
    QPushButton* del = buttons->addButton(T("Delete", "Удалить"), QDialogButtonBox::DestructiveRole);
    // The object name lets code find the button with findChild.
    del->setObjectName("delete");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // done(Deleted) ends exec() with 2, which is neither Accepted nor Rejected.
    connect(del, &QPushButton::clicked, this, [this] { done(Deleted); });
    layout->addWidget(buttons);
}

void DimensionParamDialog::Apply(tv::Dimension& d) const
{
    d.shiftX = shiftX->value();
    d.shiftY = shiftY->value();
    d.rotatedText = rotated->isChecked();
    // The leader size is shown as the current length (the old mirror included);
    // the offsets get it back without that mirror, so the flag alone turns it.
    const float shown = static_cast<float>(leader->value());
    // This must run before the mirror flag is overwritten. With the old mirror on and 40 shown,
    // SetLeader gets -40, and the new flag alone then decides the turn.
    d.SetLeader(d.mirror ? -shown : shown);
    d.mirror = mirror->isChecked();
    tv::ApplyDimensionValueField(d, value->text().toStdString());
    d.prefix = Narrow(prefix->text());
    d.postfix = Narrow(postfix->text());
    // toPlainText keeps the comment's line breaks.
    d.comment = Narrow(comment->toPlainText());
}
