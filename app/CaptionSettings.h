#pragma once
// The annotation font record of the settings as the captions' style, and back.

#include "render/scene/CaptionLayer.h"

struct SettingFont;

// Face, pixel height (the magnitude of the record's height), weight, italic,
// background switch and the two colours (alpha in the high byte).
tv::CaptionStyle CaptionStyleFromRecord(const SettingFont& record);
// What "Apply" of the caption dialog writes into the record: a positive height,
// weight 400 or 700, text colour fully opaque.
void StoreCaptionStyle(const tv::CaptionStyle& style, SettingFont& record);
