/*
 * Converts a settings font record to a QFont and back.
 */
#include "widgets/SettingFontConversion.h"

#include <algorithm>
#include <cstdlib>

QFont FontFromSetting(const SettingFont& f)
{
    QFont font(QString::fromStdString(f.faceName));
    // A height of 0 keeps Qt's default size. Either sign is read as pixels.
    if (f.height != 0)
        font.setPixelSize(std::abs(f.height));
    // A weight outside 1..1000 leaves the face's default weight.
    if (f.weight > 0 && f.weight <= 1000)
        font.setWeight(static_cast<QFont::Weight>(f.weight));
    font.setItalic(f.italic != 0);
    return font;
}

void StoreFontInSetting(const QFont& font, int pixels, SettingFont& f)
{
    f.faceName = font.family().toStdString();
    // The height is stored negated. A pixel count of 0 or less becomes -1.
    f.height = -std::max(1, pixels);
    f.weight = font.weight();
    f.italic = font.italic() ? 1 : 0;
}
