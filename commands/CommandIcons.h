#pragma once
// Toolbar icons of the commands: a pictogram per command, an SVG picture in
// the resources drawn in the ink that stands out on the palette's window.

#include <QColor>
#include <QIcon>
#include <QString>

class QPalette;

namespace tv {

class CommandRegistry;

// The resource path of a command's pictogram; empty for a command without one.
QString CommandPicturePath(int id);
// The ink of the pictograms on a palette: dark on a light window, light on a dark one.
QColor PictogramInk(const QPalette& palette);
// The icon of a command drawn in `ink`; a null icon for a command without one.
QIcon CommandIcon(int id, const QColor& ink);
// Gives every command of the registry that has a pictogram its icon in the
// ink of the palette; called again when the theme changes the palette.
void SetCommandIcons(CommandRegistry& registry, const QPalette& palette);

} // namespace tv
