#include "commands/CommandFamilies.h"

#include "commands/ViewCommandEntry.h"
#include "view/ViewCommands.h"

namespace tv {

void AddDisplayCommands(CommandRegistry& r, CTarvexView& view)
{
    using K = QKeySequence;
    const ViewEntry table[] = {
        {cmd::View3D, {"&3D View", "&Объёмный вид"}, {"Switch between the line and the volume model", "Переключить линейную и объёмную модель"},
         "", {K("Ctrl+F10")}, true},
        {cmd::ViewLabels, {"View &Labels", "Показать &имена узлов"}, {"Show or hide the node labels", "Показать или скрыть имена узлов"},
         "", {K("Shift+N")}, true},
        {cmd::ViewPoints, {"View &Points", "Показать &точки узлов"}, {"Show or hide the node points", "Показать или скрыть точки узлов"},
         "", {K("Shift+P")}, true},
        {cmd::ViewDimensions, {"View Di&mensions", "Показать ра&змеры"}, {"Show or hide the dimensions", "Показать или скрыть размеры"},
         "", {}, true},
        {cmd::Wireframe, {"Wire&frame", "&Каркас"}, {"Draw the volume model as a wireframe", "Рисовать объёмную модель каркасом"}, "",
         {}, true},
        {cmd::FrontWireframe, {"Fr&ont wireframe", "&Передний каркас"},
         {"Draw only the front faces as a wireframe", "Рисовать каркасом только передние грани"}, "", {}, true},
        {cmd::Solid, {"Sol&id", "&Сплошная"}, {"Draw the volume model solid", "Рисовать объёмную модель сплошной"}, "", {}, true},
        {cmd::Caps, {"Show/Hide Caps", "Показать/скрыть заглушки"}, {"Close the pipe ends", "Закрывать торцы труб"}, "", {}, true},
        {cmd::FlatShading, {"Flat Shadin&g", "Плоская &заливка"}, {"Flat shading", "Плоская заливка"}, "", {}, true},
        {cmd::SmoothShading, {"Smooth Shadi&ng", "Г&ладкая заливка"}, {"Smooth shading", "Гладкая заливка"}, "", {}, true},
        {cmd::BlinkValves, {"On/Off Blink. Valves", "Вкл/Выкл мигание арматуры"}, {"Let the valves blink", "Включить мигание арматуры"},
         "", {K("Alt+Shift+E")}, true},
        {cmd::BlinkSupports, {"On/Off Blink. Supports", "Вкл/Выкл мигание опор"},
         {"Let the faulty supports blink", "Включить мигание неисправных опор"}, "", {K("Alt+E")}, true},
    };
    for (const ViewEntry& e : table)
        r.Add(MakeViewCommand(view, e));
}

} // namespace tv
