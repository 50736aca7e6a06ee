/*
 * Copies the dimension record's colour and font onto the dimension layer.
 */
#include "app/DimensionSettings.h"

#include "settings/TarvexVSetting.h"
#include "render/scene/DimensionLayer.h"

#include <QFont>

#include <algorithm>
#include <cstdlib>

void ApplyDimensionSettings(const SettingFont& f, tv::DimensionLayer& layer)
{
    // Read as COLORREF, red in the low byte, green next, blue in the third; the record's
    // background colour is the dimensions' drawing colour.
    const COLORREF c = f.backgroundColor;
    layer.SetColour(static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                    static_cast<std::uint8_t>((c >> 16) & 0xFF));
    QFont font(QString::fromStdString(f.faceName.empty() ? std::string("Arial") : f.faceName));
    // The record's height is a character height in pixels when negative, a cell height otherwise.
    const int height = std::abs(f.height);
    font.setPixelSize(height > 0 ? height : 19);
    font.setItalic(f.italic != 0);
    // The record's weight is clamped to 1..1000 and passed on unchanged as the font weight.
    font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(f.weight, 1, 1000)));
    layer.SetFont(font, false);
}
