#pragma once
// The visual themes (commands 205-219): each maps to a Qt style and palette.

#include "text/TextLanguage.h"

#include <vector>

class QApplication;

namespace tv {

struct Theme {
    int id;
    BiText text;
};
// The themes in menu order.
const std::vector<Theme>& Themes();
// A known theme id, else the default (217).
int ValidTheme(int id);
// Gives the application the style and palette of the theme (nothing when it
// has that theme already).
void ApplyTheme(QApplication& app, int id);

} // namespace tv
