/*
 * Builds the read-only information window for a node, an element or a distance. The text comes
 * from InformationText, and the window lays out its own controls in resizeEvent. The font is read
 * from the settings' information record. "Font..." writes a choice back there, saves the settings
 * and reapplies the record. With no settings, the choice only changes this window. Windows of
 * kinds 0 to 2 can restore and note their geometry through a shared Places array.
 */
#include "view/dialogs/InformationDialog.h"

#include "widgets/SettingFontConversion.h"
#include "widgets/SettingsSaveReport.h"
#include "settings/AppSettings.h"
#include "model/Plant.h"
#include "model/info/InfoText.h"
#include "text/TextLanguage.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {

// Opens the Qt font dialog. It yields no font when the user cancels, so the caller leaves the
// current font alone.
std::optional<QFont> DefaultChooser(QWidget* parent, const QFont& initial)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return f;
}

} // namespace

InformationDialog::InformationDialog(int k, const Plant& model, std::int32_t first, std::int32_t second, int language,
                         QWidget* parent, tv::AppSettings* s, std::int32_t chosenBreak)
    : QDialog(parent), kind(k), settings(s)
{
    // The window speaks the language its text is made in.
    const auto pick = [english = language == 1](const tv::BiText& t) { return QString::fromUtf8(english ? t.en : t.ru); };
    setWindowTitle(pick({"Information Window", "Информационное окно"}));
    setSizeGripEnabled(true);
    edit = new QPlainTextEdit(this);
    edit->setObjectName("1010");
    edit->setReadOnly(true);
    // Wrapping is turned off so that the text's aligned columns are never broken across lines.
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Base, QColor(255, 255, 224));
    colours.setColor(QPalette::Text, QColor(0, 0, 10));
    edit->setPalette(colours);
    fontButton = new QPushButton(pick({"Font...", "Шрифт..."}), this);
    closeButton = new QPushButton(pick({"Close", "Закрыть"}), this);
    goButton = new QPushButton(pick({"Go in table >>", "Перейти в таблицу >>"}), this);
    // The "Go in table" button is both shown and usable only for element information.
    goButton->setVisible(kind == tv::InfoElement);
    goButton->setEnabled(kind == tv::InfoElement);
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The flag is set before accepting, so a caller that checks GoToTable after the dialog ends
    // can tell this button from Close.
    connect(goButton, &QPushButton::clicked, this, [this] {
        goToTable = true;
        accept();
    });
    connect(fontButton, &QPushButton::clicked, this, &InformationDialog::ChooseFont);
    ApplyFont(SettingsFont());

    // If building the text runs out of memory, a critical box appears during construction and the
    // window is still made, with an empty field.
    try {
        QString text = QString::fromStdString(tv::InformationText(kind, model, first, second, language, chosenBreak));
        text.replace("\r\n", "\n");
        edit->setPlainText(text);
    } catch (const std::bad_alloc&) {
        const bool english = language == 1;
        QMessageBox::critical(this, "TarvexV",
                              english ? QString("Out of memory for infformation buffer.")
                                      : QString::fromUtf8("Не достаточно памяти для буфера информации об узле."));
    }

    // The first size. The real placement of the controls happens in resizeEvent.
    resize(560, 400);
}

void InformationDialog::RememberPlacesIn(Places* p)
{
    places = p;
    // Kinds outside 0..2 are neither restored nor noted. A kind with no noted place keeps the
    // default size and position.
    if (places && kind >= 0 && kind < 3 && (*places)[static_cast<std::size_t>(kind)])
        setGeometry(*(*places)[static_cast<std::size_t>(kind)]);
}

QString InformationDialog::Text() const { return edit->toPlainText(); }

QFont InformationDialog::SettingsFont() const
{
    // Without settings, the information record of the TarvexVFonts defaults is used.
    const SettingFont& f = settings ? settings->Fonts().information : TarvexVFonts().information;
    QFont font = FontFromSetting(f);
    // The text lines up in columns: a missing face falls back to a fixed-pitch one.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

void InformationDialog::ApplyFont(const QFont& font)
{
    edit->setFont(font);
    // Tab stops every eight characters, as a plain edit control has them.
    edit->setTabStopDistance(8.0 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
}

void InformationDialog::ChooseFont()
{
    // A chooser set with SetFontChooser takes precedence over the Qt dialog. A cancelled choice
    // changes nothing.
    const std::optional<QFont> chosen =
        fontChooser ? fontChooser(this, edit->font()) : DefaultChooser(this, edit->font());
    if (!chosen)
        return;
    if (!settings) {
        ApplyFont(*chosen);
        return;
    }
    // pixelSize is -1 for a font sized in points. In that case QFontInfo supplies the pixel height
    // the font actually gets.
    const int pixels = chosen->pixelSize() > 0 ? chosen->pixelSize() : QFontInfo(*chosen).pixelSize();
    StoreFontInSetting(*chosen, pixels, settings->Fonts().information);
    StoreSettingsAndReport(this, *settings);
    // The window is refreshed from the record, not from the chosen font. It therefore shows what
    // was stored, with the monospace hint added again.
    ApplyFont(SettingsFont());
}

void InformationDialog::done(int result)
{
    // The geometry is noted before the base class closes the window.
    if (places && kind >= 0 && kind < 3)
        (*places)[static_cast<std::size_t>(kind)] = geometry();
    QDialog::done(result);
}

void InformationDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    // A width below 490 is pushed back to 505. That resize raises another event, and the layout is
    // done there instead. For example, dragging to 400 gives 505.
    if (w < 490) {
        resize(505, h);
        return;
    }
    // Each control keeps a 3-pixel margin, and the button row sits 29 pixels above the bottom. At
    // 560x400 the field is 554x365, Close starts at x 230 and "Go in table" at x 370.
    edit->setGeometry(3, 3, w - 6, h - 35);
    fontButton->setGeometry(3, h - 29, 100, 26);
    closeButton->setGeometry(w / 2 - 50, h - 29, 100, 26);
    goButton->setGeometry(w - 190, h - 29, 180, 26);
}
