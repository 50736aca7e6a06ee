/*
 * Registers the view's display toggles: line or volume model, labels, points, dimensions, polygon
 * style, caps, shading and blinking. Each entry pairs an enabled test, a checked test and an
 * action, all calling the ViewPort captured by reference, so the view must stay alive for as long
 * as the registry can run them.
 */
#include "commands/CommandFamilies.h"

#include "commands/Command.h"
#include "commands/CommandPorts.h"
#include "view/ViewCommands.h"

namespace tv {

void AddDisplayCommands(CommandRegistry& r, ViewPort& view)
{
    using K = QKeySequence;
    auto model = [&view] { return view.ModelLoaded(); };
    // The polygon styles apply to the volume model only; caps and shading to the
    // solid one.
    auto volume = [&view] { return view.ModelLoaded() && view.DrawStyle() > StyleLine; };
    auto solid = [&view] { return view.ModelLoaded() && view.DrawStyle() == StyleSolid; };
    // isStyle and setStyle make one checked test and one action per style, and each lambda keeps
    // its own copy of the style.
    auto isStyle = [&view](int style) { return [&view, style] { return view.DrawStyle() == style; }; };
    auto setStyle = [&view](int style) { return [&view, style] { view.SetDrawStyle(style); }; };
    // Each entry gives the id, the menu text, the status prompt, the tooltip, the key text, the
    // keys, whether it is checkable, the enabled test, the checked test and the action. View3D
    // goes from the line model to solid, and from any volume style back to line. FlatShading and
    // SmoothShading set the shading instead of toggling it, so choosing the checked one again
    // changes nothing. ViewDimensions shows as checked only while there are dimensions.
    const std::vector<Command> table = {
        {cmd::View3D, {"&3D View", "&Объёмный вид"}, {"Switch between the line and the volume model", "Переключить линейную и объёмную модель"},
         {"", ""}, "", {K("Ctrl+F10")}, true, model, [&view] { return view.DrawStyle() > StyleLine; },
         [&view] { view.SetDrawStyle(view.DrawStyle() == StyleLine ? StyleSolid : StyleLine); }},
        {cmd::ViewLabels, {"View &Labels", "Показать &имена узлов"}, {"Show or hide the node labels", "Показать или скрыть имена узлов"},
         {"", ""}, "", {K("Shift+N")}, true, model, [&view] { return view.LabelsShown(); },
         [&view] { view.ShowLabels(!view.LabelsShown()); }},
        {cmd::ViewPoints, {"View &Points", "Показать &точки узлов"}, {"Show or hide the node points", "Показать или скрыть точки узлов"},
         {"", ""}, "", {K("Shift+P")}, true, model, [&view] { return view.PointsShown(); },
         [&view] { view.ShowPoints(!view.PointsShown()); }},
        {cmd::ViewDimensions, {"View Di&mensions", "Показать ра&змеры"}, {"Show or hide the dimensions", "Показать или скрыть размеры"},
         {"", ""}, "", {}, true, [&view] { return view.ModelLoaded() && view.HasDimensions(); },
         [&view] { return view.HasDimensions() && view.DimensionsShown(); }, [&view] { view.ToggleDimensionsShown(); }},
        {cmd::Wireframe, {"Wire&frame", "&Каркас"}, {"Draw the volume model as a wireframe", "Рисовать объёмную модель каркасом"},
         {"", ""}, "", {}, true, volume, isStyle(StyleWireframe), setStyle(StyleWireframe)},
        {cmd::FrontWireframe, {"Fr&ont wireframe", "&Передний каркас"},
         {"Draw only the front faces as a wireframe", "Рисовать каркасом только передние грани"}, {"", ""}, "", {}, true, volume,
         isStyle(StyleFrontWireframe), setStyle(StyleFrontWireframe)},
        {cmd::Solid, {"Sol&id", "&Сплошная"}, {"Draw the volume model solid", "Рисовать объёмную модель сплошной"}, {"", ""}, "",
         {}, true, volume, isStyle(StyleSolid), setStyle(StyleSolid)},
        {cmd::Caps, {"Show/Hide Caps", "Показать/скрыть заглушки"}, {"Close the pipe ends", "Закрывать торцы труб"}, {"", ""},
         "", {}, true, solid, [&view] { return view.Caps(); }, [&view] { view.SetCaps(!view.Caps()); }},
        {cmd::FlatShading, {"Flat Shadin&g", "Плоская &заливка"}, {"Flat shading", "Плоская заливка"}, {"", ""}, "", {}, true,
         solid, [&view] { return view.FlatShading(); }, [&view] { view.SetFlatShading(true); }},
        {cmd::SmoothShading, {"Smooth Shadi&ng", "Г&ладкая заливка"}, {"Smooth shading", "Гладкая заливка"}, {"", ""}, "", {},
         true, solid, [&view] { return !view.FlatShading(); }, [&view] { view.SetFlatShading(false); }},
        {cmd::BlinkValves, {"On/Off Blink. Valves", "Вкл/Выкл мигание арматуры"}, {"Let the valves blink", "Включить мигание арматуры"},
         {"", ""}, "", {K("Alt+Shift+E")}, true, [&view] { return view.ModelLoaded() && view.HasValves(); },
         [&view] { return view.ValvesBlinking(); }, [&view] { view.ToggleValveBlink(); }},
        // With a HELB case chosen the same command blinks its marks.
        {cmd::BlinkSupports, {"On/Off Blink. Supports", "Вкл/Выкл мигание опор"},
         {"Let the faulty supports blink", "Включить мигание неисправных опор"}, {"", ""}, "", {K("Alt+E")}, true,
         [&view] { return view.ModelLoaded() && (view.HasFaultySupports() || view.HelbCaseChosen()); },
         [&view] { return view.SupportsBlinking(); }, [&view] { view.ToggleSupportBlink(); }},
    };
    // Add copies each entry. A refused id gets no action and is only recorded in the registry's
    // rejected list, since the return value is not checked here.
    for (const Command& c : table)
        r.Add(c);
}

} // namespace tv
