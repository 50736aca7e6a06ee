/*
 * Provides a dialog with two edits, for the text size and the support-symbol size. OK is enabled
 * only while both edits parse through ParseDxfSize, and it is rechecked on every text change.
 * TextSize() and ExtradataSize() parse the edit text again each time they are called, and
 * DxfSizeText() formats the values shown at the start.
 */
#include "export/dxfui/DXFSetting.h"

#include "text/TextLanguage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tv {

// 'g' with 15 significant digits drops trailing zeros: 2.5 shows as "2.5", and 1.0 as "1".
QString DxfSizeText(double value) { return QString::number(value, 'g', 15); }

bool ParseDxfSize(const QString& text, double& value)
{
    QString t = text.trimmed();
    // Commas become points before the C-locale parse, so "2,5" gives 2.5, but "1,000.5" turns into
    // "1.000.5" and fails.
    t.replace(',', '.');
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // Infinities and NaN are rejected. Zero and negative numbers pass.
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

} // namespace tv

DXFSetting::DXFSetting(double textSize, double extradataSize, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tv::BiText{"DXF setting", "Настройка DXF"}.get());
    textEdit = new QLineEdit(tv::DxfSizeText(textSize), this);
    textEdit->setObjectName("edit1000");
    extradataEdit = new QLineEdit(tv::DxfSizeText(extradataSize), this);
    extradataEdit->setObjectName("edit1001");

    auto* form = new QFormLayout;
    form->addRow(tv::BiText{"Text size, mm.: ", "Размер текста, мм.: "}.get(), textEdit);
    form->addRow(tv::BiText{"Extradata size, mm.: ", "Размер символов опор, мм.: "}.get(), extradataEdit);

    auto* buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(tv::BiText{"OK", "OK"}.get(), QDialogButtonBox::AcceptRole);
    buttons->addButton(tv::BiText{"Cancel", "Отмена"}.get(), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(textEdit, &QLineEdit::textChanged, this, &DXFSetting::UpdateOk);
    connect(extradataEdit, &QLineEdit::textChanged, this, &DXFSetting::UpdateOk);
    // Sets the OK button's state for the initial values before the dialog is shown.
    UpdateOk();
}

void DXFSetting::UpdateOk()
{
    double v = 0.0;
    // v is only scratch space. Parsing stops at the first edit that fails.
    okButton->setEnabled(tv::ParseDxfSize(textEdit->text(), v) && tv::ParseDxfSize(extradataEdit->text(), v));
}

void DXFSetting::accept()
{
    // accept() is public and can be called while OK is disabled; checking again keeps the dialog
    // open in that case.
    UpdateOk();
    if (okButton->isEnabled())
        QDialog::accept();
}

double DXFSetting::TextSize() const
{
    double v = 0.0;
    // Gives 0.0 when the text does not parse.
    tv::ParseDxfSize(textEdit->text(), v);
    return v;
}

double DXFSetting::ExtradataSize() const
{
    double v = 0.0;
    tv::ParseDxfSize(extradataEdit->text(), v);
    return v;
}
