/*
 * Converts the settings' annotation font record to the captions' style and back. Colours travel as
 * packed ARGB; an empty face becomes Arial and a zero height 19 pixels.
 */
#include "app/CaptionSettings.h"

#include "settings/TarvexVSetting.h"

#include <cstdlib>

namespace {

// Alpha sits in the high byte: 0x80FF0000 gives red 255, green 0, blue 0, alpha 128.
QColor FromArgb(std::uint32_t v)
{
    return QColor(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF),
                  static_cast<int>((v >> 24) & 0xFF));
}

std::uint32_t ToArgb(const QColor& c)
{
    return static_cast<std::uint32_t>(c.alpha()) << 24 | static_cast<std::uint32_t>(c.red()) << 16 |
           static_cast<std::uint32_t>(c.green()) << 8 | static_cast<std::uint32_t>(c.blue());
}

}  // namespace

tv::CaptionStyle CaptionStyleFromRecord(const SettingFont& record)
{
    tv::CaptionStyle s;
    s.font = QFont(QString::fromStdString(record.faceName.empty() ? std::string("Arial") : record.faceName));
    s.font.setStyleHint(QFont::SansSerif);
    const int height = std::abs(record.height);
    s.font.setPixelSize(height > 0 ? height : 19);
    s.font.setWeight(record.weight > 500 ? QFont::Bold : QFont::Normal);
    s.font.setItalic(record.italic != 0);
    s.background = record.background;
    s.backgroundColour = FromArgb(record.backgroundColor);
    const QColor text = FromArgb(record.textColor);
    // The record's text alpha is dropped, so caption text is always opaque.
    s.text = QColor(text.red(), text.green(), text.blue());
    return s;
}

void StoreCaptionStyle(const tv::CaptionStyle& style, SettingFont& record)
{
    record.faceName = style.font.family().toStdString();
    record.height = style.font.pixelSize() > 0 ? style.font.pixelSize() : 19;
    // Any weight above Medium is stored as 700, everything else as 400.
    record.weight = style.font.weight() > QFont::Medium ? 700 : 400;
    record.italic = style.font.italic() ? 1 : 0;
    record.background = style.background;
    record.backgroundColor = ToArgb(style.backgroundColour);
    // Alpha is forced to 0xFF, matching the reading side, which ignores it.
    record.textColor = 0xFF000000u | (ToArgb(style.text) & 0x00FFFFFFu);
}
