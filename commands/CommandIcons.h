#pragma once
// Toolbar icons of the commands, drawn at start-up with QPainter: a small
// glyph or a short text on a tile coloured by the command's family.

#include <QIcon>

namespace tv {

class CommandRegistry;

// The icon of a command; a null icon for a command without one.
QIcon CommandIcon(int id);
// Gives every command of the registry that has an icon its icon.
void SetCommandIcons(CommandRegistry& registry);

} // namespace tv
