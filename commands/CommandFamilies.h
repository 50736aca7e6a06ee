#pragma once
// The families of the main window's commands. Each adds its commands to the
// registry, written against the narrow view, document and window ports.
//
// Adding a command: one entry in its family's table (id, texts in both
// languages, keys, rules, action); its place in the menus and toolbars is an id
// in commands/MenuLayout.cpp.

namespace tv {

class CommandRegistry;
class DocumentPort;
class ShellPort;
class ViewPort;

// File: open, reload, the exports, printing and exit.
void AddFileCommands(CommandRegistry& registry, ShellPort& shell, ViewPort& view);
// The view's own commands: undo, copy, the interaction modes, the camera.
void AddEditCommands(CommandRegistry& registry, ViewPort& view);
// The view's display styles, labels, points and blinking.
void AddDisplayCommands(CommandRegistry& registry, ViewPort& view);
// The document's switches and dialogs: symbols, show/hide, intersection
// points, diameters, the results table, Esc.
void AddModelCommands(CommandRegistry& registry, DocumentPort& doc, ShellPort& shell);
// The result displays: F5 ... F10, animation, ratio steps, legend settings.
void AddResultCommands(CommandRegistry& registry, DocumentPort& doc);
// Tools, Help, bars and themes.
void AddShellCommands(CommandRegistry& registry, ShellPort& shell);

} // namespace tv
