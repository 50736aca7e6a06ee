/*
 * Lists the view's commands for building menus and the view's context menu. Each entry ties an id
 * from `cmd` to a menu path, where '/' separates a submenu, and to a text in which '&' marks the
 * mnemonic. It also holds the text shown after the tab, the shortcut sequences and whether the
 * entry is checkable. The context menu is a second list that refers to the same commands by id.
 */
#include "view/ViewCommandTable.h"

#include "view/ViewCommands.h"

namespace tv {

const std::vector<ViewCommandEntry>& ViewCommands()
{
    // The function-local static is built once, on the first call, and lives until the program
    // ends, so callers may keep the reference. The shown key text and the bound keys are
    // independent. Undo shows "Ctrl+Z" but binds Alt+Backspace as well, while "Rotate model" shows
    // "(Arrows)" and binds no key at all.
    static const std::vector<ViewCommandEntry> table = {
        {cmd::ExportDxf, "File/Export", "DXF v.12", "Ctrl+D", {QKeySequence("Ctrl+D")}, false},
        {cmd::ExportImage, "File/Export", "Image file", "Ctrl+B", {QKeySequence("Ctrl+B")}, false},
        {cmd::Print, "File", "&Print...", "Ctrl+P", {QKeySequence("Ctrl+P")}, false},
        {cmd::PrintPreview, "File", "Print pre&view", "", {}, false},
        {cmd::PrintSetup, "File", "P&rint setup...", "", {}, false},
        {cmd::Undo, "Edit", "&Undo", "Ctrl+Z", {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}, false},
        {cmd::Copy, "Edit", "&Copy", "Ctrl+C", {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Insert")}, false},
        {cmd::FindNode, "Edit", "&Find node...", "Ctrl+F", {QKeySequence("Ctrl+F")}, false},
        {cmd::Select, "Edit", "Select", "", {}, true},
        {cmd::GoToTable, "Edit", "&Go to Table ->", "", {}, false},
        {cmd::RotateModel, "Edit", "&Rotate model", "(Arrows)", {}, true},
        {cmd::MoveModel, "Edit", "&Move model", "Ctrl+(Arrows)", {}, true},
        {cmd::ZoomModel, "Edit", "&Zoom model", "+/-", {}, true},
        {cmd::NodeInfo, "Edit", "&Node Info...", "", {}, true},
        {cmd::ElementInfo, "Edit", "&Element Info...", "", {}, true},
        {cmd::ShowLocalAxis, "Edit", "&Show local axis", "", {}, true},
        {cmd::RemoveLocalAxis, "Edit", "Remo&ve local axis", "", {}, false},
        {cmd::Distance, "Edit", "&Distance", "", {}, true},
        {cmd::Dimensions, "Edit", "Dimens&ions", "", {}, true},
        {cmd::DeleteAllDimensions, "Edit", "Delete all Dimensions", "", {}, false},
        {cmd::SymbolScale, "Edit", "Change Scale for Symbols...", "", {}, true},
        {cmd::View3D, "Modes", "&3D View", "Ctrl+F10", {QKeySequence("Ctrl+F10")}, true},
        {cmd::ViewLabels, "Modes", "View &Labels", "Shift+N", {QKeySequence("Shift+N")}, true},
        {cmd::ViewPoints, "Modes", "View &Points", "Shift+P", {QKeySequence("Shift+P")}, true},
        {cmd::ViewDimensions, "Modes", "View Di&mensions", "", {}, true},
        {cmd::Wireframe, "Modes", "Wire&frame", "", {}, true},
        {cmd::FrontWireframe, "Modes", "Fr&ont wireframe", "", {}, true},
        {cmd::Solid, "Modes", "Sol&id", "", {}, true},
        {cmd::Caps, "Modes", "Show/Hide Caps", "", {}, true},
        {cmd::FlatShading, "Modes", "Flat Shadin&g", "", {}, true},
        {cmd::SmoothShading, "Modes", "Smooth Shadi&ng", "", {}, true},
        {cmd::BlinkValves, "Modes", "On/Off Blink. Valves", "Alt+Shift+E", {QKeySequence("Alt+Shift+E")}, true},
        {cmd::BlinkSupports, "Modes", "On/Off Blink. Supports", "Alt+E", {QKeySequence("Alt+E")}, true},
        {cmd::Perspective, "Modes", "Perspective projection", "", {}, true},
        {cmd::Text, "Text", "Te&xt...", "", {}, true},
        {cmd::SaveText, "Text", "&Save text", "", {}, false},
        {cmd::LoadText, "Text", "&Load text", "", {}, false},
        {cmd::ShowWholeModel, "View", "Show whole &Model", "Ctrl+A", {QKeySequence("Ctrl+A")}, false},
        {cmd::AutomaticCentre, "View/Change center", "&Automatic", "Ctrl+E", {QKeySequence("Ctrl+E")}, false},
        {cmd::UserCentre, "View/Change center", "&User centering...", "", {}, false},
        {cmd::ViewX, "View/Fixed", "&X view", "Ctrl+Shift+X", {QKeySequence("Ctrl+Shift+X")}, false},
        {cmd::ViewY, "View/Fixed", "&Y view", "Ctrl+Shift+Y", {QKeySequence("Ctrl+Shift+Y")}, false},
        {cmd::ViewZ, "View/Fixed", "&Z view", "Ctrl+Shift+Z", {QKeySequence("Ctrl+Shift+Z")}, false},
        {cmd::ViewIsometric, "View/Fixed", "&Isometric", "Ctrl+I", {QKeySequence("Ctrl+I")}, false},
        {cmd::ViewReset, "View/Fixed", "&Reset", "Ctrl+Shift+I", {QKeySequence("Ctrl+Shift+I")}, false},
        // The keypad keys are handled by the view itself: Ctrl and Alt with them are other commands.
        {cmd::ZoomIn, "View/Zoom", "Zoom In", "+", {}, false},
        {cmd::ZoomOut, "View/Zoom", "Zoom Out", "-", {}, false},
    };
    return table;
}

const std::vector<int>& ViewContextMenu()
{
    // Every nonzero id here has an entry in the table above. The 0 after Text puts a separator
    // between the mode commands and the display toggles.
    static const std::vector<int> entries = {
        cmd::ZoomModel, cmd::RotateModel, cmd::MoveModel, cmd::NodeInfo, cmd::ElementInfo, cmd::Select,
        cmd::GoToTable, cmd::Distance,  cmd::Dimensions,  cmd::Text,      0,            cmd::View3D,      cmd::ViewLabels,
        cmd::ViewPoints,
    };
    return entries;
}

}  // namespace tv
