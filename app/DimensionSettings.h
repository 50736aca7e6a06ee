#pragma once
// The dimension font and colour of the settings, handed to the view's dimensions.

struct SettingFont;
namespace tv {
class DimensionLayer;
}

// Colour and font of the dimension records; dimensions already placed take the
// colour on the next frame.
void ApplyDimensionSettings(const SettingFont& font, tv::DimensionLayer& layer);
