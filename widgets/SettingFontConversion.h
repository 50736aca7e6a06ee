#pragma once
// A font of the settings record as a Qt font and back. The record keeps the
// character height in pixels as a negative number, a weight of 1 to 1000 and
// an italic flag.

#include "settings/TarvexVSetting.h"

#include <QFont>

// The face, the pixel height (when the record has one), the weight (when it is
// within 1..1000) and the italic flag of `f`.
QFont FontFromSetting(const SettingFont& f);
// `font` into `f`, with `pixels` its character height (at least 1 is kept).
void StoreFontInSetting(const QFont& font, int pixels, SettingFont& f);
