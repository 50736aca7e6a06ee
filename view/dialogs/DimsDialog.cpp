/*
 * Builds and runs the dialog that places a dimension between two picked objects. The constructor
 * creates every widget first. Only then does it check a default radio button, because checking one
 * already calls Refresh. Refresh reads the current choices through Request, rewrites the
 * information text and rebuilds the preview through MakeDimension. Changes to the kind, the
 * prefix, the postfix or the base-points box refresh the dialog, but edits to the comment do not.
 * Request is also what the caller reads after the dialog closes; its texts are narrowed to the
 * 8-bit code page.
 */
#include "view/dialogs/DimsDialog.h"

#include "text/TextLanguage.h"
#include "resultsfile/TextCodec.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using tv::DimensionChoice;

namespace {

// Returns the string that BiText::get chooses from the pair, read as UTF-8, so the labels follow
// the program's current text language.
QString T(const char* en, const char* ru) { return QString::fromUtf8(tv::BiText{en, ru}.get()); }

// Converts the Qt text to UTF-8 and then through utf8ToAnsi, which is how the request's texts
// reach the 8-bit code page.
std::string Narrow(const QString& s) { return tv::utf8ToAnsi(s.toStdString()); }

} // namespace

DimsDialog::DimsDialog(const tv::DimensionObject& a, const tv::DimensionObject& b, QWidget* parent)
    : QDialog(parent), first(a), second(b)
{
    setWindowTitle(T("Dimension...", "Размер..."));
    auto* layout = new QVBoxLayout(this);
    info = new QPlainTextEdit(this);
    info->setObjectName("info");
    info->setReadOnly(true);
    layout->addWidget(info);

    auto* group = new QGroupBox(T("Type Dimension", "Тип размера"), this);
    auto* grid = new QGridLayout(group);
    // The order of this table sets where each button sits, two to a row. Angle is entry 5, so it
    // lands in row 5/2 = 2, column 5%2 = 1. Each button is stored at its enum value, so the eight
    // choices must map onto indexes 0..7 of radios.
    const struct {
        DimensionChoice choice;
        const char* en;
        const char* ru;
    } kinds[] = {
        {DimensionChoice::Radius, "Radius", "Радиус"},       {DimensionChoice::Isometrics, "Isometrics", "Изометрия"},
        {DimensionChoice::DeltaX, "Delta X", "Дельта X"},    {DimensionChoice::DeltaY, "Delta Y", "Дельта Y"},
        {DimensionChoice::DeltaZ, "Delta Z", "Дельта Z"},    {DimensionChoice::Angle, "Angle", "Угол"},
        {DimensionChoice::CustomsI, "Customs I", "Свой I"},  {DimensionChoice::CustomsR, "Customs R", "Свой R"},
    };
    int n = 0;
    for (const auto& k : kinds) {
        auto* r = new QRadioButton(T(k.en, k.ru), group);
        radios[static_cast<int>(k.choice)] = r;
        grid->addWidget(r, n / 2, n % 2);
        // In an exclusive group, a switch toggles the old button off and the new one on, so
        // Refresh runs once for each.
        connect(r, &QRadioButton::toggled, this, [this] { Refresh(); });
        ++n;
    }
    layout->addWidget(group);

    auto* form = new QFormLayout;
    prefix = new QLineEdit(this);
    // The prefix and the postfix are each limited to 25 characters.
    prefix->setMaxLength(25);
    postfix = new QLineEdit(this);
    postfix->setMaxLength(25);
    comment = new QPlainTextEdit(this);
    comment->setMaximumHeight(60);
    form->addRow(T("Prefix: ", "Префикс: "), prefix);
    form->addRow(T("Postfix: ", "Постфикс: "), postfix);
    form->addRow(T("Comment: ", "Комментарий: "), comment);
    layout->addLayout(form);
    basePoints = new QCheckBox(T("Bases point for bend", "Базовые точки отвода"), this);
    layout->addWidget(basePoints);
    preview = new QLabel(this);
    preview->setObjectName("preview");
    auto* previewRow = new QFormLayout;
    previewRow->addRow(T("Preview:", "Образец:"), preview);
    layout->addLayout(previewRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(T("OK", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(T("Cancel", "Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Only the first object decides. Radius and Angle are offered only when it is a bend, which is
    // also when Radius with the prefix "R" is the default.
    const bool bend = first.bend;
    Radio(DimensionChoice::Radius)->setEnabled(bend);
    Radio(DimensionChoice::Angle)->setEnabled(bend);
    if (bend) {
        Radio(DimensionChoice::Radius)->setChecked(true);
        // The prefix is set before the textChanged connections exist, so this causes no Refresh.
        // The Refresh at the end of the constructor picks it up.
        prefix->setText("R");
        postfix->clear();
    } else {
        Radio(DimensionChoice::Isometrics)->setChecked(true);
    }
    connect(prefix, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(postfix, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(basePoints, &QCheckBox::toggled, this, [this] { Refresh(); });
    Refresh();
}

tv::DimensionRequest DimsDialog::Request() const
{
    tv::DimensionRequest r;
    // Scans all eight buttons and keeps the index of the one that is checked. If none is checked,
    // choice keeps the value DimensionRequest starts with.
    for (int i = 0; i < 8; ++i)
        if (radios[i]->isChecked())
            r.choice = static_cast<DimensionChoice>(i);
    r.basePoints = basePoints->isChecked();
    r.prefix = Narrow(prefix->text());
    r.postfix = Narrow(postfix->text());
    r.comment = Narrow(comment->toPlainText());
    return r;
}

QString DimsDialog::InfoText() const { return info->toPlainText(); }
QString DimsDialog::PreviewText() const { return preview->text(); }

void DimsDialog::Refresh()
{
    const tv::DimensionRequest r = Request();
    QString text = QString::fromStdString(tv::DimensionInfoText(first, second, r.basePoints));
    // The information text comes with CRLF line ends. They are reduced to LF for the text field.
    text.replace("\r\n", "\n");
    info->setPlainText(text);
    const tv::Dimension d = tv::MakeDimension(first, second, r);
    // An angle dimension shows an empty preview. Any other kind shows the dimension's text,
    // converted from the code page back to UTF-8.
    preview->setText(QString::fromStdString(tv::ansiToUtf8(d.type == tv::kDimAngle ? std::string() : d.Text())));
}
